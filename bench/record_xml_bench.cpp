// Writing and reading a table of 10,000 recipe-sized records as record XML.
#include <benchmark/benchmark.h>

#include <string>
#include <wx/filename.h>

#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"

namespace {
constexpr int kRecipe = 9000;
constexpr int kRecords = 10000;

// About the size of a recipe: 20 texts and names, 30 numbers, 10 ints.
BSchema* BuildRecipe(BDb& db) {
    // Each kind of field has its own block of ids, 9100, 9200, 9300 and 9400, with room for 100
    // before blocks collide. The & in the names has to be escaped in XML.
    auto* s = new BSchema(&db, kRecipe, "Recipe");
    for (int i = 0; i < 10; ++i) s->AddString(9100 + i, wxString::Format("name_%d", i), 64, "Pale Ale & Co");
    for (int i = 0; i < 10; ++i) s->AddText(9200 + i, wxString::Format("notes_%d", i), "A crisp, clean bitter.");
    // Dividing by 7 gives mostly endless fractions, such as 1.142857... for i = 1, so the numbers
    // are not all short to write and parse.
    for (int i = 0; i < 30; ++i) s->AddDouble(9300 + i, wxString::Format("amount_%d", i), 0, 1.0 + i / 7.0);
    for (int i = 0; i < 10; ++i) s->AddInt(9400 + i, wxString::Format("count_%d", i), i * 11, 0);
    return s;
}

struct Library {
    BDb db;
    BData table;
    // The table is assigned in the body, not in an initializer, because its record type must exist
    // in the database first.
    Library() {
        BuildRecipe(db);
        table = BData(&db, db.NewTable(1, kRecipe, L"Recipes", true, 16));
        for (int i = 0; i < kRecords; ++i) table.TableAppend(db.NewRecordById(kRecipe));
    }
    // Table files are what records are written to and read from.
    size_t WriteFile(const wxString& path) {
        BStream out;
        out.Open(path, BStream::ModeWrite, BStream::FormatXml);
        table.WriteRecordXml(out, true, false);
        // Closes the file before its size is taken, so everything written is counted.
        out.Close();
        return wxFileName::GetSize(path).GetValue();
    }
};

// Both benchmarks use this path. The reading one writes the file itself first, so it can run alone
// or in any order.
const wxString kPath = wxFileName::GetTempDir() + "/kw_record_xml_bench.xml";

void WriteTableXml(benchmark::State& state) {
    Library lib;
    size_t bytes = 0;
    for (auto _ : state) bytes = lib.WriteFile(kPath);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(WriteTableXml)->Unit(benchmark::kMillisecond);

void ReadTableXml(benchmark::State& state) {
    Library lib;
    const size_t bytes = lib.WriteFile(kPath);
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass reads into a new, empty table, created and deleted with the clock stopped.
        BData table(&lib.db, lib.db.NewTable(1, kRecipe, L"Recipes", true, 16));
        state.ResumeTiming();
        BStream in;
        in.Open(kPath, BStream::ModeRead, BStream::FormatXml);
        wxString name, value;
        // Takes the opening tag off the stream, since ReadRecordXml is given that tag's name and
        // carries on from there.
        in.ReadToken(name, value);
        table.ReadRecordXml(in, name);
        state.PauseTiming();
        table.Delete();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    // Counts records, not fields, so one item here stands for 60 fields.
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(ReadTableXml)->Unit(benchmark::kMillisecond);
}  // namespace
