#pragma once
#include <wx/string.h>

class BData;

// The beer's colour as the lists, reports and the recipe editor show it. A chosen swatch code
// (9749 >= 0) takes the place of the estimated colour (7177).

// 9788: the colour in the colour unit (option 7530), "%5.1f" and the unit's name; White0-5 and
// Red1-12 for the pale and red swatch codes.
void DisplayColorText(BData& recipe, wxString& out);
// 9787: the sort value: the estimated colour, or 1000 + the swatch code.
double ColorSortValue(BData& recipe);
// 9011: the file URL of the swatch image.
void GlassUrl(BData& recipe, wxString& out);
// 7673: "#RRGGBB" of the estimated colour, from the 36 whole-SRM colours.
void RgbColorText(BData& recipe, wxString& out);

// The lowest and highest colour (SRM) the colour adjuster reaches from this recipe, worked out
// on a duplicate that is deleted again: the recipe itself never changes. True when they differ.
bool GetColorAdjustRange(BData& recipe, double& low, double& high);
// 8532: "low - high" in the colour unit with option 7910's decimals. Worked out once and kept in
// 8534 until the adjust-colour command empties that field.
void ColorAdjustRangeText(BData& recipe, wxString& out);
