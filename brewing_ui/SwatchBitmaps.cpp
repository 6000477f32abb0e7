/*
 * Finds the picture for a colour in two steps. LoadColorBitmaps fills both tables with file paths
 * only; the getters turn a colour into an index and let Picture decode that entry once. The
 * bitmaps belong to the tables, so a pointer from a getter is dead after the next
 * LoadColorBitmaps.
 */
#include "brewing_ui/SwatchBitmaps.h"

#include <array>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/log.h>

#include "brewing/SwatchIndex.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/IconFiles.h"

namespace {
constexpr int kSrmSetOption = 9829;

// One table entry: its file, chosen when the tables are filled, and its picture, decoded the
// first time something shows it. A start shows a few of the 70, so it does not wait for the rest.
struct Swatch {
    wxString path;
    std::unique_ptr<wxBitmap> bitmap;
    // Kept apart from the bitmap so that a file that failed to load is not tried again at every
    // request.
    bool decoded = false;
};

using SrmTable = std::array<Swatch, kSrmSwatchCount>;
using ColorChoiceTable = std::array<Swatch, kColorChoiceSwatchCount>;

SrmTable& SrmSwatches() {
    static SrmTable table;
    return table;
}

ColorChoiceTable& ColorChoiceSwatches() {
    static ColorChoiceTable table;
    return table;
}

Swatch SwatchOf(const SwatchImage& image) {
    Swatch swatch;
    GetIconPath(swatch.path, image.name, image.number);
    return swatch;
}

const wxBitmap* Picture(Swatch& swatch) {
    if (!swatch.decoded) {
        swatch.bitmap = LoadSwatchBitmap(swatch.path);
        swatch.decoded = true;
    }
    return swatch.bitmap.get();
}
}  // namespace

std::unique_ptr<wxBitmap> LoadSwatchBitmap(const wxString& path) {
    wxLogNull quiet;
    wxImage image;
    if (!wxFileExists(path) || !image.LoadFile(path)) return nullptr;
    // Whole-number division: 100 pixels become 33, and a side under 3 pixels becomes 0, which
    // gives null.
    const int width = image.GetWidth() / 3, height = image.GetHeight() / 3;
    if (width <= 0 || height <= 0) return nullptr;
    image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
    auto bitmap = std::make_unique<wxBitmap>(image, 32);
    if (!bitmap->IsOk()) return nullptr;
    return bitmap;
}

void LoadColorBitmaps() {
    const bool nsrm = Corekit::GetOptions().GetInt(kSrmSetOption) != 0;
    // Each entry is replaced by a fresh one, which drops the old picture and clears decoded, so
    // the new set is read on next use.
    for (int n = 0; n < kSrmSwatchCount; ++n) SrmSwatches()[n] = SwatchOf(SrmSwatchImage(n, nsrm));
    for (int n = 0; n < kColorChoiceSwatchCount; ++n) ColorChoiceSwatches()[n] = SwatchOf(ColorChoiceSwatchImage(n));
}

const wxBitmap* GetSrmBitmap(double srm) { return Picture(SrmSwatches()[SrmSwatchIndex(srm)]); }

const wxBitmap* GetColorChoiceBitmap(int code) { return Picture(ColorChoiceSwatches()[ColorChoiceSwatchIndex(code)]); }
