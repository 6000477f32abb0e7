// List views: where the preview stands and how the sash positions are kept in the options the
// program starts with, the breadcrumb title of recipe folders and its clicks, and the preview
// following the list's selection at idle time.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/splitter.h>

#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/STitle.h"
#include "corekit/ui/SView.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/ShippedOptions.h"

namespace sview_list_pane_test {
// Opens SView lists over a small recipe database and checks them from outside: the options they
// read and write, the titles and paths they build, the commands a path click sends to the
// document, and the record the preview shows. List() builds a view, Idle() and UpdateWindowUI()
// let deferred work run, and DragSash() stands in for the mouse. Views and tests share one set of
// options, so a test writes them before it creates a view and reads them back after an action. A
// dragged sash is stored only after RestoreSashPosition() has run.
constexpr int kRecipe = 7372;
constexpr int kCloud = 8717;
// Holds the record id of the linked recipe, with 1 in kCloudHasLocal to mark the link. An entry
// left at the defaults of 0 has no local recipe.
constexpr int kCloudLocal = 8711;
constexpr int kCloudHasLocal = 8715;
constexpr int kName = 9401;
// Option fields. kSplit is 0 for no preview, 1 for below and 2 for beside; kBelow and kBeside keep
// one sash position for either direction, in thousandths of the splitter's height or width.
constexpr int kSplit = 7524, kBelow = 7528, kBeside = 7529;

// Keeps copies of the two values the tests compare, so nothing here depends on how long the
// command itself lives.
struct Sent {
    int commandId;
    int currentItem;
};

// Takes the place of the program's document: commands are noted in the order they arrive and
// reported as not handled, and saving writes nothing.
class RecordingDocument : public SDocument {
public:
    bool ProcessCommand(BCommand* cmd) override {
        sent.push_back({cmd->commandId, cmd->currentItem});
        return false;
    }
    bool SaveFile(BData&, const wxString&) override { return false; }
    std::vector<Sent> sent;
};

// Recipes (Pale, Stout) holding Stouts (Imperial (Porter)); a cloud entry type linking to a recipe.
class ListViewTest : public testsupport::ShippedOptionsTest {
protected:
    // The base fixture goes first. Both schemas must exist before tables and records of their
    // types are made, and a parent folder before its children, because Folder() and Recipe()
    // append to the parent at once.
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        auto* recipe = new BSchema(&m_db, kRecipe, "Recipe");
        recipe->AddString(kName, "name", 32, "");
        auto* cloud = new BSchema(&m_db, kCloud, "CloudEntry");
        cloud->AddString(kName, "name", 32, "");
        cloud->AddInt(kCloudLocal, "local", 0, 0);
        cloud->AddInt(kCloudHasLocal, "has_local", 0, 0);
        m_columns.AddColumn(kName, 20, 0, L"Name");
        m_recipes = BData(&m_db, m_db.NewTable(kRecipe, kRecipe, L"Recipes", true, 16));
        m_db.RegisterTable(m_recipes.GetId(), false);
        m_pale = Recipe("Pale", m_recipes);
        Recipe("Stout", m_recipes);
        m_stouts = Folder(L"Stouts", m_recipes.GetId());
        m_imperial = Folder(L"Imperial", m_stouts);
        Recipe("Porter", BData(&m_db, m_imperial));
        m_frame = new wxFrame(nullptr, wxID_ANY, "lists", wxDefaultPosition, wxSize(800, 600));
        m_frame->Show();
    }
    // wxWidgets puts off deleting a top-level window until idle time, so the idle rounds let the
    // frame and its views go while the database, columns and document they point to still exist.
    void TearDown() override {
        m_frame->Destroy();
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
        ShippedOptionsTest::TearDown();
    }
    // The folder is passed by value, but a BData is built from a database and an id, so appending
    // through the copy reaches the stored table. Returns the new record's id.
    int Recipe(const wxString& name, BData folder) {
        BData record(&m_db, m_db.NewRecordById(kRecipe));
        record.SetString(kName, name);
        folder.TableAppend(record.GetId());
        return record.GetId();
    }
    int Folder(const wchar_t* name, int parent) {
        const int folder = m_db.NewTable(kRecipe, kRecipe, name, true, 16);
        BData(&m_db, parent).TableAppend(folder);
        return folder;
    }
    // The file path and the size are set first, so the view has them when CreateList() builds the
    // list. With stored false the three option ids are passed as 0, which gives a view that is
    // tied to no options.
    SView* List(int folder, int itemType = kRecipe, const wxString& filePath = {}, bool stored = true) {
        auto* view = new SView(m_frame, wxID_ANY);
        m_document.AddWindow(view);
        view->filePath = filePath;
        view->SetSize(m_frame->GetClientSize());
        view->CreateList(&m_db, itemType, folder, &m_columns, stored ? kSplit : 0, nullptr, stored ? kBelow : 0,
                         stored ? kBeside : 0, 0);
        return view;
    }
    // Runs three rounds because handling one event can post another, which then gets its turn in a
    // later round.
    static void Idle() {
        for (int i = 0; i < 3; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
    }
    // Sends the splitter the event that ends a sash drag, carrying the wanted position in pixels.
    // The handlers run before ProcessWindowEvent() returns, so a test can read the options
    // straight away.
    static void DragSash(SView* view, int position) {
        wxSplitterEvent moved(wxEVT_SPLITTER_SASH_POS_CHANGED, view->splitter);
        moved.SetSashPosition(position);
        view->splitter->ProcessWindowEvent(moved);
    }
    static BData& Options() { return Corekit::GetOptions(); }

    // Declared first and therefore destroyed last, after m_recipes, which was built with a pointer
    // to it.
    BDb m_db;
    SListColumns m_columns;
    RecordingDocument m_document;
    BData m_recipes;
    int m_pale = 0, m_stouts = 0, m_imperial = 0;
    wxFrame* m_frame = nullptr;
};

TEST_F(ListViewTest, TheSplitOptionPlacesThePreviewAtTheStoredPerMille) {
    // The cases below mean something only if the options have these fields, so the test stops here
    // if one is absent.
    for (int id : {kSplit, kBelow, kBeside}) ASSERT_TRUE(Options().HasField(id)) << id;
    Options().SetInt(kBelow, 600);
    Options().SetInt(kBeside, 250);
    // The mode and perMille values matter only when shown is true; in the row for split 0 they are
    // fillers.
    struct Case {
        int split;
        bool shown;
        wxSplitMode mode;
        int perMille;
    };
    for (const Case& k : {Case{0, false, wxSPLIT_HORIZONTAL, 0}, Case{1, true, wxSPLIT_HORIZONTAL, 600},
                          Case{2, true, wxSPLIT_VERTICAL, 250}}) {
        // Set before List(), because a view takes its split from the options when it is created.
        Options().SetInt(kSplit, k.split);
        SView* view = List(m_recipes.GetId());
        view->RestoreSashPosition();
        Idle();
        EXPECT_EQ(view->splitter->IsSplit(), k.shown) << k.split;
        EXPECT_EQ(view->listPreview->IsShown(), k.shown) << k.split;
        if (k.shown) {
            EXPECT_EQ(view->splitter->GetSplitMode(), k.mode) << k.split;
            const wxSize size = view->splitter->GetClientSize();
            // A vertical split has its sash measured from the left, a horizontal one from the top.
            // With a client height of 560 and 600 per mille the sash belongs at 560 * 600 / 1000 =
            // 336, and two pixels either way are accepted.
            const int extent = k.mode == wxSPLIT_VERTICAL ? size.x : size.y;
            EXPECT_NEAR(view->splitter->GetSashPosition(), extent * k.perMille / 1000, 2) << k.split;
        }
        // The gravity and the minimum pane size are expected even when the preview is hidden, so
        // they are already right when it is shown later.
        EXPECT_EQ(view->splitter->GetSashGravity(), 0.5);
        EXPECT_EQ(view->splitter->GetMinimumPaneSize(), 100);
        EXPECT_EQ(Options().GetInt(kSplit), k.split) << "creating the view keeps the stored split";
        view->Destroy();
    }
}

TEST_F(ListViewTest, ASashIsStoredOnlyOnceRestoredAndNeverFromATinySplitter) {
    Options().SetInt(kSplit, 1);
    Options().SetInt(kBelow, 600);
    SView* view = List(m_recipes.GetId());
    const int height = view->splitter->GetClientSize().y;
    // A quarter of the height would be about 250 per mille, far from the stored 600, so a write
    // that came too early would show.
    DragSash(view, height / 4);
    EXPECT_EQ(Options().GetInt(kBelow), 600) << "dragged before the stored position was restored";
    view->RestoreSashPosition();
    DragSash(view, height / 4);
    // Whole-number division in the same order as the stored value: a height of 502 gives 125
    // pixels, and 125 * 1000 / 502 is 249, not 250.
    EXPECT_EQ(Options().GetInt(kBelow), height / 4 * 1000 / height);

    // Hiding the preview writes 0 to kSplit at once. SetSplitMode(true) then brings it back beside
    // the list and writes 2, without a separate call to show it.
    view->SetPreviewShown(false);
    EXPECT_EQ(Options().GetInt(kSplit), 0);
    view->SetSplitMode(true);
    EXPECT_EQ(Options().GetInt(kSplit), 2);
    const int width = view->splitter->GetClientSize().x;
    // The drag now goes to kBeside, since the split is vertical. With a width of 784 the sash is
    // at 392, and 392 * 1000 / 784 is 500.
    DragSash(view, width / 2);
    EXPECT_EQ(Options().GetInt(kBeside), 500);

    const int stored = Options().GetInt(kBeside);
    view->splitter->SetSize(10, 300);
    DragSash(view, 5);
    EXPECT_EQ(Options().GetInt(kBeside), stored) << "a splitter under 12 pixels";

    // A view without stored options writes none.
    Options().SetInt(kSplit, 1);
    const int below = Options().GetInt(kBelow);
    SView* plain = List(m_recipes.GetId(), kRecipe, {}, false);
    // kSplit is 1 at this point, so an unsplit view shows that the option was not read.
    EXPECT_FALSE(plain->splitter->IsSplit());
    plain->SetSplitMode(false);
    plain->RestoreSashPosition();
    DragSash(plain, 200);
    EXPECT_EQ(Options().GetInt(kSplit), 1);
    EXPECT_EQ(Options().GetInt(kBelow), below);
}

TEST_F(ListViewTest, TitlesNameTheFileTheTypeOrTheRecipeFoldersPath) {
    // The type's menu name serves as the title of the root list and as the first part of a
    // folder's path.
    const wxString recipes = ResourceMenuName(kRecipe);
    ASSERT_FALSE(recipes.empty());
    struct Case {
        const char* what;
        int folder;
        int type;
        wxString file;
        wxString title;
        // The root counts as a level of a folder's path, so Imperial inside Stouts has three. The
        // root list itself, a file and another type's list have no path and give 0.
        size_t levels;
    };
    const Case cases[] = {
        {"a user file", m_recipes.GetId(), kRecipe, "/somewhere/brews.kwx", "brews.kwx", 0},
        {"the recipe root", m_recipes.GetId(), kRecipe, "", recipes, 0},
        {"another type's list", m_recipes.GetId(), 7403, "", ResourceMenuName(7403), 0},
        {"a folder two levels down", m_imperial, kRecipe, "", recipes + " > Stouts > Imperial", 3},
    };
    for (const Case& k : cases) {
        SView* view = List(k.folder, k.type, k.file);
        EXPECT_EQ(view->GetWindowTitle(), k.title) << k.what;
        // The title appears in two places, the view's own window title and the bar above the list,
        // and they must agree.
        EXPECT_EQ(view->GetListPane()->GetTitleBar()->GetTitle(), k.title) << k.what;
        EXPECT_EQ(view->folderPath.size(), k.levels) << k.what;
        EXPECT_EQ(view->GetPathNames().size(), k.levels) << k.what;
        view->Destroy();
    }
}

TEST_F(ListViewTest, ABreadcrumbClickOpensThatLevel) {
    SView* view = List(m_imperial);
    // The path runs from the root down to the open folder, so a click's index is also the index of
    // the folder id to open.
    ASSERT_EQ(view->folderPath, (std::vector<int>{m_recipes.GetId(), m_stouts, m_imperial}));
    view->OnPathClick(0);
    view->OnPathClick(1);
    view->OnPathClick(3);
    view->OnPathClick(-1);
    // An assertion that stops the test, because the lines after it index into sent. Indexes 3 and
    // -1 lie just outside the three levels.
    ASSERT_EQ(m_document.sent.size(), 2u) << "clicks outside the path do nothing";
    EXPECT_EQ(m_document.sent[0].commandId, 5030);
    EXPECT_EQ(m_document.sent[0].currentItem, m_recipes.GetId());
    EXPECT_EQ(m_document.sent[1].currentItem, m_stouts);

    // The cloud list's first level is no folder: it opens the cloud list.
    view->resourceId = kCloud;
    // Set by hand to get a path whose first level has no folder id. Level 0 must then send the
    // list's own command, while level 1 still opens a folder with 5030.
    view->folderPath = {0, m_stouts};
    view->OnPathClick(0);
    view->OnPathClick(1);
    EXPECT_EQ(m_document.sent[2].commandId, kCloud);
    EXPECT_EQ(m_document.sent[3].commandId, 5030);

    // A renamed folder shows its new name in the path once refreshed.
    BData(&m_db, m_stouts).SetString(Fid::TableName, "Dark");
    view->RefreshPath();
    EXPECT_EQ(view->GetPathNames()[1], "Dark");
}

TEST_F(ListViewTest, ThePreviewFollowsTheSelectionAtIdle) {
    Options().SetInt(kSplit, 1);
    BData cloudRoot(&m_db, m_db.NewTable(kCloud, kCloud, L"Cloud", true, 16));
    BData orphan(&m_db, m_db.NewRecordById(kCloud));
    orphan.SetString(kName, "Orphan");
    BData linked(&m_db, m_db.NewRecordById(kCloud));
    linked.SetString(kName, "Linked");
    // The preview is expected to show this recipe's id, not the id of the cloud entry that was
    // selected.
    linked.SetInt(kCloudLocal, m_pale);
    linked.SetInt(kCloudHasLocal, 1);
    cloudRoot.TableAppend(orphan.GetId());
    cloudRoot.TableAppend(linked.GetId());

    struct Case {
        const char* what;
        int folder;
        wxString row;  // "" nothing selected
        int shown;
    };
    const Case cases[] = {
        {"nothing selected", m_recipes.GetId(), "", 0},
        {"a recipe", m_recipes.GetId(), "Pale", m_pale},
        {"a cloud entry without a local recipe", cloudRoot.GetId(), "Orphan", 0},
        {"a cloud entry with its local recipe", cloudRoot.GetId(), "Linked", m_pale},
    };
    for (const Case& k : cases) {
        SView* view = List(k.folder, kRecipe);
        SListCtrl* list = view->GetListCtrl();
        ASSERT_NE(list, nullptr);
        // Clears any selection the new list may start with, so the case with an empty row really
        // has nothing selected.
        list->DeselectAll();
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (!k.row.empty() && list->GetItemText(row, 0) == k.row) list->SelectItem(row, true);
        // Selecting a row is not enough: the preview takes up the selection during this update,
        // which idle time would otherwise bring.
        view->UpdateWindowUI(wxUPDATE_UI_NONE);
        EXPECT_EQ(view->listPreview->GetCurrentRecord(), k.shown) << k.what;
        view->Destroy();
    }
}

TEST_F(ListViewTest, ListOperationsOnAViewWithoutAListDoNothing) {
    auto* view = new SView(m_frame, wxID_ANY);
    // Cleared after the view is built, so only the calls below are counted. The first four must
    // stay silent without a list; the five after them each add one assertion.
    testsupport::Failures().Clear();
    view->SetListSorted(false);
    view->CustomizeColumns();
    view->RestoreSashPosition();
    view->UpdateWindowUI(wxUPDATE_UI_NONE);
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
    view->AddListFilter(nullptr);
    view->SetListSearchPanel(nullptr);
    view->SetPreviewCommands(0, 0, 0, 0, 0, 0, "", 0);
    view->SetSplitMode(true);
    view->SetPreviewShown(true);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 5u) << "each asserts and returns";
    // The five assertions were expected, so they are removed from the shared record before the
    // test ends.
    testsupport::Failures().Clear();
    view->Destroy();
}

TEST_F(ListViewTest, PicturesOfTheListWithItsPreviewBelowAndBeside) {
    Options().SetInt(kBelow, 500);
    Options().SetInt(kBeside, 450);
    for (int split : {1, 2}) {
        Options().SetInt(kSplit, split);
        SView* view = List(m_imperial);
        view->RestoreSashPosition();
        // Imperial holds only Porter, so row 0 is that recipe. The update then loads it into the
        // preview, and Idle() lets the windows settle before the picture is taken.
        view->GetListCtrl()->SelectItem(0, true);
        view->UpdateWindowUI(wxUPDATE_UI_NONE);
        Idle();
        const wxString path = wxString::Format("%s/screenshots/list-view-preview-%s.png", wxFileName::GetCwd(),
                                               split == 1 ? "below" : "beside");
        EXPECT_TRUE(testsupport::SaveScreenshot(m_frame, path)) << path;
        view->Destroy();
    }
}
}  // namespace
