#pragma once
#include <wx/string.h>

class BData;
class BDb;

// The Misc record type: spices, finings, herbs, flavourings, other additions and water agents
// (brewing salts and acids). The amount stays in the unit the record chose.
namespace MiscField {
constexpr int Type = 7421;  // record type, root table and icon
constexpr int Name = 6977;
constexpr int Kind = 6978;  // 0 spice, 1 fining, 2 herb, 3 flavour, 4 other, 5 water agent
constexpr int UseFor = 6979;
constexpr int WaterVolume = 7254;  // fl oz the addition is dosed into
constexpr int Units = 6981;        // unit choice of Amount, Inventory and LibraryInventory
constexpr int Amount = 6980;
constexpr int BatchSize = 6982;  // fl oz the amount is meant for
constexpr int Inventory = 6983;
constexpr int InventoryAmount = 8546;
constexpr int Price = 6984;
constexpr int AgentType = 9671;
constexpr int Use = 6985;  // 0 boil, 1 mash, 2 primary, 3 secondary, 4 bottling, 5 sparge
constexpr int TimeUnits = 6987;
constexpr int Time = 6986;
constexpr int Notes = 6988;
constexpr int AcidPercent = 9725;
constexpr int Calcium = 9675;
constexpr int Magnesium = 9676;
constexpr int Sodium = 9677;
constexpr int Sulfate = 9678;
constexpr int Chloride = 9679;
constexpr int Bicarbonate = 9680;
constexpr int ReadAsWeight = 8611;     // import state: the file's amount is a weight
constexpr int DisplayUnitRead = 8612;  // import state: unit code of the file's display amount
constexpr int AmountIsWeight = 7633;
constexpr int LongName = 7238;
constexpr int DisplayAmount = 7038;
constexpr int DisplayTime = 7039;
constexpr int InventoryAlias = 7040;
constexpr int BatchSizeAlias = 7634;
constexpr int BoilTime = 7670;
constexpr int AmountText = 7637;  // "amount": kilograms or litres with '.'
constexpr int TimeText = 7638;    // "time": minutes with '.'
}  // namespace MiscField

// Positions in the unit choice MiscField::Units.
namespace MiscUnit {
constexpr int Mg = 0, G = 1, Oz = 2, Lb = 3, Kg = 4, Ml = 5, Tsp = 6, Tbsp = 7, Cup = 8, Pt = 9, Qt = 10, L = 11,
              Gal = 12, Items = 13;
}  // namespace MiscUnit

// Water-agent codes (MiscField::AgentType).
namespace WaterAgent {
constexpr int None = 0, Gypsum = 1, TableSalt = 2, EpsomSalt = 3, CalciumChloride = 4, BakingSoda = 5, Chalk = 6,
              LacticAcid = 7, PhosphoricAcid = 8;
}  // namespace WaterAgent

void CreateMiscSchema(BDb* db);

// The unit code of a unit choice; 0 for "Items" and positions outside the list.
int MiscUnitCode(int choice);
// The agent a water-agent misc is, recognised by its name; 0 for any other misc.
int GetWaterAgentType(BData& record);
// The amount in grams, the input of the added ions (volumes counted as water, 1 g per ml;
// spoons of salt at 0.8 g per ml; "Items" as that many grams).
double MiscAmountGrams(BData& record);
// The amount as a volume in fluid ounces, weights taken as water.
double MiscAmountFlOz(BData& record);
// Brewing-order key.
int MiscPhase(BData& record);

// Getters of the computed and custom fields.
double MiscAddedIon(BData& record, int ionField);  // ppm of one ion in the water volume
int MiscAmountIsWeight(BData& record);
void MiscLongName(BData& record, wxString& out);
void MiscTipText(BData& record, wxString& out);
void MiscAmountText(BData& record, wxString& text, int reading);
void MiscTimeText(BData& record, wxString& text, int reading);

bool ReadMiscXmlTag(BData& record, const wxString& tag, const wxString& text, bool topLevel);
void FixMiscAfterRead(BData& record);
