#pragma once
#include <wx/string.h>

// Which colour swatch a colour shows. The swatch tables of the window layer and the swatch
// file URLs of the reports both pick their image by these rules, so a list, the recipe editor
// and a report always show the same swatch.

constexpr int kSrmSwatchCount = 37;
constexpr int kColorChoiceSwatchCount = 33;

// (srm + 0.5) truncated, limited to 0..36: 12.5 gives 13, -3 gives 0, 80 gives 36.
int SrmSwatchIndex(double srm);
// code / 100 truncated, limited to 0..32.
int ColorChoiceSwatchIndex(int code);

// The icon name and number of an entry: SRM swatches are "SRM" (or "NSRM") followed by the index;
// colour choices 0-5 are "WHITE" 1-6, 6-17 "RED" 1-12 and 18-32 "NSRM" 1, 3, ... 29.
struct SwatchImage {
    wxString name;
    int number = 0;
};
SwatchImage SrmSwatchImage(int index, bool nsrm);
SwatchImage ColorChoiceSwatchImage(int index);
