// Arbitrary text as the link to a hydrometer's spreadsheet: an id found is a piece of the link
// of more than 22 characters without '/' or '?'.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <wx/string.h>

#include "cloud/ReadingsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const wxString link = wxString::From8BitData(reinterpret_cast<const char*>(data), size);
    wxString id;
    if (!GetSheetIdFromLink(link, id)) return 0;
    if (id.length() <= 22 || id.Contains("/") || id.Contains("?") || !link.Contains(id)) std::abort();
    return 0;
}
