// The document's start-up: registering every record type, the 25 root tables, the 29 column
// sets and the report formats (Setup, through the constructor), and loading the 70 swatch
// images. Run by hand: xvfb-run -a build/bench/bench_documents_bench
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include "bench/ShippedResources.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "documents/KWDocument.h"

namespace {
wxString ScratchDataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwdocbench");
    return folder;
}

void BM_DocumentSetup(benchmark::State& state) {
    for (auto _ : state) {
        KWDocument doc(DocumentBuilders{}, ScratchDataFolder());
        benchmark::DoNotOptimize(doc.GetDb().GetRegisteredTables().size());
    }
}
BENCHMARK(BM_DocumentSetup)->Unit(benchmark::kMillisecond);

void BM_LoadColorBitmaps(benchmark::State& state) {
    KWDocument doc(DocumentBuilders{}, ScratchDataFolder());
    for (auto _ : state) doc.LoadColorBitmaps();
}
BENCHMARK(BM_LoadColorBitmaps)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return RunShippedBenchmarks(argc, argv, ScratchDataFolder); }
