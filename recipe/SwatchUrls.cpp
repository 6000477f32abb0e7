/*
 * Turns a beer colour or a colour choice code into a swatch URL: an index is worked out first,
 * then the image for it, then the address.
 */
#include "recipe/SwatchUrls.h"

#include "brewing/SwatchIndex.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"

namespace {
constexpr int kNsrmSwatchesOption = 9829;

// The resources folder must end with a separator, as none is added before "icons"; SRM and 12 end
// in icons/SRM12.png.
wxString SwatchUrl(const SwatchImage& image) {
    return wxString::Format("file://%sicons/%s%d.png", GetResourcesFolder(), image.name, image.number);
}
}  // namespace

bool GetSrmSwatchUrl(wxString& url, double srm) {
    const bool nsrm = Corekit::GetOptions().GetInt(kNsrmSwatchesOption) != 0;
    url = SwatchUrl(SrmSwatchImage(SrmSwatchIndex(srm), nsrm));
    return true;
}

bool GetColorChoiceSwatchUrl(int code, wxString& url) {
    url = SwatchUrl(ColorChoiceSwatchImage(ColorChoiceSwatchIndex(code)));
    return true;
}
