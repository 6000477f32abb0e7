/*
 * Rescales a font in proportion to its measured height.
 */
#include "corekit/ui/FontFitting.h"

#include <algorithm>
#include <cstdlib>
#include <wx/dc.h>

void FitFontToHeight(wxDC& dc, int height) {
    int target = height - 3;
    if (target <= 0) target = 2;
    wxFont font = dc.GetFont();
    if (!font.IsOk()) {
        font = wxFont(wxFontInfo(13));
        dc.SetFont(font);
    }
    const int measured = dc.GetTextExtent("X").GetHeight();
    if (std::abs(measured - target) < 4) return;
    const int points = std::max(1, font.GetPointSize());
    // For height 23 the target is 20; a text 30 high at 10 points gives ratio 300, so 2000 / 300
    // sets 6 points.
    const int ratio = std::max(1, measured * 100 / points);
    font.SetPointSize(std::max(1, target * 100 / ratio));
    dc.SetFont(font);
}
