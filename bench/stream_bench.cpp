// Reading and writing a 20 MB XML file through the stream: tokens per second and MB/s.
#include <benchmark/benchmark.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/data/BStream.h"

namespace {
constexpr int64_t kFileBytes = 20 * 1024 * 1024;

// One record of the kind the table files hold, with escaped and non-ASCII text in it.
struct Field {
    wxString tag;
    wxString value;
};
const std::vector<Field>& RecordFields() {
    static const std::vector<Field> fields = {
        {"name", wxString::FromUTF8("Hallertauer Mittelfr\xC3\xBC" "h & \"Tettnang\"")},
        {"alpha", "4.2500000"},
        {"beta", "3.7500000"},
        {"origin", wxString::FromUTF8("Germany \xE2\x80\x93 Bavaria")},
        {"notes", "Noble aroma <spicy>, floral;\nfor lagers and wheat beers."},
        {"amount", "28.3495231"},
        {"use", "0"},
        {"date", "2021-05-28"},
    };
    return fields;
}

void WriteRecord(BStream& stream) {
    static const wxString record = "Data";
    stream.OpenTag(record);
    for (const Field& f : RecordFields()) stream.WriteElement(f.tag, f.value);
    stream.CloseTag(record);
}

// The escaped XML is 7-bit, so a record's characters are its bytes in the file.
int64_t RecordBytes() {
    BStream sizer;
    sizer.OpenString(BStream::FormatXml);
    WriteRecord(sizer);
    return static_cast<int64_t>(sizer.GetString().length());
}

// Writes records up to kFileBytes; answers the tokens a reader will meet.
int64_t WriteFile(const wxString& path) {
    static const int64_t records = kFileBytes / RecordBytes();
    BStream stream;
    stream.Open(path, BStream::ModeWrite, BStream::FormatXml);
    stream.OpenTag("Hops");
    for (int64_t i = 0; i < records; ++i) WriteRecord(stream);
    stream.CloseTag("Hops");
    stream.Close();
    return 2 + records * (2 + 2 * static_cast<int64_t>(RecordFields().size()));
}

wxString BenchPath() { return wxFileName::GetTempDir() + "/kw_stream_bench.xml"; }

void BM_WriteXml(benchmark::State& state) {
    const wxString path = BenchPath();
    int64_t tokens = 0;
    for (auto _ : state) tokens = WriteFile(path);
    const int64_t bytes = wxFileName::GetSize(path).GetValue();
    state.SetBytesProcessed(bytes * state.iterations());
    state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens * state.iterations()),
                                                    benchmark::Counter::kIsRate);
    wxRemoveFile(path);
}

void BM_ReadXml(benchmark::State& state) {
    const wxString path = BenchPath();
    WriteFile(path);
    const int64_t bytes = wxFileName::GetSize(path).GetValue();
    int64_t tokens = 0;
    for (auto _ : state) {
        BStream stream;
        stream.Open(path, BStream::ModeRead, BStream::FormatXml);
        wxString name, value;
        while (stream.ReadToken(name, value) != BStream::TokenEnd) ++tokens;
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(bytes * state.iterations());
    state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
    wxRemoveFile(path);
}
}  // namespace

BENCHMARK(BM_WriteXml)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadXml)->Unit(benchmark::kMillisecond)->UseRealTime();
