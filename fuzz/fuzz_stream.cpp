// Arbitrary bytes through every reader of the stream: tokens, lines, comma-separated lines and
// delimited ints must end without a crash, and every call must make progress to the end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include <wx/mstream.h>

#include "corekit/data/BStream.h"

namespace {
void Check(bool condition) {
    if (!condition) std::abort();
}

template <typename ReadOne>
void ReadAllOf(const uint8_t* data, size_t size, ReadOne readOne) {
    wxMemoryInputStream input(data, size);
    BStream stream;
    stream.AttachInput(&input, BStream::FormatXml);
    // Every call consumes at least one byte until the end, so size + 2 calls always reach it.
    size_t calls = 0;
    while (readOne(stream)) Check(++calls <= size + 2);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxString name, value, line;
    std::vector<wxString> values;
    int number = 0;
    ReadAllOf(data, size, [&](BStream& s) { return s.ReadToken(name, value) != BStream::TokenEnd; });
    ReadAllOf(data, size, [&](BStream& s) { return s.ReadLine(line, true) || s.GetChar() != BStream::kEndOfInput; });
    ReadAllOf(data, size, [&](BStream& s) { return s.ReadLine(line, false) || s.GetChar() != BStream::kEndOfInput; });
    ReadAllOf(data, size, [&](BStream& s) { return s.ReadCsvLine(values) || s.GetChar() != BStream::kEndOfInput; });
    ReadAllOf(data, size, [&](BStream& s) { return s.ReadInt(number, ",; \n"); });

    wxString text;
    for (size_t i = 0; i < size; ++i) text.append(1, static_cast<wchar_t>(data[i]));
    BStream::DecodeEntities(text);
    return 0;
}
