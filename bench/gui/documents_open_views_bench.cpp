// Opening views through the dispatcher on a library of 2,000 hops: the list of the whole
// table with its preview, the inventory (which gathers every ingredient of the library when it
// opens) and a recipe editor in the framework's default layout. Each run opens, lays out and
// closes the view. Run by hand:
// xvfb-run -a build/bench/bench_documents_open_views_bench
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "bench/ShippedResources.h"
#include "bench/gui/BenchFrame.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "corekit/data/BCommand.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentFrame.h"
#include "documents/KWDocument.h"

namespace {
const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwopenbench");
    return folder;
}

using bench::BenchFrame;

struct Opened {
    std::unique_ptr<KWDocument> doc;
    BenchFrame* frame = nullptr;
    Opened() : doc(std::make_unique<KWDocument>(DocumentBuilders{}, DataFolder())) {
        doc->LoadData();
        frame = new BenchFrame(doc.get());
        doc->frame = frame;
    }
    ~Opened() {
        doc->frame = nullptr;
        frame->Destroy();
        Settle();
    }
    static void Settle() {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
    // Opens through the dispatcher and closes the view again.
    bool OpenAndClose(int commandId, int record) {
        auto* cmd = new BCommand;
        cmd->commandId = commandId;
        cmd->frame = frame;
        cmd->db = &doc->GetDb();
        cmd->currentItem = record;
        cmd->selectionCount = record ? 1 : 0;
        if (!doc->ProcessCommand(cmd)) {
            delete cmd;
            return false;
        }
        frame->placed->discard = true;
        frame->placed->Dispose();
        Settle();
        return true;
    }
};

void BM_OpenHopsList(benchmark::State& state) {
    Opened opened;
    for (auto _ : state)
        if (!opened.OpenAndClose(HopsField::TypeId, 0)) state.SkipWithError("the list did not open");
    state.SetLabel("2,000 hops with the preview");
}
BENCHMARK(BM_OpenHopsList)->Unit(benchmark::kMillisecond);

void BM_OpenInventoryList(benchmark::State& state) {
    Opened opened;
    for (auto _ : state)
        if (!opened.OpenAndClose(7488, 0)) state.SkipWithError("the inventory did not open");
    state.SetLabel("every ingredient gathered, those in stock shown");
}
BENCHMARK(BM_OpenInventoryList)->Unit(benchmark::kMillisecond);

void BM_OpenRecipeInDefaultLayout(benchmark::State& state) {
    Opened opened;
    BDb& db = opened.doc->GetDb();
    BData recipes(&db, db.GetTable(RecipeField::TypeId));
    int recipe = 0;
    for (int item : recipes.TableItems())
        if (!BData(&db, item).IsTable()) recipe = recipe ? recipe : item;
    for (auto _ : state)
        if (!opened.OpenAndClose(5030, recipe)) state.SkipWithError("the recipe did not open");
    state.SetLabel("editor of template 7372");
}
BENCHMARK(BM_OpenRecipeInDefaultLayout)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    return bench::RunLibraryBenchmarks(argc, argv, DataFolder(),
                                       [](BDb& db) { bench::FillTable(db, HopsField::TypeId, 2000); });
}
