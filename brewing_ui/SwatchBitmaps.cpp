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

using SrmTable = std::array<std::unique_ptr<wxBitmap>, kSrmSwatchCount>;
using ColorChoiceTable = std::array<std::unique_ptr<wxBitmap>, kColorChoiceSwatchCount>;

SrmTable& SrmBitmaps() {
    static SrmTable table;
    return table;
}

ColorChoiceTable& ColorChoiceBitmaps() {
    static ColorChoiceTable table;
    return table;
}

std::unique_ptr<wxBitmap> LoadSwatch(const SwatchImage& image) {
    wxString path;
    GetIconPath(path, image.name, image.number);
    return LoadSwatchBitmap(path);
}
}  // namespace

std::unique_ptr<wxBitmap> LoadSwatchBitmap(const wxString& path) {
    wxLogNull quiet;
    wxImage image;
    if (!wxFileExists(path) || !image.LoadFile(path)) return nullptr;
    const int width = image.GetWidth() / 3, height = image.GetHeight() / 3;
    if (width <= 0 || height <= 0) return nullptr;
    image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
    auto bitmap = std::make_unique<wxBitmap>(image, 32);
    if (!bitmap->IsOk()) return nullptr;
    return bitmap;
}

void LoadColorBitmaps() {
    const bool nsrm = Corekit::GetOptions().GetInt(kSrmSetOption) != 0;
    for (int n = 0; n < kSrmSwatchCount; ++n) SrmBitmaps()[n] = LoadSwatch(SrmSwatchImage(n, nsrm));
    for (int n = 0; n < kColorChoiceSwatchCount; ++n) ColorChoiceBitmaps()[n] = LoadSwatch(ColorChoiceSwatchImage(n));
}

const wxBitmap* GetSrmBitmap(double srm) { return SrmBitmaps()[SrmSwatchIndex(srm)].get(); }

const wxBitmap* GetColorChoiceBitmap(int code) { return ColorChoiceBitmaps()[ColorChoiceSwatchIndex(code)].get(); }
