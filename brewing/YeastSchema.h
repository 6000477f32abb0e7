#pragma once
#include <wx/string.h>

class BData;
class BDb;

// The Yeast record type: one yeast culture with what decides how much of it is still alive.
namespace YeastField {
constexpr int TypeId = 7426;
constexpr int Name = 7007;
constexpr int Laboratory = 7008;
constexpr int ProductId = 7009;
constexpr int Type = 7010;  // 0 ale, 1 lager, 2 wine, 3 champagne, 4 wheat
constexpr int Form = 7011;  // YeastForm
constexpr int Flocculation = 7012;
constexpr int Volume = 7013;
constexpr int Packages = 7021;
constexpr int Inventory = 7014;
constexpr int InventoryAmount = 8547;
constexpr int Tolerance = 9521;
constexpr int Price = 7015;
constexpr int InRecipe = 7028;
constexpr int ReferenceDate = 8144;
constexpr int ManufactureDate = 8145;
constexpr int CellsPerPackage = 8146;
constexpr int MinAttenuation = 7016;
constexpr int MaxAttenuation = 7017;
constexpr int MinTemp = 7018;
constexpr int MaxTemp = 7019;
constexpr int Marked = 7020;
constexpr int AddToSecondary = 7022;
constexpr int TimesCultured = 7023;
constexpr int MaxReuse = 7024;
constexpr int CultureDate = 7025;
constexpr int BestFor = 7026;
constexpr int Notes = 7027;
constexpr int MonthlyLoss = 9449;
constexpr int TypeText = 7237;
constexpr int AmountIsWeight = 7632;
constexpr int ViableCells = 8147;
constexpr int Viability = 8148;
constexpr int XmlAmount = 7043;
constexpr int DisplayAmount = 7044;
constexpr int DisplayMinTemp = 7045;
constexpr int DisplayMaxTemp = 7046;
constexpr int DisplayInventory = 7047;
constexpr int XmlMinTemp = 7048;
constexpr int XmlMaxTemp = 7049;
constexpr int Attenuation = 7050;
}  // namespace YeastField

namespace YeastForm {
constexpr int Liquid = 0, Dry = 1, Slant = 2, Culture = 3;
}

// The builder: declares the type with its hooks and the field lists of its five templates.
void CreateYeastSchema(BDb* db);
// The tag reader of YEAST elements; answers whether it took the element.
bool ReadYeastXmlTag(BData& yeast, const wxString& tag, const wxString& text, bool topLevel);
// After every XML read: the monthly viability loss when unset, and the alcohol tolerance of
// wine and champagne yeasts still at the default.
void FixYeastAfterRead(BData& yeast);
// The editor's rule when the user picks a form: cells per package and monthly loss of that form.
void ApplyYeastForm(BData& yeast);
