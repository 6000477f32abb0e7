// The mash editor's update with ten steps, as after every edit: the enable rules, the mash
// recalculation, the graph and the step list. Needs a display: run it under
// xvfb-run -a build/bench/bench_record_pages_mash_editor_bench
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "bench/ShippedResources.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "brewing/MashSchema.h"
#include "brewing_ui/MashEditor.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/SListColumns.h"
#include "corekit/ui/SPanel.h"

namespace {
// Times only UpdateMashEditor. The mash, its window and their removal stay outside the loop, and
// every pass updates the same working copy with no edit in between.
void BM_MashEditorUpdateTenSteps(benchmark::State& state) {
    BDb db;
    CreateMashStepSchema(&db);
    CreateMashSchema(&db);
    AttachMashPages();
    SListColumns columns;
    columns.AddColumn(MashStepField::Name, 20, 0, L"Name");
    columns.AddColumn(MashStepField::Description, 40, 0, L"Description");
    // The database is handed the address of a local list, which is destroyed before db because it
    // is declared after it. The call with nullptr at the end clears that pointer in time.
    db.SetColumns(MashStepField::TypeId, &columns);
    BData mash(&db, db.NewRecordById(MashField::TypeId));
    BData steps(&db, mash.GetInt(MashField::Steps));
    for (int i = 0; i < 10; ++i) {
        BData step(&db, db.NewRecordById(MashStepField::TypeId));
        // Step types run 0, 1, 2, 0 and so on, so type 0 comes four times and the others three
        // times each. Temperatures rise from 104 to 167.
        step.SetInt(MashStepField::StepType, i % 3);
        step.SetDouble(MashStepField::StepTemp, 104 + 7 * i);
        step.SetDouble(MashStepField::InfuseAmount, 80);
        steps.TableAppend(step.GetId());
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "mash", wxDefaultPosition, wxSize(900, 700));
    frame->Show();
    auto* pane = new SPanel(frame, wxID_ANY);
    pane->SetData(&db, mash.GetId(), MashField::TypeId);
    for (auto _ : state) UpdateMashEditor(pane, pane->GetWorkingCopy());
    pane->Destroy();
    frame->Destroy();
    // A top-level window's Destroy only queues it for deletion; this idle pass deletes the frame
    // while db still exists.
    wxTheApp->ProcessIdle();
    db.SetColumns(MashStepField::TypeId, nullptr);
}
BENCHMARK(BM_MashEditorUpdateTenSteps)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv, [] {
        wxImage::AddHandler(new wxPNGHandler);
        InitShippedResources();
        return true;
    });
}
