// The recipe window on a library of 2,000 ingredients: opening a recipe of 40 ingredients in
// its book of pages, one keystroke in the batch size up to the updated figures and bars, and
// the ingredient commands on it: an add through the picker, a delete, its undo, a paste of 40;
// a confirmed water profile match and one update of the mash page;
// the brew-steps page's update of a long schedule and 2,000 readings drawn over the ageing graph;
// choosing its style among 2,000 and loading a photograph as its picture.
// Run by hand: xvfb-run -a build/bench/bench_recipe_editor_bench
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include "bench/gui/BenchLibrary.h"
#include "brewing/AgeSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/StyleSchema.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SGraph.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/BrewStepsPage.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/IngredientCommands.h"
#include "recipe_editor/MashPage.h"
#include "recipe_editor/ProfileChoosers.h"
#include "recipe_editor/ReadingsGraph.h"
#include "recipe_editor/RecipeEditor.h"
#include "recipe_editor/RecipePictureButtons.h"
#include "recipe_editor/RecipeWindow.h"
#include "recipe_editor/WaterMatchDialog.h"
#include "recipe_editor/WaterPage.h"

namespace {
// Times the recipe window and its commands by calling the handlers directly, without user input.
// Every benchmark builds its own Loaded, which opens a document on the one scratch folder that
// main also hands to the library set-up, and makes its pages, lists or records before the timed
// loop. Commands that would stop at a dialog are answered by a modal runner or question hook,
// installed just for the loop. The add, delete and paste benchmarks pair each change with its
// undo, one half untimed, so that each round meets the same recipe.
const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kweditorbench");
    return folder;
}

// The destructor body runs before doc is released, so the frame and the panes in it, which were
// given a pointer to the document's database, go while that database still exists.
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
        // Only the id of the first recipe is kept; Open passes it to SetData for each window it
        // makes.
        recipe = BData(&db, db.GetTable(RecipeField::TypeId)).TableGetAt(0);
        frame = new wxFrame(nullptr, wxID_ANY, "recipe", wxDefaultPosition, wxSize(1100, 800));
        frame->Show();
    }
    ~Loaded() {
        // Destroy on a top-level window only queues it for deletion. The idle pass carries the
        // deletion out; without it the frame would outlive the document.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    // The window as the editor view makes it: a pane on a duplicate, laid out in the frame.
    SPanel* Open() {
        // The frame is the parent and deletes the pane with itself, so a benchmark that opens one
        // window need not destroy it.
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
        // Closing is kept out of the figure. Without it each round would leave one more window in
        // the frame, and idle work left by one window could fall into the timing of the next.
        state.PauseTiming();
        window->Destroy();
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
    state.SetLabel("40 ingredients, 2,000 in the library");
}
BENCHMARK(BM_OpenRecipeWindow)->Unit(benchmark::kMillisecond)->Repetitions(9);

void BM_BatchSizeKeystroke(benchmark::State& state) {
    Loaded loaded;
    SPanel* window = loaded.Open();
    // The field is looked up on the page the book shows first. A missing book gives a null batch,
    // and the benchmark is then skipped instead of timing nothing.
    auto* book = dynamic_cast<SBook*>(SPanel::FindControl(window, recipe_window::kBookId));
    auto* batch = book ? dynamic_cast<wxTextCtrl*>(SPanel::FindControl(book->GetCurrentPage(), RecipeField::BatchSize))
                       : nullptr;
    if (!batch) {
        state.SkipWithError("no batch size field");
        return;
    }
    // The values run 6, 5, 6, 5, so each call after the first really changes the batch size.
    bool odd = false;
    for (auto _ : state) {
        batch->SetValue(odd ? "5" : "6");  // the change event recalculates and shows the figures
        odd = !odd;
    }
}
BENCHMARK(BM_BatchSizeKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(9);

// The design page of an open window, with its list.
struct DesignPage {
    SPanel* page = nullptr;
    SListCtrl* list = nullptr;
    explicit DesignPage(SPanel* window) {
        auto* book = dynamic_cast<SBook*>(SPanel::FindControl(window, recipe_window::kBookId));
        // Takes whichever page is current, so a DesignPage has to be made straight after Open,
        // before another page is selected.
        page = book ? dynamic_cast<SPanel*>(book->GetCurrentPage()) : nullptr;
        list = page ? dynamic_cast<SListCtrl*>(SPanel::FindControl(page, RecipeField::Ingredients)) : nullptr;
    }
    // Dereferences page without a test: callers check list or page first, and a non-null list
    // implies a page. The handlers get the address of the page's own working record, so their
    // changes show there.
    BData* Recipe() const { return &page->GetWorkingCopy(); }
};

// The picker answers at once with its first row.
int PickFirstRow(wxDialog& dialog) {
    // Looks through the dialog's direct children for a pane with a non-empty pick list. If there
    // is none the answer is Cancel, so an empty library ends the command without a choice.
    for (wxWindow* child : dialog.GetChildren()) {
        auto* pane = dynamic_cast<SPanel*>(child);
        SListCtrl* picks = pane ? pane->GetPickList() : nullptr;
        if (!picks || picks->GetItemCount() == 0) continue;
        picks->SelectItem(0, true);
        // A selection event is sent by hand with the list's id, row 0 and the list as its source.
        // ProcessEvent returns after the handlers have run, so the choice is made before OK is
        // answered.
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
    // Installed after the check above, so the early return cannot leave the runner in place for a
    // later benchmark.
    SetModalRunner(PickFirstRow);
    for (auto _ : state) {
        OnAddHops(7445, design.page, design.Recipe());
        // The undo is untimed and takes the hop out again. Without it the hundredth round would
        // add to a list of 139 rows instead of 40.
        state.PauseTiming();
        OnUndo(9122, design.page, design.Recipe());
        state.ResumeTiming();
    }
    SetModalRunner(nullptr);
}
BENCHMARK(BM_AddHopThroughThePicker)->Unit(benchmark::kMillisecond)->Repetitions(9);

void BM_DeleteIngredient(benchmark::State& state) {
    Loaded loaded;
    DesignPage design(loaded.Open());
    if (!design.list) {
        state.SkipWithError("no ingredient list");
        return;
    }
    for (auto _ : state) {
        // Row 0 has to be selected anew each round, because the row selected before was deleted.
        // This selection is part of the measured time.
        design.list->SelectItem(0, true);
        OnDeleteIngredients(7450, design.page, design.Recipe());
        state.PauseTiming();
        OnUndo(9122, design.page, design.Recipe());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteIngredient)->Unit(benchmark::kMillisecond)->Repetitions(9);

void BM_UndoDelete(benchmark::State& state) {
    Loaded loaded;
    DesignPage design(loaded.Open());
    if (!design.list) {
        state.SkipWithError("no ingredient list");
        return;
    }
    for (auto _ : state) {
        // The reverse of BM_DeleteIngredient: selecting and deleting are untimed preparation, and
        // only the undo is measured.
        state.PauseTiming();
        design.list->SelectItem(0, true);
        OnDeleteIngredients(7450, design.page, design.Recipe());
        state.ResumeTiming();
        OnUndo(9122, design.page, design.Recipe());
    }
}
BENCHMARK(BM_UndoDelete)->Unit(benchmark::kMillisecond)->Repetitions(9);

void BM_PasteFortyCopies(benchmark::State& state) {
    Loaded loaded;
    DesignPage design(loaded.Open());
    if (!design.list) {
        state.SkipWithError("no ingredient list");
        return;
    }
    for (auto _ : state) {
        // Each round copies the 40 rows, pastes them to make 80 and undoes back to 40; only the
        // paste is timed.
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
    // The ingredient clipboard is not part of Loaded and would carry over into the next run, so it
    // is emptied while this document is still open.
    ForgetIngredientClipboard();
}
BENCHMARK(BM_PasteFortyCopies)->Unit(benchmark::kMillisecond)->Repetitions(9);

// The book's page of that id, built as a user's showing builds it.
SPanel* ShowPage(SPanel* window, int pageId) {
    auto* book = dynamic_cast<SBook*>(SPanel::FindControl(window, recipe_window::kBookId));
    if (!book || !book->SelectPageById(pageId)) return nullptr;
    // A fixed three idle passes let work that the page put off until idle time run here, before
    // the caller starts its timing.
    for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    return book->GetCurrentPage();
}

void BM_MatchWaterProfile(benchmark::State& state) {
    Loaded loaded;
    SPanel* water = ShowPage(loaded.Open(), water_page::kPageTemplate);
    if (!water) {
        state.SkipWithError("no water page");
        return;
    }
    BData& recipe = water->GetWorkingCopy();
    // The targets are set on the page's working record before the loop, so the match has fixed
    // goals whatever the recipe held.
    recipe.SetDouble(RecipeField::TargetCa, 100);
    recipe.SetDouble(RecipeField::TargetSo4, 200);
    recipe.SetDouble(RecipeField::TargetCl, 60);
    // The braces make the lambda return a plain int, whatever type the constant has.
    SetModalRunner([](wxDialog&) { return int{SPanel::kOkId}; });
    for (auto _ : state) water_match::OnMatchWaterProfile(9736, water, &recipe);
    SetModalRunner(nullptr);
    state.SetLabel("dialog confirmed at once, 40 ingredients");
}
BENCHMARK(BM_MatchWaterProfile)->Unit(benchmark::kMillisecond);

void BM_MashPaneUpdate(benchmark::State& state) {
    Loaded loaded;
    SPanel* mash = ShowPage(loaded.Open(), mash_page::kPageTemplate);
    if (!mash) {
        state.SkipWithError("no mash page");
        return;
    }
    for (auto _ : state) MashPaneUpdate(mash, &mash->GetWorkingCopy(), RecipeField::MashSteps);
}
BENCHMARK(BM_MashPaneUpdate)->Unit(benchmark::kMicrosecond);
// An All Grain recipe of ten mash steps and fifteen boil additions on its brew-steps page, the
// watches at the middle of both schedules: one update regenerates both step lists.
void BM_BrewStepsPaneUpdate(benchmark::State& state) {
    Loaded loaded;
    BDb& db = loaded.doc->GetDb();
    BData recipe(&db, db.NewRecordById(RecipeField::TypeId));
    recipe.SetInt(RecipeField::Type, RecipeType::AllGrain);
    // Two ids are followed: the recipe's field leads to its mash record, and that record's field
    // to the table of steps. Both already exist in a new recipe.
    BData steps(&db, BData(&db, recipe.GetInt(RecipeField::Mash)).GetInt(MashField::Steps));
    for (int n = 0; n < 10; ++n) {
        BData step(&db, db.NewRecordById(MashStepField::TypeId));
        step.SetString(MashStepField::Name, wxString::Format("Rest %d", n + 1));
        step.SetDouble(MashStepField::StepTime, 6);
        steps.TableAppend(step.GetId());
    }
    BData ingredients(&db, recipe.GetInt(RecipeField::Ingredients));
    for (int n = 0; n < 15; ++n) {
        BData hop(&db, db.NewRecordById(HopsField::TypeId));
        hop.SetString(HopsField::Name, wxString::Format("Hop %d", n + 1));
        hop.SetDouble(HopsField::Amount, 0.5);
        hop.SetDouble(HopsField::Alpha, 8);
        hop.SetInt(HopsField::Use, HopUse::Boil);
        // The times run from 60 down to 4 in steps of 4. A seventeenth addition would get -4, so
        // the count cannot grow much without a smaller step.
        hop.SetDouble(HopsField::BoilTime, 60 - 4 * n);
        ingredients.TableAppend(hop.GetId());
    }
    // The result is dropped; the field is read for the recalculation it sets off, after all rows
    // are in and before the window takes the record.
    recipe.GetDouble(RecipeField::Recalc);
    auto* window = new SPanel(loaded.frame, wxID_ANY);
    window->SetData(&db, recipe.GetId(), recipe_window::kWindowTemplate);
    window->SetSize(loaded.frame->GetClientSize());
    auto* book = dynamic_cast<SBook*>(SPanel::FindControl(window, recipe_window::kBookId));
    if (!book || !book->SelectPageById(brew_steps::kTemplate)) {
        state.SkipWithError("no brew-steps page");
        return;
    }
    wxTheApp->ProcessIdle();
    SPanel* page = book->GetCurrentPage();
    BData& copy = page->GetWorkingCopy();
    // Ten steps of 6 minutes make 60, so 1800 seconds is halfway through the mash, and likewise
    // through a boil whose first addition is at 60.
    copy.SetInt(RecipeField::MashTimer, 1800);
    copy.SetInt(RecipeField::BoilTimer, 1800);
    for (auto _ : state) brew_steps::BrewStepsPaneUpdate(page, &copy, RecipeField::MashTimer);
    state.SetLabel("10 mash steps, 15 boil additions");
    // The window goes first because it was opened on this recipe's id.
    window->Destroy();
    recipe.Delete();
}
BENCHMARK(BM_BrewStepsPaneUpdate)->Unit(benchmark::kMicrosecond);

// 2,000 readings, one every ten minutes through a two-week profile, drawn over it.
void BM_ShowReadingsOnAgeGraph(benchmark::State& state) {
    Loaded loaded;
    BDb& db = loaded.doc->GetDb();
    BData recipe(&db, db.NewRecordById(RecipeField::TypeId));
    const int64_t brewMs = 1700000000000;
    recipe.SetDate(RecipeField::BrewDate, brewMs);
    BData age(&db, recipe.GetInt(RecipeField::AgeProfile));
    age.SetDouble(AgeField::PrimaryDays, 10);
    age.SetDouble(AgeField::AgeDays, 4);
    BData readings(&db, recipe.GetInt(RecipeField::Readings));
    for (int n = 0; n < 2000; ++n) {
        BData reading(&db, db.NewRecordById(AgeDataField::TypeId));
        // The last reading falls 1999 x 600,000 ms, about 13.9 days, after brewing, just inside
        // the 10 + 4 days of the profile. The 64-bit product matters beyond 3,579 readings, where
        // an int would overflow.
        reading.SetDate(AgeDataField::Date, brewMs + int64_t{n} * 600000);
        reading.SetDouble(AgeDataField::Gravity, 1.060 - n * 0.00002);
        reading.SetDouble(AgeDataField::Temperature, 66);
        reading.SetInt(AgeDataField::Kind, n % 3);
        readings.TableAppend(reading.GetId());
    }
    auto* graph = new SGraph(loaded.frame, wxID_ANY, wxDefaultPosition, wxSize(330, 210));
    for (auto _ : state) ShowReadingsOnAgeGraph(recipe, age, *graph);
    state.SetLabel("2,000 readings");
    graph->Destroy();
    recipe.Delete();
}
BENCHMARK(BM_ShowReadingsOnAgeGraph)->Unit(benchmark::kMicrosecond);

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
    // There is no undo here: each round picks row 0 again, so the recipe takes the same style
    // every time.
    for (auto _ : state) profile_choosers::OnChooseStyle(RecipeField::StyleName, design.page, design.Recipe());
    SetModalRunner(nullptr);
    state.SetLabel("2,000 styles in the library");
}
BENCHMARK(BM_ChooseStyle)->Unit(benchmark::kMillisecond)->Repetitions(9);

// A 4000 x 3000 photograph read, scaled to 100 x 75 and shown in the swatch's place.
void BM_LoadPicture(benchmark::State& state) {
    Loaded loaded;
    DesignPage design(loaded.Open());
    const wxString path = DataFolder() + "photo.png";
    wxImage photo(4000, 3000);
    photo.SetRGB(wxRect(0, 0, 2000, 3000), 180, 120, 40);
    // The file is written once, outside the timing. SaveFile returns false when no PNG handler is
    // registered, which ends in the skip.
    if (!design.page || !photo.SaveFile(path, wxBITMAP_TYPE_PNG)) {
        state.SkipWithError("no design page or picture file");
        return;
    }
    // The hook holds path by reference, so it must be taken out before this function returns. The
    // hook found here is put back, not cleared.
    const QuestionHook previous = SetQuestionHook([&path](const Question&) { return Reply{4, path}; });
    for (auto _ : state) recipe_picture::OnLoadPicture(7864, design.page, design.Recipe());
    SetQuestionHook(previous);
    state.SetLabel("4000 x 3000 PNG");
}
BENCHMARK(BM_LoadPicture)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    // This prepares the library in the same folder that each Loaded opens later, including the
    // 2,000 styles BM_ChooseStyle picks from.
    return bench::RunLibraryBenchmarks(argc, argv, DataFolder(), [](BDb& db) {
        bench::FillFirstRecipe(db);
        bench::FillTable(db, StyleField::TypeId, 2000);
    });
}
