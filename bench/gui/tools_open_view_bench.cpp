// Opening a calculator's view through the dispatcher on a Tools table of 25 records, one of each
// tool type (the calculators still to come stand in with a type of one number field): the
// tool's record is the last one the search reaches. Each run finds the record, builds the view
// with its working copy and title bar, lays it out and closes it. Run by hand:
// xvfb-run -a build/bench/bench_tools_open_view_bench
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/image.h>

#include "bench/ShippedResources.h"
#include "bench/gui/BenchFrame.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BSchema.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentFrame.h"
#include "documents/KWDocument.h"
#include "documents/RootTables.h"
#include "tools/ToolIds.h"
#include "tools/ui/ToolPages.h"

namespace {
const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwtoolbench");
    return folder;
}

using bench::BenchFrame;

// The calculators of this build, then stand-ins for the ids no builder registers yet.
DocumentBuilders AllToolTypes() {
    DocumentBuilders builders;
    AddToolBuilders(builders);
    builders.tools.push_back([](BDb* db) {
        for (int id : ToolTypeIds())
            if (!db->HasSchema(id)) (new BSchema(db, id, wxString::Format("Tool.StandIn%d", id)))->AddDouble(100, "Value", 0, 1);
    });
    return builders;
}

void BM_OpenToolViewOn25Records(benchmark::State& state) {
    auto doc = std::make_unique<KWDocument>(AllToolTypes(), DataFolder());
    AttachToolPages();
    doc->LoadData();
    // One record of each type, the volume converter's last.
    for (int id : ToolTypeIds())
        if (id != ToolId::Volume) doc->FindToolRecord(id);
    doc->FindToolRecord(ToolId::Volume);
    auto* frame = new BenchFrame(doc.get());
    doc->frame = frame;
    for (auto _ : state) {
        auto* cmd = new BCommand;
        cmd->commandId = ToolId::Volume;
        cmd->frame = frame;
        cmd->db = &doc->GetDb();
        if (!doc->ProcessCommand(cmd)) {
            delete cmd;
            state.SkipWithError("the tool did not open");
            break;
        }
        frame->placed->discard = true;
        frame->placed->Dispose();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
    state.SetLabel("volume converter, 19 fields in four groups");
    doc->frame = nullptr;
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_OpenToolViewOn25Records)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return bench::RunLibraryBenchmarks(argc, argv, DataFolder()); }
