// The program is usable: started as it starts for a user, on the shipped resources and starter
// libraries, it shows its main window with the libraries, lets the user make a recipe through
// the window, saves it, and shows it again after a restart. Each start is a child process of
// this program on the same scratch folders; everything the user does goes through the windows'
// commands and controls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/KWOptions.h"
#include "app/KWOptionsPairs.h"
#include "cloud/CloudClient.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/ModalRunner.h"
#include "documents/CloudFields.h"
#include "documents/KWDocument.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"
#include "support/loopback/CloudService.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/app/usable/UsableBlondeAle.h"
#include "tests/app/usable/UsableChildProcess.h"
#include "tests/app/usable/UsableCloud.h"
#include "tests/app/usable/UsableEditorPages.h"
#include "tests/app/usable/UsableScript.h"
#include "tests/cloud/CloudStandIn.h"

namespace first_usable_build_test {
using namespace usabletest;

constexpr const char* kRunVariable = "KW_USABLE_RUN";
constexpr int kRecipeType = 7372;
constexpr int kHopsType = 7403;
constexpr int kIngredientsGroup = 7405;
constexpr int kBackCommand = 7378;
constexpr int kNewRecipeCommand = 7442;
constexpr int kQuitCommand = 7467;
constexpr int kNameField = 7174;
constexpr int kAskCloseQuestionOption = 8025;
constexpr int kBatchSizeField = 7195;
constexpr int kEfficiencyField = 7196;
constexpr int kSaveButton = SView::kSave;
constexpr int kOkButton = SView::kOk;
const wxString kRecipeName = "First Usable Pale Ale";
constexpr double kBatchSize = 23;
constexpr int kVolumeConverter = 7412;
constexpr int kGallonsField = 6911;
constexpr int kFluidOuncesField = 6906;
constexpr int kConnectCommand = 8774;
constexpr int kCloudListCommand = 8717;
constexpr int kListsGroup = 9852;
constexpr int kCloudSearchList = 8903;
constexpr int kCopyToFolderCommand = 9589;
constexpr int kShareCommand = 8773;
constexpr int kCopyFoundToFolderCommand = 8955;
constexpr int kSearchTerm = 8905;
constexpr int kSearchButton = 8919;
constexpr int kSearchPane = 8904;
constexpr int kPublic = 2;

bool IsRun(int number) {
    const char* run = std::getenv(kRunVariable);
    return run && std::atoi(run) == number;
}

// The names a file of the shipped starter library gives in that tag.
std::set<wxString> ShippedNames(const char* file, const std::string& tag) {
    wxString resources;
    wxGetEnv("KW_RESOURCES_DIR", &resources);
    const std::string text = testsupport::ReadBytes(resources + "/" + file);
    const std::regex name("<" + tag + ">([^<]*)</" + tag + ">");
    std::set<wxString> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it)
        names.insert(wxString::FromUTF8((*it)[1].str()));
    return names;
}

std::set<wxString> ShippedHopNames() { return ShippedNames("Hops.kwmx", "name"); }
std::set<wxString> ShippedRecipeNames() { return ShippedNames("Recipe.kwmx", "F_R_NAME"); }

KWDocument* Document() { return GetKWApp()->GetDocument(); }

// The recipe of that name in the library's recipe folder; 0 when there is none.
int RecipeNamed(const wxString& name) {
    BDb& db = Document()->GetDb();
    const BData recipes(&db, db.GetTable(kRecipeType));
    for (int item : recipes.TableItems())
        if (BData(&db, item).GetName() == name) return item;
    return 0;
}

// The table files of the library, with their bytes: every change stored is logged in them at once.
std::map<wxString, std::string> TableFiles() {
    wxArrayString paths;
    wxDir::GetAllFiles(Document()->GetDataFolder(), &paths, "*.kwmx", wxDIR_FILES);
    std::map<wxString, std::string> files;
    for (const wxString& path : paths) files[path] = testsupport::ReadBytes(path);
    return files;
}

// Where the dispatcher places an editor.
enum class Placement { SameTab, NewTab, OwnWindow };

// A way of opening a record: the open command as a list sends it (the modifier held picks the
// place), or the row menu's 7871, which opens it in a new tab.
struct OpeningPath {
    const char* name;
    int command;
    int modifier;
    Placement placement;
};

constexpr OpeningPath kOpeningPaths[] = {
    {"5030, same tab", 5030, 0, Placement::SameTab},
    {"5030 with Command, new tab", 5030, ModifierCommand, Placement::NewTab},
    {"5030 with Shift, own window", 5030, ModifierShift, Placement::OwnWindow},
    {"7871, new tab", 7871, 0, Placement::NewTab},
};

// The command as the list fills it for one of its records, sent straight to the dispatcher: no
// row is selected, so no preview has shown the recipe first.
bool SendOpen(SView* list, const OpeningPath& path, int record) {
    auto cmd = std::make_unique<BCommand>();
    list->FillCommand(cmd.get());
    cmd->commandId = path.command;
    cmd->modifier = path.modifier;
    cmd->currentItem = record;
    cmd->selectionCount = 1;
    if (!Document()->ProcessCommand(cmd.get())) return false;
    cmd.release();
    return true;
}

SView* EditorOf(int record) { return Document()->FindView(kRecipeType, record, 0x08); }

size_t TabCount() { return MainFrame()->GetNotebook()->GetKit()->GetPageCount(); }

// Opens the recipe by the path; the editor, placed where the path says, else null.
SView* OpenRecipe(SView* list, const OpeningPath& path, int recipe) {
    const size_t tabs = TabCount();
    EXPECT_TRUE(SendOpen(list, path, recipe));
    if (!WaitFor([recipe] { return EditorOf(recipe) && EditorOf(recipe)->IsShownOnScreen(); })) return nullptr;
    SView* editor = EditorOf(recipe);
    EXPECT_EQ(wxGetTopLevelParent(editor) != MainFrame(), path.placement == Placement::OwnWindow);
    EXPECT_EQ(TabCount(), path.placement == Placement::NewTab ? tabs + 1 : tabs);
    return editor;
}

bool ShowsList(int type) {
    SView* view = ActiveView();
    return view && view->GetViewType() == type && view->GetListCtrl() && view->GetListCtrl()->IsShownOnScreen();
}

bool ShowsEditor() {
    SView* view = ActiveView();
    return view && view->GetForm() && FindShown<wxTextCtrl>(view, kNameField);
}

bool ShowsVolumeConverter() {
    SView* view = ActiveView();
    return view && view->GetViewType() == kVolumeConverter && FindShown<wxTextCtrl>(view, kGallonsField);
}

// The converter as its menu item opens it.
bool OpenVolumeConverter() {
    return IsCommandEnabled(kVolumeConverter) && SendMenuCommand(kVolumeConverter) && WaitFor(ShowsVolumeConverter);
}

// Whether closing an edited record asks first, as the options dialog sets it.
void SetCloseQuestionAsked(bool ask) {
    Corekit::GetOptions().SetInt(kAskCloseQuestionOption, ask ? 1 : 0);
    SView::SetCloseQuestion(SView::GetCloseQuestion(), ask);
}

// Opens each recipe each way the dispatcher opens it, then by a double click on its row, and
// closes it untouched with its close box.
void LookAtEveryShippedRecipe(SView* list, const std::set<wxString>& names) {
    for (const OpeningPath& path : kOpeningPaths) {
        for (const wxString& name : names) {
            SCOPED_TRACE(testing::Message() << name << " opened by " << path.name);
            const int recipe = RecipeNamed(name);
            ASSERT_NE(recipe, 0);
            SView* editor = OpenRecipe(list, path, recipe);
            ASSERT_NE(editor, nullptr) << "the recipe did not open";
            CloseWithCloseBox(editor);
            ASSERT_TRUE(WaitFor([recipe] { return !EditorOf(recipe); })) << "the editor did not close";
        }
    }
    for (const wxString& name : names) {
        SCOPED_TRACE(testing::Message() << name << " opened by a double click");
        MainFrame()->GetNotebook()->GetKit()->SetSelection(0);
        ASSERT_TRUE(WaitFor([] { return ShowsList(kRecipeType); }));
        const long row = FindRow(ActiveView()->GetListCtrl(), name);
        ASSERT_GE(row, 0);
        DoubleClickRow(ActiveView()->GetListCtrl(), row);
        ASSERT_TRUE(WaitFor(ShowsEditor)) << "the recipe did not open";
        CloseWithCloseBox(ActiveView());
        ASSERT_TRUE(WaitFor([] { return ShowsList(kRecipeType); })) << "the editor did not close";
    }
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

        // Every shipped recipe looked at and closed untouched, opened each way the dispatcher
        // opens it, then by a double click: showing it works out figures it keeps (its hops'
        // IBU and share among them), yet there is nothing to save, so nothing is asked and
        // nothing is stored, whether closing an edited record asks or not. A value typed is a
        // change: asked about (No keeps the recipe as stored), else stored.
        SView* recipeList = ActiveView();
        const std::set<wxString> shippedRecipes = ShippedRecipeNames();
        ASSERT_FALSE(shippedRecipes.empty());
        const bool askedBefore = SView::GetCloseQuestionAsked();
        for (const bool ask : {true, false}) {
            SCOPED_TRACE(ask ? "closing an edited record asks" : "closing an edited record stores it");
            SetCloseQuestionAsked(ask);
            const std::map<wxString, std::string> storedFiles = TableFiles();
            const size_t asked = testsupport::Answers().Asked().size();
            LookAtEveryShippedRecipe(recipeList, shippedRecipes);
            EXPECT_EQ(testsupport::Answers().Asked().size(), asked);
            EXPECT_TRUE(TableFiles() == storedFiles) << "a recipe only looked at was stored";

            size_t questions = asked;
            for (const wxString& name : shippedRecipes) {
                SCOPED_TRACE(testing::Message() << name << " with a batch size typed");
                const int recipe = RecipeNamed(name);
                SView* editor = OpenRecipe(recipeList, kOpeningPaths[0], recipe);
                ASSERT_NE(editor, nullptr) << "the recipe did not open";
                ASSERT_TRUE(TypeInto(editor, kBatchSizeField, "17"));
                if (ask) testsupport::Answers().Press(MessageBoxStyle::No);
                CloseWithCloseBox(editor);
                ASSERT_TRUE(WaitFor([recipe] { return !EditorOf(recipe); })) << "the editor did not close";
                if (ask) ++questions;
                ASSERT_EQ(testsupport::Answers().Asked().size(), questions);
                if (ask) EXPECT_EQ(testsupport::Answers().Asked().back().message, SView::GetCloseQuestion());
            }
            EXPECT_EQ(TableFiles() == storedFiles, ask) << "a typed batch size is stored only when not asked";
        }
        SetCloseQuestionAsked(askedBefore);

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

        // The published blonde ale, built through the add buttons and the picker from the
        // fixture library: each add moves the figures it affects.
        AddFixtureLibrary(Document()->GetDb());
        ASSERT_TRUE(SendMenuCommand(kNewRecipeCommand));
        ASSERT_TRUE(WaitFor(ShowsEditor)) << "no recipe editor opened";
        SView* ale = ActiveView();
        ASSERT_TRUE(TypeInto(ale, kNameField, kBlondeAle));
        ASSERT_TRUE(TypeInto(ale, kBatchSizeField, "5.5"));
        ASSERT_TRUE(TypeInto(ale, kEfficiencyField, "70"));
        SPanel* design = DesignPageOf(ale);
        ASSERT_NE(design, nullptr);
        BData& working = design->GetWorkingCopy();
        for (const FixtureGrain& grain : kGrains) {
            SCOPED_TRACE(grain.name);
            const Figures before = FiguresOf(working);
            ASSERT_NE(AddThroughPicker(design, kAddGrain, grain.name), 0);
            TypeAmountInRow(design, wxString::FromCDouble(grain.pounds));
            const Figures after = FiguresOf(working);
            EXPECT_NE(after.og, before.og);
            EXPECT_NE(after.color, before.color);
            EXPECT_NE(after.abv, before.abv);
        }
        SaveEditorPicture(ale, "blonde-ale-grains");
        for (const FixtureHop& hop : kHops) {
            SCOPED_TRACE(testing::Message() << hop.name << " at " << hop.minutes);
            const double before = FiguresOf(working).ibu;
            ASSERT_NE(AddThroughPicker(design, kAddHops, hop.name), 0);
            TypeAmountInRow(design, "0.25");
            ASSERT_TRUE(TypeHopTime(design, hop.minutes));
            EXPECT_NE(FiguresOf(working).ibu, before);
        }
        ASSERT_NE(AddThroughPicker(design, kAddYeast, kYeast), 0);
        SaveEditorPicture(ale, "blonde-ale-hops");
        ExpectPublishedFigures(working);
        const int ingredients = BData(working.GetDb(), working.GetInt(RecipeField::Ingredients)).TableSize();
        ASSERT_NE(AddThroughPicker(design, kAddHops, "Fixture Hop 7.8"), 0);
        EXPECT_EQ(BData(working.GetDb(), working.GetInt(RecipeField::Ingredients)).TableSize(), ingredients + 1);
        ASSERT_TRUE(PressButton(design, kUndo));
        EXPECT_EQ(BData(working.GetDb(), working.GetInt(RecipeField::Ingredients)).TableSize(), ingredients);

        // Every other page of the editor, chosen by its ribbon button and used as a brewer uses it.
        UseEveryPage(ale);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(PressButton(ale, kSaveButton));
        ASSERT_TRUE(WaitFor([] { return ShowsEditor() && FindShown<SButton>(ActiveView(), kOkButton); }));
        ASSERT_TRUE(PressButton(ActiveView(), kOkButton));
        ASSERT_TRUE(WaitFor([] { return ShowsList(kRecipeType); })) << "the editor did not close";

        // The volume converter from its menu: five gallons typed, kept when its view closes.
        ASSERT_TRUE(OpenVolumeConverter()) << "the volume converter did not open";
        ASSERT_TRUE(TypeInto(ActiveView(), kGallonsField, "5"));
        EXPECT_DOUBLE_EQ(LeadingNumber(TextOf(ActiveView(), kFluidOuncesField)), 640);
        CloseWithCloseBox(ActiveView());
        ASSERT_TRUE(WaitFor([] { return !ShowsVolumeConverter(); })) << "the converter did not close";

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

        // The blonde ale reads the same ingredients and figures.
        MainFrame()->GetNotebook()->GetKit()->SetSelection(0);
        ASSERT_TRUE(WaitFor([] { return ShowsList(kRecipeType); }));
        const long aleRow = FindRow(ActiveView()->GetListCtrl(), kBlondeAle);
        ASSERT_GE(aleRow, 0) << "the blonde ale is not in the recipe list";
        DoubleClickRow(ActiveView()->GetListCtrl(), aleRow);
        ASSERT_TRUE(WaitFor(ShowsEditor)) << "the blonde ale did not open";
        SView* ale = ActiveView();
        SPanel* design = DesignPageOf(ale);
        ASSERT_NE(design, nullptr);
        BData& working = design->GetWorkingCopy();
        std::multiset<wxString> names;
        for (int handle : BData(working.GetDb(), working.GetInt(RecipeField::Ingredients)).TableItems())
            names.insert(BData(working.GetDb(), handle).GetName());
        std::multiset<wxString> expected{kYeast};
        for (const FixtureGrain& grain : kGrains) expected.insert(grain.name);
        for (const FixtureHop& hop : kHops) expected.insert(hop.name);
        // The water added on its page, with its two salts as agents.
        for (const wxString& name : {wxString(kSaltedWater), ResourceValue(kGypsumName), ResourceValue(kCalciumChlorideName)})
            expected.insert(name);
        EXPECT_EQ(names, expected);
        ExpectPublishedFigures(working);
        SaveEditorPicture(ale, "blonde-ale-reopened");
        FindOnEveryPage(ale);
        CloseWithCloseBox(ale);
        ASSERT_TRUE(WaitFor([] { return !ShowsEditor(); })) << "the blonde ale did not close";

        // The converter shows what run 1 typed.
        ASSERT_TRUE(OpenVolumeConverter()) << "the volume converter did not open";
        EXPECT_DOUBLE_EQ(LeadingNumber(TextOf(ActiveView(), kGallonsField)), 5);
        EXPECT_DOUBLE_EQ(LeadingNumber(TextOf(ActiveView(), kFluidOuncesField)), 640);
        CloseWithCloseBox(ActiveView());
        ASSERT_TRUE(WaitFor([] { return !ShowsVolumeConverter(); })) << "the converter did not close";

        // The libraries loaded without a word to the user.
        EXPECT_TRUE(testsupport::Answers().Asked().empty()) << testsupport::Answers().Asked().front().message;
        EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::Failures().errors.front();
        EXPECT_TRUE(testsupport::Failures().assertions.empty()) << testsupport::Failures().assertions.front();
        ASSERT_TRUE(SendAcceleratorCommand(kQuitCommand));
        EXPECT_TRUE(WaitFor([] { return MainFrame() == nullptr; }, 10)) << "7467 did not close the program";
    });
}

// Run 3: the options file points the program at the stand-in of the cloud service; the cloud
// commands are enabled, and a login through the real login page shows the account's quota.
TEST(UsableRun, LogsInToTheCloudService) {
    if (!IsRun(3)) GTEST_SKIP() << "a step of FirstUsableBuild";
    RunProgram([] {
        ASSERT_TRUE(IsCommandEnabled(kCloudListCommand)) << "the cloud commands are off";
        std::vector<wxString> titles;
        const ModalRunner before = SetModalRunner(LoginPageRunner(titles));
        // The Connect command as the Cloud view's list sends it (the view itself opens once the
        // cloud record types are registered).
        auto connect = std::make_unique<BCommand>();
        connect->commandId = kConnectCommand;
        connect->cloudFlag = true;
        connect->frame = MainFrame();
        connect->document = Document();
        connect->db = &Document()->GetDb();
        if (Document()->ProcessCommand(connect.get())) connect.release();
        EXPECT_EQ(titles, std::vector<wxString>{"Cloud Login"});
        EXPECT_TRUE(WaitFor([] { return Document()->GetCloud()->GetQuotaText().EndsWith("of 250 used"); }))
            << Document()->GetCloud()->GetQuotaText();
        // The login's reply shows the quota too: the lists' refresh may still be on its way, and a
        // quit would end it unsent.
        auto* client = dynamic_cast<CloudClient*>(Document()->GetCloud());
        ASSERT_NE(client, nullptr);
        EXPECT_TRUE(WaitFor([client] { return !client->HasOpenRequests(); })) << "the lists' refresh never ended";
        SetModalRunner(before);
        ASSERT_TRUE(SendAcceleratorCommand(kQuitCommand));
        EXPECT_TRUE(WaitFor([] { return MainFrame() == nullptr; }, 10)) << "7467 did not close the program";
    });
}

// The Cloud list's entry of that name; invalid when there is none.
BData CloudEntryNamed(const wxString& name) {
    BDb& db = Document()->GetDb();
    for (int item : BData(&db, db.GetTable(kCloudListCommand)).TableItems())
        if (BData entry(&db, item); entry.GetStringValue(CloudField::Name) == name) return entry;
    return BData(&db, 0);
}

int RecipesNamed(const wxString& name) {
    BDb& db = Document()->GetDb();
    int count = 0;
    for (int item : BData(&db, db.GetTable(kRecipeType)).TableItems()) count += BData(&db, item).GetName() == name;
    return count;
}

// The list of that type shown, through its item of the command tree.
bool OpenListFromTree(int type) {
    return ClickCommandTreeItem(kListsGroup, type) && WaitFor([type] { return ShowsList(type); });
}

bool ShowsRow(int type, const wxString& name) {
    return ShowsList(type) && FindRow(ActiveView()->GetListCtrl(), name) >= 0;
}

// The shown list's row of that name clicked; false when it has none.
bool ClickRowNamed(const wxString& name) {
    SListCtrl* list = ActiveView()->GetListCtrl();
    const long row = FindRow(list, name);
    if (row < 0) return false;
    ClickRow(list, row);
    return true;
}

// The ribbon's button of the command pressed once the ribbon shows it enabled for the selection.
bool PressRibbonButton(int command) {
    WaitFor([command] {
        SButton* button = FindShown<SButton>(MainFrame(), command);
        return button && button->IsEnabled();
    }, 10);
    return PressButton(MainFrame(), command);
}

wxString CloudPicture(const char* step) { return wxGetCwd() + "/screenshots/usable/cloud-" + step + ".png"; }

void SaveFramePicture(const char* step) {
    EXPECT_TRUE(testsupport::SaveScreenshot(MainFrame(), CloudPicture(step))) << step;
}

SPanel* SearchPaneIn(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        if (auto* pane = dynamic_cast<SPanel*>(child); pane && pane->GetTemplateId() == kSearchPane) return pane;
        if (SPanel* inner = SearchPaneIn(child)) return inner;
    }
    return nullptr;
}

// Run 4: the options point the program at a stand-in of the whole service. The user opens the
// Cloud list and logs in, copies run 1's recipe into the Cloud (the upload), shares it publicly,
// finds it with the search pane and copies it from the results into the recipe folder.
TEST(UsableRun, SharesAndFindsARecipeThroughTheCloud) {
    if (!IsRun(4)) GTEST_SKIP() << "a step of FirstUsableBuild";
    RunProgram([] {
        // Opening the Cloud list without a password asks for one on the login page.
        std::vector<wxString> titles;
        {
            testsupport::ScriptedRunner login(LoginPageRunner(titles));
            ASSERT_TRUE(OpenListFromTree(kCloudListCommand)) << "the Cloud list did not open";
            ASSERT_TRUE(WaitFor([] { return Document()->GetCloud()->GetQuotaText().EndsWith("of 250 used"); }))
                << Document()->GetCloud()->GetQuotaText();
        }
        EXPECT_EQ(titles, std::vector<wxString>{"Cloud Login"});

        // The upload: the recipe copied to the chooser's cloud branch.
        ASSERT_TRUE(OpenListFromTree(kRecipeType));
        ASSERT_TRUE(ClickRowNamed(kRecipeName));
        PlayNextModalDialog([](wxDialog& dialog) { return PickInFolderChooser(dialog, ChooserPick::CloudBranch); },
                            CloudPicture("1-chooser-cloud-branch"));
        ASSERT_TRUE(PressRibbonButton(kCopyToFolderCommand)) << "no Copy to Folder button";
        ASSERT_TRUE(OpenListFromTree(kCloudListCommand));
        ASSERT_TRUE(WaitFor([] { return ShowsRow(kCloudListCommand, kRecipeName); })) << "not in the Cloud list";
        ASSERT_TRUE(WaitFor([] { return CloudEntryNamed(kRecipeName).GetInt(CloudField::ServerId) > 0; }))
            << "the upload was not answered";
        SaveFramePicture("2-cloud-list-uploaded");

        // Shared with everyone through the share dialog; the reply brings the service's new time.
        const wxString uploadedAt = CloudEntryNamed(kRecipeName).GetStringValue(CloudField::ServerTime);
        ASSERT_TRUE(ClickRowNamed(kRecipeName));
        PlayNextModalDialog([](wxDialog& dialog) { return ChooseShareState(dialog, kPublic); },
                            CloudPicture("3-share-dialog-public"));
        ASSERT_TRUE(PressRibbonButton(kShareCommand)) << "no Share button";
        EXPECT_EQ(CloudEntryNamed(kRecipeName).GetInt(CloudField::Private), 0);
        ASSERT_TRUE(WaitFor([&uploadedAt] {
            return CloudEntryNamed(kRecipeName).GetStringValue(CloudField::ServerTime) != uploadedAt;
        })) << "the share was not answered";

        // Found by a word of its name in another letter case.
        ASSERT_TRUE(OpenListFromTree(kCloudSearchList)) << "the search list did not open";
        SPanel* pane = SearchPaneIn(ActiveView());
        ASSERT_NE(pane, nullptr) << "no search pane above the results";
        auto* term = dynamic_cast<wxTextEntry*>(SPanel::FindControl(pane, kSearchTerm));
        ASSERT_NE(term, nullptr);
        term->ChangeValue("usable pale");
        testsupport::Click(pane, kSearchButton);
        ASSERT_TRUE(WaitFor([] { return ShowsRow(kCloudSearchList, kRecipeName); })) << "the search found nothing";
        EXPECT_EQ(ActiveView()->GetListCtrl()->GetItemCount(), 1);
        SaveFramePicture("4-search-results");

        // Downloaded from the results into the recipe folder: a second recipe of that name.
        ASSERT_EQ(RecipesNamed(kRecipeName), 1);
        ASSERT_TRUE(ClickRowNamed(kRecipeName));
        PlayNextModalDialog([](wxDialog& dialog) { return PickInFolderChooser(dialog, ChooserPick::RecipeRoot); },
                            CloudPicture("5-chooser-recipe-folder"));
        ASSERT_TRUE(PressRibbonButton(kCopyFoundToFolderCommand)) << "no Copy to Folder button";
        ASSERT_TRUE(WaitFor([] { return RecipesNamed(kRecipeName) == 2; })) << "the download did not arrive";
        ASSERT_TRUE(OpenListFromTree(kRecipeType));
        int rows = 0;
        SListCtrl* recipes = ActiveView()->GetListCtrl();
        for (long row = 0; row < recipes->GetItemCount(); ++row) rows += recipes->GetItemText(row, 0) == kRecipeName;
        EXPECT_EQ(rows, 2) << "the downloaded recipe is not shown";
        // The selected recipe's report, not the one shown before it, is in the preview.
        EXPECT_TRUE(WaitFor([] { return PreviewShowsPageOf(kRecipeName); })) << "the preview shows another page";
        LetWebViewPaint();
        SaveFramePicture("6-recipe-list-downloaded");

        EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::Failures().errors.front();
        ASSERT_TRUE(SendAcceleratorCommand(kQuitCommand));
        EXPECT_TRUE(WaitFor([] { return MainFrame() == nullptr; }, 10)) << "7467 did not close the program";
    });
}

// The options file of the runs before points the program at the stand-in and trusts its
// authority; false when the file lacks the two address options.
bool PointOptionsAtStandIn(const wxString& optionsFile, const std::string& address, const std::string& caFile) {
    std::string text = testsupport::ReadBytes(optionsFile);
    const std::string before = text;
    for (const auto& [name, value] : {std::pair<std::string, std::string>{"cloud[_-]service[_-]address", address},
                                      {"cloud[_-]ca[_-]bundle", caFile}})
        text = std::regex_replace(text, std::regex("<(" + name + ")>[^<]*</\\1>", std::regex::icase),
                                  "<$1>" + value + "</$1>");
    if (text.find(address) == std::string::npos || text.find(caFile) == std::string::npos) return false;
    testsupport::WriteBytes(optionsFile, text);
    return true;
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

    // The cloud run, on the same home, against the stand-in this program serves meanwhile.
    testsupport::CloudStandIn standIn(home.Path(), {20, std::chrono::seconds(120)});
    standIn.account.Serve("/GetFolders.php", [](const auto&) { return testsupport::Reply{200, "Success\n"}; });
    standIn.account.Serve("/GetRecipes.php", [](const auto&) { return testsupport::Reply{200, "Success\n250\n"}; });
    ASSERT_TRUE(PointOptionsAtStandIn(home / "appdata/opts.xml", standIn.server.Url(""), (home / "ca.pem").ToStdString()))
        << testsupport::ReadBytes(home / "appdata/opts.xml");
    std::map<std::string, std::string> env = folders;
    env[kRunVariable] = "3";
    const char* test = "UsableRun.LogsInToTheCloudService";
    const ChildResult result = RunSelf({std::string("--gtest_filter=") + test}, env, (home / "run3.txt").ToStdString(),
                                       std::chrono::seconds(300));
    ASSERT_TRUE(result.finished) << "run 3:\n" << result.output;
    ASSERT_EQ(result.status, 0) << "run 3:\n" << result.output;
    ASSERT_NE(result.output.find(std::string("[       OK ] ") + test), std::string::npos)
        << "run 3 did not pass its steps:\n" << result.output;
    // The lists' refresh queued while the login was on its way logs in again, as requests do.
    EXPECT_FALSE(standIn.RequestsTo("/Login.php").empty());
    EXPECT_EQ(standIn.RequestsTo("/GetRecipes.php").size(), 1u);
    // The password typed into the login page is in no options file the exit wrote.
    wxArrayString optionFiles;
    wxDir::GetAllFiles(home / "appdata", &optionFiles, "opts*.xml", wxDIR_FILES);
    EXPECT_FALSE(optionFiles.empty());
    for (const wxString& file : optionFiles)
        EXPECT_EQ(testsupport::ReadBytes(file).find("s3cret"), std::string::npos) << file;
    standIn.server.Stop();

    // The cloud's own windows, against a stand-in of the whole service with its state.
    testsupport::CloudStandIn serviceStandIn(home.Path(), {200, std::chrono::seconds(240)});
    testsupport::CloudService service(serviceStandIn.server, serviceStandIn.account);
    ASSERT_TRUE(PointOptionsAtStandIn(home / "appdata/opts.xml", serviceStandIn.server.Url(""),
                                      (home / "ca.pem").ToStdString()));
    env[kRunVariable] = "4";
    const char* cloudTest = "UsableRun.SharesAndFindsARecipeThroughTheCloud";
    const ChildResult cloudRun = RunSelf({std::string("--gtest_filter=") + cloudTest}, env,
                                         (home / "run4.txt").ToStdString(), std::chrono::seconds(300));
    serviceStandIn.server.Stop();
    ASSERT_TRUE(cloudRun.finished) << "run 4:\n" << cloudRun.output;
    ASSERT_EQ(cloudRun.status, 0) << "run 4:\n" << cloudRun.output;
    ASSERT_NE(cloudRun.output.find(std::string("[       OK ] ") + cloudTest), std::string::npos)
        << "run 4 did not pass its steps:\n" << cloudRun.output;

    // The service got the recipe, its public share, the search and the download, in that order.
    const std::vector<int> ids = service.recipes.Ids();
    ASSERT_EQ(ids.size(), 1u);
    const int id = ids.front();
    EXPECT_EQ(service.recipes.Get(id).fields["name"], kRecipeName.ToStdString());
    EXPECT_NE(service.recipes.Get(id).kwmx.find(kRecipeName.ToStdString()), std::string::npos);
    EXPECT_EQ(service.shares.Shared(id), (std::pair<std::string, std::string>{"0", "0"}));
    std::vector<std::string> steps;
    for (const auto& request : serviceStandIn.server.Requests()) {
        const auto form = testsupport::DecodeForm(request.body);
        const auto field = [&form](const char* name) { return form.count(name) ? form.at(name) : std::string(); };
        if (request.path == "/AddRecipe.php") steps.push_back("upload");
        if (request.path == "/SetShare.php" && field("id") == std::to_string(id)) steps.push_back("share");
        if (request.path == "/DSearch.php" && field("term") == "usable pale") steps.push_back("search");
        if (request.path == "/DGetRecipe.php" && field("id") == std::to_string(id)) steps.push_back("download");
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"upload", "share", "search", "download"}));
}
}  // namespace
