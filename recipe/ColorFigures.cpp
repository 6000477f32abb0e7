/*
 * Presents a beer's colour as text, sort value, swatch image and RGB code, and works out how far
 * the colour adjuster can move it. The text, the sort value and the image look at the swatch code
 * first and use the estimated colour when that code is negative; the RGB code uses the estimate
 * alone. The range is found by trial on a duplicate, and its text is cached in the recipe.
 */
#include "recipe/ColorFigures.h"

#include <algorithm>

#include "brewing/OptionIds.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeSchema.h"
#include "recipe/StepColor.h"
#include "recipe/SwatchUrls.h"

namespace R = RecipeField;

namespace {
constexpr int kColorRangeDecimalsOption = 7910;
constexpr int kLastWhiteCode = 599;
constexpr int kLastRedCode = 1799;
constexpr double kLightestTarget = 1;  // SRM the adjuster is asked to reach for the range
constexpr double kDarkestTarget = 150;

// HTML colours of whole SRM values 0 to 35.
constexpr unsigned kSrmRgb[] = {
    0xF8FAF5, 0xF3F9C8, 0xF8F796, 0xF6F578, 0xECE664, 0xE0D050, 0xD5BC32, 0xC9A732, 0xBF923B,
    0xBE8C3A, 0xBF813A, 0xBE7C37, 0xBF7138, 0xBC6733, 0xB26033, 0xA55936, 0x985336, 0x8D4C32,
    0x7C452D, 0x6B3A1E, 0x5D341A, 0x4E2A0C, 0x4A2727, 0x361F1B, 0x261716, 0x261716, 0x19100F,
    0x19100F, 0x120D0C, 0x100B0A, 0x100B0A, 0x0E0908, 0x0D0908, 0x0C0907, 0x080707, 0x080707,
};
constexpr int kLastSrmEntry = static_cast<int>(std::size(kSrmRgb)) - 1;

int ColourUnit() { return Corekit::GetOptions().GetInt(OptionId::ColourUnit); }

// A colour in SRM shown in the colour unit: the number, a blank and the unit's name.
wxString InColourUnit(double srm, int decimals, int width) {
    const int unit = ColourUnit();
    wxString number;
    FormatNumber(number, decimals, 0, ConvertColor(Unit::SRM, unit, srm));
    // Pads on the left only: 8.5 gets two blanks at width 5, a longer number is not cut, and width
    // 0 adds nothing.
    if (static_cast<int>(number.length()) < width) number.Prepend(wxString(' ', width - number.length()));
    return number + " " + GetUnitName(unit);
}
}  // namespace

void DisplayColorText(BData& recipe, wxString& out) {
    constexpr int kWidth = 5;  // as "%5.1f" pads it
    // Codes count in hundreds: 250 shows as White2 and 600 as Red1. From 1800 the hundreds stand
    // for an SRM value, so 2500 gives 25 * 2 - 35 = 15, which is converted like an estimate.
    const int code = recipe.GetInt(R::ColorSwatch);
    if (code < 0)
        out = InColourUnit(recipe.GetDouble(R::EstColor), 1, kWidth);
    else if (code <= kLastWhiteCode)
        out = wxString::Format("White%d", code / 100);
    else if (code <= kLastRedCode)
        out = wxString::Format("Red%d", code / 100 - 5);
    else
        out = InColourUnit((code / 100) * 2 - 35, 1, kWidth);
}

double ColorSortValue(BData& recipe) {
    const int code = recipe.GetInt(R::ColorSwatch);
    return code < 0 ? recipe.GetDouble(R::EstColor) : code + 1000.0;
}

void GlassUrl(BData& recipe, wxString& out) {
    const int code = recipe.GetInt(R::ColorSwatch);
    if (code < 0)
        GetSrmSwatchUrl(out, recipe.GetDouble(R::EstColor));
    else
        GetColorChoiceSwatchUrl(code, out);
}

void RgbColorText(BData& recipe, wxString& out) {
    // Rounds to the nearest entry: 7.6 + 0.5 truncates to 8, while 40 is held at the last entry,
    // 35.
    const double srm = recipe.GetDouble(R::EstColor);
    // Limited before the truncation, so no colour (not a number included) indexes outside.
    const int n = srm >= 0 ? static_cast<int>(std::min(srm + 0.5, double{kLastSrmEntry})) : 0;
    out = wxString::Format("#%06X", kSrmRgb[n]);
}

bool GetColorAdjustRange(BData& recipe, double& low, double& high) {
    BData copy(recipe.GetDb(), recipe.Duplicate());
    AdjustRecipeColor(copy, kLightestTarget);
    low = copy.GetDouble(R::EstColor);
    // The second trial must start from the recipe's own values again, not from a copy already
    // pushed to the lightest target.
    copy.CopyFromRecord(recipe);
    AdjustRecipeColor(copy, kDarkestTarget);
    high = copy.GetDouble(R::EstColor);
    copy.Delete();
    return low != high;
}

void ColorAdjustRangeText(BData& recipe, wxString& out) {
    recipe.GetString(R::ColorAdjustText, out);
    if (!out.empty()) return;
    // The result of the range call is not needed: equal ends are still shown as a range.
    double low = 0, high = 0;
    GetColorAdjustRange(recipe, low, high);
    const int decimals = Corekit::GetOptions().GetInt(kColorRangeDecimalsOption);
    out = InColourUnit(low, decimals, 0) + " - " + InColourUnit(high, decimals, 0);
    recipe.SetString(R::ColorAdjustText, out);
}
