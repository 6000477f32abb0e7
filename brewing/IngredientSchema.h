#pragma once
#include <initializer_list>
#include <utility>
#include <wx/string.h>

#include "corekit/data/BField.h"

class BSchema;
class SDialogTemplate;

// Pieces the Grain, Hops and Yeast builders declare alike.

// Unit kinds of money fields (BField::unitKind).
namespace UnitKind {
constexpr int CostPerUnit = 256;
constexpr int MoneyAmount = 512;
}  // namespace UnitKind

wxString ResourceValue(int rid);
// The Name of the Fields resource of that id: the element name of a "res" field.
wxString ResourceName(int rid);
// Display sizes in the library's character widths and heights.
int Chars(int count);
int Lines(int count);

void AddOriginString(BSchema* schema, int id, const wxString& name);  // 80 characters, 50 wide
// A choice whose texts are the Value texts of the resources, in order.
void AddChoiceOfTexts(BSchema* schema, int id, const wxString& name, std::initializer_list<int> textIds);
void AddPercent(BSchema* schema, int id, const wxString& name, double defaultValue, int decimals);
void AddNotes(BSchema* schema, int id, const wxString& name, int lines = 8);  // 60 characters wide
// A computed "res" field holding a sum of money.
void AddMoney(BSchema* schema, int id, BFieldDoubleGetter getter);
void MapGenericIds(BSchema* schema, std::initializer_list<std::pair<int, int>> genericToField);

// The process-wide template of that id, created empty on first use and never destroyed.
SDialogTemplate& StaticTemplate(int templateId);
// Gives each template the shared field list and adds it to the type.
void AddTemplates(BSchema* schema, const int* templateIds, const int* fieldList, int count);
template <size_t N>
void AddTemplates(BSchema* schema, const int (&templateIds)[N], const int* fieldList) {
    AddTemplates(schema, templateIds, fieldList, static_cast<int>(N));
}
