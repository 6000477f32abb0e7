#pragma once
#include <wx/string.h>

class BData;
class BDb;

// The Water record type: a water profile with its ions, pH and salt additions for a volume.
namespace WaterField {
constexpr int Type = 7423;  // record type, root table and icon
constexpr int Name = 6989;
constexpr int Amount = 7005;       // fl oz used in a recipe
constexpr int InRecipe = 7006;
constexpr int Ph = 6990;
constexpr int Calcium = 6991;
constexpr int Magnesium = 6992;
constexpr int Sodium = 6993;
constexpr int Sulfate = 6994;
constexpr int Chloride = 6995;
constexpr int Bicarbonate = 6996;
constexpr int Gypsum = 6997;  // salts in oz, given for SaltVolume of water
constexpr int Salt = 6998;
constexpr int Epsom = 6999;
constexpr int CalciumChloride = 7000;
constexpr int BakingSoda = 7001;
constexpr int Chalk = 7002;
constexpr int SaltVolume = 7003;
constexpr int Notes = 7004;
constexpr int Inventory = 9214;
constexpr int Price = 9213;  // per fl oz
constexpr int Alkalinity = 9168;
constexpr int Hardness = 9169;
constexpr int ResidualAlkalinity = 9170;
constexpr int RatioText = 9171;
constexpr int Ratio = 9182;
constexpr int ColourRange = 9184;
constexpr int InventoryAmount = 9220;
constexpr int HasAdditions = 9708;
constexpr int BeerXmlAmount = 7041;
constexpr int DisplayAmount = 7042;
}  // namespace WaterField

void CreateWaterSchema(BDb* db);

// The water figures from ion values (ppm): the record getters below and the recipe's water
// figures share them.
double AlkalinityOf(double bicarbonate);
double HardnessOf(double calcium, double magnesium);
double SulfateChlorideRatioOf(double sulfate, double chloride);  // a chloride of 0 counts as 0.01
// "low-high unit": the beer colours that suit a residual alkalinity, in the colour unit option.
void FormatWaterColorRange(double residualAlkalinity, wxString& out);

double WaterAlkalinity(BData& record);
double WaterHardness(BData& record);
double WaterResidualAlkalinity(BData& record);
double WaterSulfateChlorideRatio(BData& record);
int WaterHasAdditions(BData& record);
// The resource text id that rates a sulfate-to-chloride ratio.
int SulfateChlorideTextId(double ratio);
void GetSulfateChlorideText(BData& record, wxString& out);
// "low-high unit": the beer colours that suit the residual alkalinity, in the colour unit option.
void GetWaterColorRangeText(BData& record, wxString& out);
void WaterTipText(BData& record, wxString& out);

bool ReadWaterXmlTag(BData& record, const wxString& tag, const wxString& text, bool topLevel);
