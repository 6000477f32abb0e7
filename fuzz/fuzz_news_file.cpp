// The news file comes from a web server: any bytes must read without a crash, a serial read is
// a whole number of nine digits at most, and the HTML never grows past its bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "documents/NewsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    NewsFile news;
    if (!ReadNewsFile(bytes, news)) return 0;
    if (news.serial > 999'999'999 || news.serial < -999'999'999) std::abort();
    if (news.html.size() > kNewsBytes || news.html.size() >= bytes.size()) std::abort();
    return 0;
}
