// Arbitrary bytes read as the spreadsheet service's reply: no crash, leak or sanitizer report,
// and only plausible readings at storable times are taken.
#include <cstddef>
#include <cstdint>

#include "cloud/ReadingsText.h"
#include "fuzz/ReadingsFuzzRecipe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ReadingsFuzzRecipe fixture;
    ImportTiltJSON(fixture.File({reinterpret_cast<const char*>(data), size}), &fixture.recipe, true);
    fixture.CheckReadings();
    return 0;
}
