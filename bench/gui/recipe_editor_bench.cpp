// The recipe window on a library of 2,000 ingredients: opening a recipe of 40 ingredients in
// its book of pages, and one keystroke in the batch size up to the updated figures and bars.
// Run by hand: xvfb-run -a build/bench/bench_recipe_editor_bench
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "bench/gui/BenchLibrary.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/RecipeEditor.h"
#include "recipe_editor/RecipeWindow.h"

namespace {
const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kweditorbench");
    return folder;
}

struct Loaded {
    std::unique_ptr<KWDocument> doc;
    wxFrame* frame = nullptr;
    int recipe = 0;
    Loaded() : doc(std::make_unique<KWDocument>(DocumentBuilders{}, DataFolder())) {
        AttachRecordPages();
        AttachRecipeEditor();
        doc->LoadData();
        doc->LoadColorBitmaps();
        BDb& db = doc->GetDb();
        recipe = BData(&db, db.GetTable(RecipeField::TypeId)).TableGetAt(0);
        frame = new wxFrame(nullptr, wxID_ANY, "recipe", wxDefaultPosition, wxSize(1100, 800));
        frame->Show();
    }
    ~Loaded() {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    // The window as the editor view makes it: a pane on a duplicate, laid out in the frame.
    SPanel* Open() {
        auto* window = new SPanel(frame, wxID_ANY);
        window->SetData(&doc->GetDb(), recipe, recipe_window::kWindowTemplate);
        window->SetSize(frame->GetClientSize());
        return window;
    }
};

void BM_OpenRecipeWindow(benchmark::State& state) {
    Loaded loaded;
    for (auto _ : state) {
        SPanel* window = loaded.Open();
        state.PauseTiming();
        window->Destroy();
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
    state.SetLabel("40 ingredients, 2,000 in the library");
}
BENCHMARK(BM_OpenRecipeWindow)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_BatchSizeKeystroke(benchmark::State& state) {
    Loaded loaded;
    SPanel* window = loaded.Open();
    auto* book = dynamic_cast<SBook*>(SPanel::FindControl(window, recipe_window::kBookId));
    auto* batch = book ? dynamic_cast<wxTextCtrl*>(SPanel::FindControl(book->GetCurrentPage(), RecipeField::BatchSize))
                       : nullptr;
    if (!batch) {
        state.SkipWithError("no batch size field");
        return;
    }
    bool odd = false;
    for (auto _ : state) {
        batch->SetValue(odd ? "5" : "6");  // the change event recalculates and shows the figures
        odd = !odd;
    }
}
BENCHMARK(BM_BatchSizeKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(5);
}  // namespace

int main(int argc, char** argv) {
    return bench::RunLibraryBenchmarks(argc, argv, DataFolder(), [](BDb& db) { bench::FillFirstRecipe(db); });
}
