// The program is usable: started as it starts for a user, on the shipped resources and starter
// libraries, it shows its main window with the libraries, lets the user make a recipe through
// the window, saves it, and shows it again after a restart. Each start is a child process of
// this program on the same scratch folders; everything the user does goes through the windows'
// commands and controls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "support/ScratchFolder.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/app/usable/UsableChildProcess.h"
#include "tests/app/usable/UsableScript.h"

namespace {
using namespace usabletest;

constexpr const char* kRunVariable = "KW_USABLE_RUN";
constexpr int kRecipeType = 7372;
constexpr int kHopsType = 7403;
constexpr int kIngredientsGroup = 7405;
constexpr int kBackCommand = 7378;
constexpr int kNewRecipeCommand = 7442;
constexpr int kQuitCommand = 7467;
constexpr int kNameField = 7174;
constexpr const char* kShippedRecipeName = "Backyard Pale Ale";
constexpr int kBatchSizeField = 7195;
constexpr int kSaveButton = SView::kSave;
constexpr int kOkButton = SView::kOk;
const wxString kRecipeName = "First Usable Pale Ale";
constexpr double kBatchSize = 23;

bool IsRun(int number) {
    const char* run = std::getenv(kRunVariable);
    return run && std::atoi(run) == number;
}

// The hop names of the shipped starter library.
std::set<wxString> ShippedHopNames() {
    wxString resources;
    wxGetEnv("KW_RESOURCES_DIR", &resources);
    const std::string file = testsupport::ReadBytes(resources + "/Hops.kwmx");
    static const std::regex name("<name>([^<]*)</name>");
    std::set<wxString> names;
    for (auto it = std::sregex_iterator(file.begin(), file.end(), name); it != std::sregex_iterator(); ++it)
        names.insert(wxString::FromUTF8((*it)[1].str()));
    return names;
}

bool ShowsList(int type) {
    SView* view = ActiveView();
    return view && view->GetViewType() == type && view->GetListCtrl() && view->GetListCtrl()->IsShownOnScreen();
}

bool ShowsEditor() {
    SView* view = ActiveView();
    return view && view->GetForm() && FindShown<wxTextCtrl>(view, kNameField);
}

// The first number of a control's text ("23.0 L" reads 23).
double LeadingNumber(const wxString& text) {
    double value = -1;
    wxString digits;
    for (wxUniChar c : text) {
        if (wxIsdigit(c) || c == '.' || c == ',')
            digits += c == ',' ? wxUniChar('.') : c;
        else if (!digits.empty())
            break;
    }
    digits.ToCDouble(&value);
    return value;
}

// The program's real start (the application object's OnInit, then its event loop); the script
// runs once the main frame's first idle has shown it, and the exit runs after the loop, as the
// toolkit runs them. A script that stops early still leaves the program closed.
void RunProgram(const std::function<void()>& script) {
    KWApp& app = *GetKWApp();
    ASSERT_TRUE(app.CallOnInit());
    bool started = false;
    auto onIdle = [&](wxIdleEvent& event) {
        event.Skip();
        if (started) return;
        if (KWFrame* frame = MainFrame(); !frame || !frame->IsShown()) {
            event.RequestMore();
            return;
        }
        started = true;
        app.CallAfter([&] {
            script();
            if (KWFrame* frame = MainFrame()) frame->Destroy();
        });
    };
    app.Bind(wxEVT_IDLE, onIdle);
    app.OnRun();
    app.Unbind(wxEVT_IDLE, onIdle);
    app.OnExit();
    EXPECT_TRUE(started) << "the main frame never showed";
}

// Run 1: the first start on empty folders.
TEST(UsableRun, MakesARecipeInTheWindow) {
    if (!IsRun(1)) GTEST_SKIP() << "a step of FirstUsableBuild";
    testsupport::Answers().Queue(QuestionKind::Html, 4);  // the welcome notice of the first start
    RunProgram([] {
        KWFrame* frame = MainFrame();
        EXPECT_TRUE(frame->GetFolderTree() && frame->GetFolderTree()->IsShownOnScreen()) << "folder tree";
        EXPECT_TRUE(frame->GetCommandTree() && frame->GetCommandTree()->IsShownOnScreen()) << "command tree";
        EXPECT_TRUE(frame->GetRibbonPanel() && frame->GetRibbonPanel()->IsShownOnScreen()) << "ribbon";
        EXPECT_TRUE(frame->GetRibbonNotebook() && frame->GetRibbonNotebook()->IsShownOnScreen()) << "ribbon tabs";
        ASSERT_TRUE(ShowsList(kRecipeType)) << "the recipe list tab";

        ASSERT_TRUE(ClickCommandTreeItem(kIngredientsGroup, kHopsType));
        ASSERT_TRUE(WaitFor([] { return ShowsList(kHopsType); })) << "the Hops list did not open";
        SListCtrl* hops = ActiveView()->GetListCtrl();
        const std::set<wxString> shipped = ShippedHopNames();
        ASSERT_FALSE(shipped.empty());
        EXPECT_EQ(hops->GetItemCount(), static_cast<int>(shipped.size()));
        for (const wxString& name : shipped) EXPECT_GE(FindRow(hops, name), 0) << name;

        // Back to the recipe list: the Back button when the list opened over it, else its tab.
        if (SViewList* list = frame->GetCurrentViewList(); list && list->CanGoBack())
            ASSERT_TRUE(PressButton(frame, kBackCommand));
        else
            frame->GetNotebook()->GetKit()->SetSelection(0);
        ASSERT_TRUE(WaitFor([] { return ShowsList(kRecipeType); })) << "the recipe list did not come back";
        const int recipesBefore = ActiveView()->GetListCtrl()->GetItemCount();

        // A shipped recipe looked at and closed untouched: there is nothing to save, so nothing is
        // asked, though showing it worked out figures it keeps.
        const size_t asked = testsupport::Answers().Asked().size();
        SListCtrl* recipeList = ActiveView()->GetListCtrl();
        const long shippedRow = FindRow(recipeList, kShippedRecipeName);
        ASSERT_GE(shippedRow, 0) << kShippedRecipeName;
        DoubleClickRow(recipeList, shippedRow);
        ASSERT_TRUE(WaitFor(ShowsEditor)) << "the shipped recipe did not open";
        CloseWithCloseBox(ActiveView());
        ASSERT_TRUE(WaitFor([] { return ShowsList(kRecipeType); })) << "the shipped recipe's editor did not close";
        EXPECT_EQ(testsupport::Answers().Asked().size(), asked);

        ASSERT_TRUE(IsCommandEnabled(kNewRecipeCommand));
        ASSERT_TRUE(SendMenuCommand(kNewRecipeCommand));
        ASSERT_TRUE(WaitFor(ShowsEditor)) << "no recipe editor opened";
        SView* editor = ActiveView();
        ASSERT_TRUE(TypeInto(editor, kNameField, kRecipeName));
        ASSERT_TRUE(TypeInto(editor, kBatchSizeField, "23")) << "no batch size control";
        ASSERT_TRUE(PressButton(editor, kSaveButton));
        ASSERT_TRUE(WaitFor([] { return ShowsEditor() && FindShown<SButton>(ActiveView(), kOkButton); }));
        ASSERT_TRUE(PressButton(ActiveView(), kOkButton));
        ASSERT_TRUE(WaitFor([] { return ShowsList(kRecipeType); })) << "the editor did not close";
        SListCtrl* recipes = ActiveView()->GetListCtrl();
        EXPECT_EQ(recipes->GetItemCount(), recipesBefore + 1);
        EXPECT_GE(FindRow(recipes, kRecipeName), 0);

        ASSERT_TRUE(SendAcceleratorCommand(kQuitCommand));
        EXPECT_TRUE(WaitFor([] { return MainFrame() == nullptr; }, 10)) << "7467 did not close the program";
    });
}

// Run 2: a restart on the folders run 1 left.
TEST(UsableRun, FindsTheRecipeAfterTheRestart) {
    if (!IsRun(2)) GTEST_SKIP() << "a step of FirstUsableBuild";
    RunProgram([] {
        ASSERT_TRUE(ShowsList(kRecipeType));
        SListCtrl* recipes = ActiveView()->GetListCtrl();
        const long row = FindRow(recipes, kRecipeName);
        ASSERT_GE(row, 0) << "the recipe is not in the recipe list";
        DoubleClickRow(recipes, row);
        ASSERT_TRUE(WaitFor(ShowsEditor)) << "the recipe did not open";
        SView* editor = ActiveView();
        EXPECT_EQ(TextOf(editor, kNameField), kRecipeName);
        EXPECT_DOUBLE_EQ(LeadingNumber(TextOf(editor, kBatchSizeField)), kBatchSize) << TextOf(editor, kBatchSizeField);

        // Looked at and closed untouched: there is nothing to save, so nothing is asked.
        CloseWithCloseBox(editor);
        ASSERT_TRUE(WaitFor([] { return !ShowsEditor(); })) << "the editor did not close";

        // The libraries loaded without a word to the user.
        EXPECT_TRUE(testsupport::Answers().Asked().empty()) << testsupport::Answers().Asked().front().message;
        EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::Failures().errors.front();
        EXPECT_TRUE(testsupport::Failures().assertions.empty()) << testsupport::Failures().assertions.front();
        ASSERT_TRUE(SendAcceleratorCommand(kQuitCommand));
        EXPECT_TRUE(WaitFor([] { return MainFrame() == nullptr; }, 10)) << "7467 did not close the program";
    });
}

// Both runs, one after the other, on one scratch home.
TEST(FirstUsableBuild, ARecipeMadeInTheWindowIsThereAfterARestart) {
    if (std::getenv(kRunVariable)) GTEST_SKIP() << "inside a run";
    testsupport::ScratchFolder home("kwusable");
    for (const char* folder : {"appdata", "Documents", "tmp"}) wxFileName::Mkdir(home / folder, 0700, wxPATH_MKDIR_FULL);
    const std::map<std::string, std::string> folders = {
        {"HOME", home.Path().ToStdString()},
        {"KW_APPDATA_DIR", (home / "appdata").ToStdString()},
        {"KW_DOCUMENTS_DIR", (home / "Documents").ToStdString()},
        {"KW_TEMP_DIR", (home / "tmp").ToStdString()},
    };
    struct Run {
        const char* number;
        const char* test;
    };
    for (const Run& run : {Run{"1", "UsableRun.MakesARecipeInTheWindow"}, Run{"2", "UsableRun.FindsTheRecipeAfterTheRestart"}}) {
        std::map<std::string, std::string> env = folders;
        env[kRunVariable] = run.number;
        const ChildResult result = RunSelf({std::string("--gtest_filter=") + run.test}, env,
                                           (home / wxString("run") + run.number + ".txt").ToStdString(),
                                           std::chrono::seconds(300));
        ASSERT_TRUE(result.finished) << "run " << run.number << ":\n" << result.output;
        ASSERT_EQ(result.status, 0) << "run " << run.number << ":\n" << result.output;
        ASSERT_NE(result.output.find(std::string("[       OK ] ") + run.test), std::string::npos)
            << "run " << run.number << " did not pass its steps:\n" << result.output;
    }
}
}  // namespace
