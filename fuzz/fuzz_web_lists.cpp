// The add-on list and the version file come from a web server: any text must read without a
// crash, and no add-on name the list offers may ever name a place outside "Updates/".
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "documents/AddOnFiles.h"
#include "documents/VersionCompare.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    wxString text = wxString::FromUTF8(bytes, size);
    if (text.empty() && size > 0) text = wxString(bytes, wxConvISO8859_1, size);

    for (const AddOnEntry& entry : ParseAddOnList(text)) {
        if (entry.name.empty() || entry.file.empty()) std::abort();
        wxString local;
        if (AddOnLocalName(entry.file, local) && (local.Contains("/") || local.Contains("..") || local.empty()))
            std::abort();
    }
    IsNewerVersion(text, "3_00_000");
    VersionAnnouncement(text);
    if (IsPlainVersionText(text) && (text.Contains("/") || text.Contains("\\"))) std::abort();
    return 0;
}
