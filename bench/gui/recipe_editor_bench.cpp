// The recipe window on a library of 2,000 ingredients: opening a recipe of 40 ingredients in
// its book of pages, one keystroke in the batch size up to the updated figures and bars, and
// the ingredient commands on it: an add through the picker, a delete, its undo, a paste of 40;
// choosing its style among 2,000 and loading a photograph as its picture.
// Run by hand: xvfb-run -a build/bench/bench_recipe_editor_bench
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include "bench/gui/BenchLibrary.h"
#include "brewing/StyleSchema.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/IngredientCommands.h"
#include "recipe_editor/ProfileChoosers.h"
#include "recipe_editor/RecipePictureButtons.h"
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

// The design page of an open window, with its list.
struct DesignPage {
    SPanel* page = nullptr;
    SListCtrl* list = nullptr;
    explicit DesignPage(SPanel* window) {
        auto* book = dynamic_cast<SBook*>(SPanel::FindControl(window, recipe_window::kBookId));
        page = book ? dynamic_cast<SPanel*>(book->GetCurrentPage()) : nullptr;
        list = page ? dynamic_cast<SListCtrl*>(SPanel::FindControl(page, RecipeField::Ingredients)) : nullptr;
    }
    BData* Recipe() const { return &page->GetWorkingCopy(); }
};

// The picker answers at once with its first row.
int PickFirstRow(wxDialog& dialog) {
    for (wxWindow* child : dialog.GetChildren()) {
        auto* pane = dynamic_cast<SPanel*>(child);
        SListCtrl* picks = pane ? pane->GetPickList() : nullptr;
        if (!picks || picks->GetItemCount() == 0) continue;
        picks->SelectItem(0, true);
        wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, picks->GetId());
        selected.m_itemIndex = 0;
        selected.SetEventObject(picks);
        picks->GetEventHandler()->ProcessEvent(selected);
        return SPanel::kOkId;
    }
    return SPanel::kCancelId;
}

void BM_AddHopThroughThePicker(benchmark::State& state) {
    Loaded loaded;
    DesignPage design(loaded.Open());
    if (!design.list) {
        state.SkipWithError("no ingredient list");
        return;
    }
    SetModalRunner(PickFirstRow);
    for (auto _ : state) {
        OnAddHops(7445, design.page, design.Recipe());
        state.PauseTiming();
        OnUndo(9122, design.page, design.Recipe());
        state.ResumeTiming();
    }
    SetModalRunner(nullptr);
}
BENCHMARK(BM_AddHopThroughThePicker)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_DeleteIngredient(benchmark::State& state) {
    Loaded loaded;
    DesignPage design(loaded.Open());
    if (!design.list) {
        state.SkipWithError("no ingredient list");
        return;
    }
    for (auto _ : state) {
        design.list->SelectItem(0, true);
        OnDeleteIngredients(7450, design.page, design.Recipe());
        state.PauseTiming();
        OnUndo(9122, design.page, design.Recipe());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteIngredient)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_UndoDelete(benchmark::State& state) {
    Loaded loaded;
    DesignPage design(loaded.Open());
    if (!design.list) {
        state.SkipWithError("no ingredient list");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        design.list->SelectItem(0, true);
        OnDeleteIngredients(7450, design.page, design.Recipe());
        state.ResumeTiming();
        OnUndo(9122, design.page, design.Recipe());
    }
}
BENCHMARK(BM_UndoDelete)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_PasteFortyCopies(benchmark::State& state) {
    Loaded loaded;
    DesignPage design(loaded.Open());
    if (!design.list) {
        state.SkipWithError("no ingredient list");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        design.list->SelectAll();
        OnCopyIngredients(9314, design.page, design.Recipe());
        state.ResumeTiming();
        OnPasteIngredients(9311, design.page, design.Recipe());
        state.PauseTiming();
        OnUndo(9122, design.page, design.Recipe());
        state.ResumeTiming();
    }
    state.SetLabel("40 copies into a recipe of 40");
    ForgetIngredientClipboard();
}
BENCHMARK(BM_PasteFortyCopies)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The style picker over 2,000 styles, answered with its first row, up to the recipe showing the
// style it took.
void BM_ChooseStyle(benchmark::State& state) {
    Loaded loaded;
    DesignPage design(loaded.Open());
    if (!design.page) {
        state.SkipWithError("no design page");
        return;
    }
    SetModalRunner(PickFirstRow);
    for (auto _ : state) profile_choosers::OnChooseStyle(RecipeField::StyleName, design.page, design.Recipe());
    SetModalRunner(nullptr);
    state.SetLabel("2,000 styles in the library");
}
BENCHMARK(BM_ChooseStyle)->Unit(benchmark::kMillisecond);

// A 4000 x 3000 photograph read, scaled to 100 x 75 and shown in the swatch's place.
void BM_LoadPicture(benchmark::State& state) {
    Loaded loaded;
    DesignPage design(loaded.Open());
    const wxString path = DataFolder() + "photo.png";
    wxImage photo(4000, 3000);
    photo.SetRGB(wxRect(0, 0, 2000, 3000), 180, 120, 40);
    if (!design.page || !photo.SaveFile(path, wxBITMAP_TYPE_PNG)) {
        state.SkipWithError("no design page or picture file");
        return;
    }
    const QuestionHook previous = SetQuestionHook([&path](const Question&) { return Reply{4, path}; });
    for (auto _ : state) recipe_picture::OnLoadPicture(7864, design.page, design.Recipe());
    SetQuestionHook(previous);
    state.SetLabel("4000 x 3000 PNG");
}
BENCHMARK(BM_LoadPicture)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    return bench::RunLibraryBenchmarks(argc, argv, DataFolder(), [](BDb& db) {
        bench::FillFirstRecipe(db);
        bench::FillTable(db, StyleField::TypeId, 2000);
    });
}
