/*
 * Derives brewing figures from a water's ion amounts and turns them into texts. Alkalinity and
 * hardness combine into residual alkalinity, which sets the suggested colour range, while the
 * sulfate to chloride ratio selects a descriptive resource text. The functions taking plain
 * numbers hold the formulas, and those taking a record only fetch its fields and call them.
 */
#include <algorithm>
#include <cmath>

#include "brewing/IngredientXmlWords.h"
#include "brewing/RecordTypeText.h"
#include "brewing/WaterSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"

namespace {
constexpr int kColourUnitOption = 7530;
}  // namespace

using namespace WaterField;

double AlkalinityOf(double bicarbonate) { return bicarbonate * 50 / 61; }
double HardnessOf(double calcium, double magnesium) { return calcium / 1.4 + magnesium / 1.7; }
double SulfateChlorideRatioOf(double sulfate, double chloride) { return sulfate / (chloride == 0 ? 0.01 : chloride); }

double WaterAlkalinity(BData& r) { return AlkalinityOf(r.GetDouble(Bicarbonate)); }
double WaterHardness(BData& r) { return HardnessOf(r.GetDouble(Calcium), r.GetDouble(Magnesium)); }
double WaterResidualAlkalinity(BData& r) { return WaterAlkalinity(r) - WaterHardness(r); }

double WaterSulfateChlorideRatio(BData& r) {
    return SulfateChlorideRatioOf(r.GetDouble(Sulfate), r.GetDouble(Chloride));
}

int WaterHasAdditions(BData& r) {
    for (int salt : {Gypsum, Salt, CalciumChloride, Epsom, Chalk, BakingSoda})
        if (!IsZero(r.GetDouble(salt))) return 1;
    return 0;
}

int SulfateChlorideTextId(double x) {
    // Out-of-range ratios leave first, so the tests below need only upper bounds. Their order
    // matters, and a ratio of exactly 2 still falls under 2.01.
    if (x < 0 || x > 18) return 9181;
    if (x < 0.4) return 9172;
    if (x < 0.6) return 9173;
    if (x < 0.8) return 9174;
    if (x < 1.5) return 9175;
    if (x < 2.01) return 9176;
    if (x < 6.01) return 9178;
    if (x < 8.01) return 9179;
    return 9180;
}

void GetSulfateChlorideText(BData& r, wxString& out) { out = ResourceValue(SulfateChlorideTextId(WaterSulfateChlorideRatio(r))); }

void GetWaterColorRangeText(BData& r, wxString& out) { FormatWaterColorRange(WaterResidualAlkalinity(r), out); }

void FormatWaterColorRange(double ra, wxString& out) {
    const int unit = Corekit::GetOptions().GetInt(kColourUnitOption);
    // A residual alkalinity of 0 gives 5.2 and about 10.03 SRM, shown as 5-10. Strongly negative
    // values would make the colours negative, so both ends stop at 0 before conversion.
    const double low = ConvertColor(Unit::SRM, unit, std::max(0.0, 0.082 * ra + 5.2));
    const double high = ConvertColor(Unit::SRM, unit, std::max(0.0, (ra + 122.4) / 12.2));
    wxString lowText;
    wxString highText;
    FormatNumber(lowText, 0, 0, low);
    FormatNumber(highText, 0, 0, high);
    out = lowText + "-" + highText + " " + GetUnitName(unit);
}

void WaterTipText(BData& r, wxString& out) {
    r.ToString(Name, out, 0);
    out << "\n";
    AppendWrappedNotes(r, Notes, out);
}

bool ReadWaterXmlTag(BData& r, const wxString& tagIn, const wxString& text, bool /*topLevel*/) {
    const wxString tag = tagIn.Lower();
    if (tag == "name") {
        r.SetString(Name, text);
    } else if (tag == "amount") {
        // The file's litres become the fluid ounces in which the amount is stored.
        r.SetDouble(Amount, ConvertVolume(Unit::L, Unit::FlOz, XmlNumber(text)));
    } else if (tag != "version") {
        return false;  // the ions, pH and notes reach their fields by name
    }
    return true;
}
