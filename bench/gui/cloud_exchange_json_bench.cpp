// The library data exchange: reading the exchange's JSON list of 2,000 hops into records, and
// marking the names in both lists of 2,000 library and 2,000 exchange records.
// Run by hand: xvfb-run -a build/bench/bench_cloud_exchange_json_bench
#include <benchmark/benchmark.h>

#include <string>

#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "brewing/HopsSchema.h"
#include "cloud/BoundedJson.h"
#include "cloud/ExchangeJson.h"
#include "cloud/ExchangeLists.h"
#include "corekit/data/BData.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kRecords = 2000;

const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwexchangejson");
    return folder;
}

// A list as the exchange sends it: each hop as the program writes it, with an id and a date.
std::string HopsList(BDb& db) {
    std::string list = "[";
    wxString json;
    for (int i = 0; i < kRecords; ++i) {
        BData hop(&db, db.NewRecordById(HopsField::TypeId));
        hop.SetString(HopsField::Name, wxString::Format("Hop %d &amp; Co", i));
        hop.SetDouble(HopsField::Alpha, 4.5 + i % 10);
        hop.RecordToJson(&db, json);
        hop.Delete();
        list += (i ? ",{" : "{") + ("\"uid\":" + std::to_string(i + 1) + ",\"mtime\":\"2026-03-01 10:00:00\",") +
                json.utf8_string().substr(1);
    }
    return list + "]";
}

void BM_JsonToRecords(benchmark::State& state) {
    KWDocument doc({}, DataFolder());
    BDb& db = doc.GetDb();
    const std::string text = HopsList(db);
    for (auto _ : state) {
        rapidjson::Document json;
        ParseBoundedJson(text, json);
        BData table(&db, JsonToRecords(json, db, HopsField::TypeId, true));
        benchmark::DoNotOptimize(table.TableSize());
        state.PauseTiming();
        table.Delete();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

// Half of the names are in both lists.
BData NamedTable(BDb& db, int offset) {
    BData table(&db, db.NewTable(HopsField::TypeId, HopsField::TypeId, L"Hops", true, 16));
    for (int i = 0; i < kRecords; ++i) {
        BData hop(&db, db.NewRecordById(HopsField::TypeId));
        hop.SetString(HopsField::Name, wxString::Format("Hop %d", i + offset));
        table.TableAppend(hop.GetId());
    }
    return table;
}

void BM_MatchExchangeLists(benchmark::State& state) {
    KWDocument doc({}, DataFolder());
    BDb& db = doc.GetDb();
    BData local = NamedTable(db, 0);
    BData cloud = NamedTable(db, kRecords / 2);
    for (auto _ : state) MatchExchangeLists(local, cloud);
    state.SetItemsProcessed(state.iterations() * kRecords);
    local.Delete();
    cloud.Delete();
}

BENCHMARK(BM_JsonToRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchExchangeLists)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return RunShippedBenchmarks(argc, argv, DataFolder); }
