// Arbitrary bytes read as a readings file and as a hydrometer log: no crash, leak or sanitizer
// report, and only plausible readings at storable times are taken.
#include <cstddef>
#include <cstdint>

#include "cloud/ReadingsText.h"
#include "fuzz/ReadingsFuzzRecipe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ReadingsFuzzRecipe fixture;
    const wxString& path = fixture.File({reinterpret_cast<const char*>(data), size});
    for (int mode : {ReadingsMode::File, ReadingsMode::Log}) {
        if (ParseReadingsText(path, &fixture.recipe, mode) == ReadingsRead::Unread) std::abort();
        fixture.CheckReadings();
    }
    return 0;
}
