// Opening a recipe of 40 ingredients in the running program, on the grown library (the starter
// library with 2,000 ingredients and 100 recipes): the program started in this process as it
// starts for a user, the recipe's row selected in the main window's recipe list (its preview
// shown, as after the user's first click), then measured: the open command the list sends for a
// double click, through the dispatcher, the view and its tab, the book, the design page with its
// ingredient list and figures, and the frame painted. Each run closes the view again with its
// close box, untimed, so the next one opens it afresh.
// Run by hand: xvfb-run -a build/bench/bench_app_open_recipe_bench --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <wx/init.h>
#include <wx/listctrl.h>
#include <wx/timer.h>

#include "app/KWApp.h"
#include "app/KWFrame.h"
#include "bench/gui/BenchLibrary.h"
#include "corekit/services/Folders.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentHelpers.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kRecipeType = 7372;
constexpr int kOpenedEditor = 0x08;

KWApp& App() { return *GetKWApp(); }
KWFrame* MainFrame() { return App().frames.empty() ? nullptr : App().frames.front(); }

void Settle() {
    for (int pass = 0; pass < 5; ++pass) {
        App().ProcessPendingEvents();
        App().ProcessIdle();
    }
}

bool StartProgram() {
    if (!App().OnInit()) return false;
    while (!MainFrame()->IsShown()) App().ProcessIdle();
    Settle();
    return true;
}

void CloseProgram(bool save) {
    if (KWFrame* frame = MainFrame()) frame->Destroy();
    Settle();
    App().saveFlag = save;
    App().OnExit();
    App().document.reset();
    App().lockFilePath.clear();
    App().saveFlag = true;
    App().SetTopWindow(nullptr);
}

// The data folder a user's earlier start settled, with the library grown and the first recipe
// filled to 40 ingredients.
bool PrepareDataFolder(const wxString& folder) {
    bench::UseDataFolder(folder);
    if (!StartProgram()) return false;
    CloseProgram(true);
    return bench::BuildLibrary(folder, bench::FillFirstRecipe);
}

// The recipe with the most ingredients: the one the library builder filled.
int FullestRecipe(BDb& db) {
    int fullest = 0;
    int most = -1;
    for (int item : BData(&db, db.GetTable(kRecipeType)).TableItems()) {
        const BData recipe(&db, item);
        if (recipe.IsTable()) continue;
        const int count = BData(&db, recipe.GetLink(RecipeField::Ingredients)).TableSize();
        if (count > most) most = count, fullest = item;
    }
    return fullest;
}

SView* OpenEditor(int recipe) { return App().GetDocument()->FindView(kRecipeType, recipe, kOpenedEditor); }

// The measured part: the command, the events it queued (the book's and pages' layouts) and one
// idle pass, as the event loop runs them before the user can go on, then the frame painted.
// One function, so that a profiler can be told to count it alone
// (valgrind --tool=callgrind --toggle-collect='*OpenAndPaint*').
[[gnu::noinline]] void OpenAndPaint(SPanelDb* pane, wxTimer& activation, wxWindow* frame) {
    wxTimerEvent fired(activation);
    pane->ProcessWindowEvent(fired);
    App().ProcessPendingEvents();
    App().ProcessIdle();
    frame->Update();
}

void BM_OpenRecipeThroughTheCommand(benchmark::State& state) {
    if (!StartProgram()) {
        state.SkipWithError("the program did not start");
        return;
    }
    KWFrame* frame = MainFrame();
    SView* recipes = frame->GetActiveView();
    SPanelDb* pane = recipes ? recipes->GetListPane() : nullptr;
    const int recipe = FullestRecipe(App().GetDocument()->GetDb());
    if (!pane || !pane->GetList()) {
        state.SkipWithError("no recipe list");
        CloseProgram(false);
        return;
    }
    // The pane's activation timer sends the open command when it fires; this is its event.
    wxTimer activation(pane, SPanelDb::kTimerId);
    for (auto _ : state) {
        state.PauseTiming();
        pane->GetList()->SelectRecord(recipe, true);
        Settle();
        state.ResumeTiming();
        OpenAndPaint(pane, activation, frame);
        state.PauseTiming();
        SView* editor = OpenEditor(recipe);
        if (!editor || !editor->IsShownOnScreen()) {
            state.SkipWithError("the recipe did not open");
            break;
        }
        wxCommandEvent close(wxEVT_MENU, SView::kClose);
        close.SetEventObject(editor);
        editor->ProcessWindowEvent(close);
        Settle();
        if (OpenEditor(recipe)) {
            state.SkipWithError("the recipe did not close");
            break;
        }
        state.ResumeTiming();
    }
    state.SetLabel("40 ingredients, 2,000 in the library, 100 recipes");
    CloseProgram(false);
}
BENCHMARK(BM_OpenRecipeThroughTheCommand)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(9);
}  // namespace

int main(int argc, char** argv) {
    setenv("KW_RESOURCES_DIR", KW_SOURCE_RESOURCES, 1);
    wxApp::SetInstance(new KWApp);
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) return 1;
    // The welcome notice and any other question answer OK at once; no progress window opens.
    SetQuestionHook([](const Question&) { return Reply{4, {}}; });
    SetProgressDialogsShown(false);
    const wxString folder = bench::MakeTemporaryFolder("kwopenrecipebench");
    if (!PrepareDataFolder(folder)) {
        std::printf("the data folder could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
