// Building the full Grain and Yeast pages of a recipe ingredient (controls, values, update
// rule), and the relayout that follows a grain type change. Needs a display: run it under
// xvfb-run -a build/bench/bench_record_pages_bench
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>

#include "bench/ShippedResources.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "brewing/GrainSchema.h"
#include "brewing/YeastSchema.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SPanel.h"

namespace {
// Times how long one SPanel takes to build an ingredient's full page, and to lay it out again
// after its type changes. PageBench creates the schemas and attaches the pages before any record
// or pane is made, and each benchmark then works on one record and one pane. The panes use the
// PageBench database, so they are destroyed before it goes.
struct PageBench {
    PageBench() {
        CreateGrainSchema(&db);
        CreateYeastSchema(&db);
        AttachGrainPages();
        AttachYeastPages();
        frame = new wxFrame(nullptr, wxID_ANY, "pages", wxDefaultPosition, wxSize(900, 700));
        frame->Show();
    }
    ~PageBench() {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    int Ingredient(int type, int inRecipeField) {
        BData record(&db, db.NewRecordById(type));
        // Marks the record as belonging to a recipe, so the page built is the one for a recipe
        // ingredient.
        record.SetInt(inRecipeField, 1);
        return record.GetId();
    }
    BDb db;
    wxFrame* frame = nullptr;
};

void BuildPage(benchmark::State& state, int type, int inRecipeField) {
    PageBench bench;
    const int record = bench.Ingredient(type, inRecipeField);
    auto* pane = new SPanel(bench.frame, wxID_ANY);
    // The same pane takes the same record each round, so replacing the previous round's controls
    // is part of the figure.
    for (auto _ : state) pane->SetData(&bench.db, record, type);
    pane->Destroy();
}

void BM_GrainFullPage(benchmark::State& state) { BuildPage(state, GrainField::TypeId, GrainField::InRecipe); }
BENCHMARK(BM_GrainFullPage)->Unit(benchmark::kMillisecond);

void BM_YeastFullPage(benchmark::State& state) { BuildPage(state, YeastField::TypeId, YeastField::InRecipe); }
BENCHMARK(BM_YeastFullPage)->Unit(benchmark::kMillisecond);

// A malt turned into an extract: the type's update rule, then the relayout at idle time.
void BM_GrainTypeChangeRelayout(benchmark::State& state) {
    PageBench bench;
    const int record = bench.Ingredient(GrainField::TypeId, GrainField::InRecipe);
    auto* pane = new SPanel(bench.frame, wxID_ANY);
    pane->SetData(&bench.db, record, GrainField::TypeId);
    int type = GrainType::Grain;
    for (auto _ : state) {
        // Alternates Extract, Grain, Extract, so every round is a real change of type.
        type = type == GrainType::Grain ? GrainType::Extract : GrainType::Grain;
        pane->GetWorkingCopy().SetInt(GrainField::Type, type);
        pane->UpdateControls(GrainField::Type);
        // Rebuild is called directly instead of waiting for idle time, and the request flag is
        // then cleared so no relayout stays pending for the next round.
        pane->Rebuild();
        pane->relayoutRequested = false;
    }
    pane->Destroy();
}
BENCHMARK(BM_GrainTypeChangeRelayout)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv, [] {
        // The PNG handler is registered before the shipped resources are initialised, so PNG
        // images can already be decoded then.
        wxImage::AddHandler(new wxPNGHandler);
        InitShippedResources();
        return true;
    });
}
