// The options dialog's transfer: filling the working record from the options (load) and writing
// it back with what follows from it (save), on the shipped options and a library document with
// a few report formats and add-ons. Run by hand: xvfb-run -a build/bench/bench_options_transfer_bench
#include <benchmark/benchmark.h>

#include <wx/filename.h>

#include "app/KWOptionsData.h"
#include "app/KWOptionsHooks.h"
#include "bench/ShippedResources.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"
#include "documents/KWDocument.h"

namespace {
wxString ScratchDataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwoptbench");
    return folder;
}

// A document with ten add-ons and ten user report formats beside the shipped ones.
KWDocument& Document() {
    static KWDocument* document = [] {
        auto* doc = new KWDocument(DocumentBuilders{}, ScratchDataFolder());
        BDb& db = doc->GetDb();
        BData plugins(&db, db.GetTable(8344));
        for (int i = 0; i < 10; ++i) {
            BData plugin(&db, db.NewRecordById(8344));
            plugin.SetString(8340, wxString::Format("Add-on %d", i));
            plugin.SetInt(8339, 7403);
            plugins.TableAddItem(plugin.GetId());
        }
        for (int i = 0; i < 10; ++i)
            Corekit::Get().m_opts->AddReportFormat(wxString::Format("Sheet %d", i), "Recipe", 1, "sheet.html", 0, 0);
        OptionsHooks& hooks = GetOptionsHooks();
        hooks.applyTheme = [](int) {};
        hooks.reloadSwatches = [](BDb*) {};
        return doc;
    }();
    return *document;
}

void BM_TransferOptionsLoad(benchmark::State& state) {
    KWOptionsData data(&Document().GetDb(), Corekit::Get().m_opts);
    for (auto _ : state) data.TransferOptions(false);
}
BENCHMARK(BM_TransferOptionsLoad)->Unit(benchmark::kMicrosecond);

void BM_TransferOptionsSave(benchmark::State& state) {
    KWOptionsData data(&Document().GetDb(), Corekit::Get().m_opts);
    for (auto _ : state) data.TransferOptions(true);
}
BENCHMARK(BM_TransferOptionsSave)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) { return RunShippedBenchmarks(argc, argv, ScratchDataFolder); }
