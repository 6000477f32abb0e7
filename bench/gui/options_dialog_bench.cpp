// The options dialog: constructing it (record types, working record loaded from the options and
// its snapshot) and building the preferences with their first page, on the shipped options and
// an empty library. Run by hand: xvfb-run -a build/bench/bench_options_dialog_bench
#include <benchmark/benchmark.h>

#include "app/KWOptions.h"
#include "app/KWOptionsHooks.h"
#include "bench/ShippedResources.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"
#include "documents/KWDocument.h"

namespace {
wxString ScratchDataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwoptdlgbench");
    return folder;
}

KWDocument& Document() {
    static KWDocument* document = [] {
        GetOptionsHooks().applyTheme = [](int) {};
        return new KWDocument(DocumentBuilders{}, ScratchDataFolder());
    }();
    return *document;
}

void BM_ConstructOptionsDialog(benchmark::State& state) {
    BDb* db = &Document().GetDb();
    for (auto _ : state) KWOptions dialog(nullptr, Corekit::Get().m_opts, db, "Options", 7876);
}
BENCHMARK(BM_ConstructOptionsDialog)->Unit(benchmark::kMillisecond);

void BM_OpenOptionsDialogAtFirstPage(benchmark::State& state) {
    BDb* db = &Document().GetDb();
    for (auto _ : state) {
        KWOptions dialog(nullptr, Corekit::Get().m_opts, db, "Options", 7876);
        dialog.InitDialog();
        benchmark::DoNotOptimize(dialog.GetCurrentPage());
    }
}
BENCHMARK(BM_OpenOptionsDialogAtFirstPage)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return RunShippedBenchmarks(argc, argv, ScratchDataFolder); }
