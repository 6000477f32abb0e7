// The main frame's building blocks: every command-button group of both sets, and the frame's
// windows (both trees, the notebook and the recipe list) over a recipe library of 200 folders.
// Run by hand: xvfb-run -a build/bench/bench_shell_frame_bench
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/image.h>

#include "app/KWFrame.h"
#include "app/KWGroups.h"
#include "bench/ShippedResources.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SGroup.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kRecipe = 7372;
constexpr int kFolders = 200;

wxString ScratchDataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwshellbench");
    return folder;
}

// Builds nothing while it is constructed, so that the windows can be built alone.
class BenchFrame : public KWFrame {
public:
    using KWFrame::KWFrame;
    bool OnInitWindows() override { return building ? KWFrame::OnInitWindows() : true; }
    static inline bool building = false;
};

void BM_BuildGroups(benchmark::State& state) {
    for (auto _ : state) {
        GroupMap main, variant;
        BuildFrameGroups(main, variant);
        benchmark::DoNotOptimize(main.size() + variant.size());
    }
}
BENCHMARK(BM_BuildGroups)->Unit(benchmark::kMicrosecond);

void BM_OnInitWindows(benchmark::State& state) {
    KWDocument doc(DocumentBuilders{}, ScratchDataFolder());
    BDb& db = doc.GetDb();
    const int root = db.GetTable(kRecipe);
    // Twenty top-level folders of nine sub-folders each, plus the twenty themselves.
    for (int top = 0; top < kFolders / 10; ++top) {
        const int folder = db.NewTable(kRecipe, kRecipe, wxString::Format("Brews %02d", top).wc_str(), true, 16);
        BData(&db, root).TableAppend(folder);
        for (int sub = 0; sub < 9; ++sub) {
            const int inner = db.NewTable(kRecipe, kRecipe, wxString::Format("Batch %d", sub).wc_str(), true, 16);
            BData(&db, folder).TableAppend(inner);
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto* frame = new BenchFrame(nullptr, &doc, nullptr);
        BenchFrame::building = true;
        state.ResumeTiming();
        benchmark::DoNotOptimize(frame->OnInitWindows());
        state.PauseTiming();
        BenchFrame::building = false;
        frame->Destroy();
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
    state.counters["folders"] = kFolders;
}
BENCHMARK(BM_OnInitWindows)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return RunShippedBenchmarks(argc, argv, ScratchDataFolder); }
