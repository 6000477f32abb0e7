/*
 * Builds real main frames and checks what they hold: both trees, the splitters, the tabs, the
 * favourites, the group tables and the start-up file. Options and files are put in place before
 * NewMainFrame wherever a test depends on the state a frame starts with. Tests that look at
 * several starts call DestroyFrames in between. Tree contents are compared by id and in order, not
 * by label.
 */
#include <gtest/gtest.h>
#include <wx/splitter.h>

#include "app/Favorites.h"
#include "app/KWApp.h"
#include "app/KWCommandTree.h"
#include "app/KWGroups.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/STreeCtrl.h"
#include "corekit/ui/STreeView.h"
#include "corekit/ui/SViewList.h"
#include "support/ScratchFolder.h"
#include "support/Screenshot.h"
#include "tests/app/ShellFixture.h"

namespace frame_windows_test {
using namespace shelltest;

// Gives the ids one level below the parent, in tree order, as a std::vector, because GoogleTest
// compares and prints that directly while GetChildIds fills a wxArrayInt.
std::vector<int> Children(STreeCtrl* tree, int parentId) {
    wxArrayInt ids;
    tree->GetChildIds(parentId, ids);
    return {ids.begin(), ids.end()};
}

class FrameWindowsTest : public ShellTest {};

TEST_F(FrameWindowsTest, MainFrameHasBothTreesAndTheRecipeListAsFirstTab) {
    ShellFrame* frame = NewMainFrame();
    STreeCtrl* commands = frame->GetCommandTree()->tree;
    std::vector<int> groups;
    // The expected tree comes from CommandTreeGroups itself, so a changed group needs no edit
    // here. The loop also gathers the group ids, whose order is compared with the root's children
    // afterwards.
    for (const CommandTreeGroup& group : CommandTreeGroups(DefaultFavorites())) {
        groups.push_back(group.groupId);
        EXPECT_EQ(Children(commands, group.groupId), group.items) << group.groupId;
        const wxTreeItemId item = commands->FindItemById(commands->GetRootItem(), group.groupId);
        // Comparing two booleans checks both directions at once: the favourites group starts open
        // and the other groups start closed.
        EXPECT_EQ(commands->IsExpanded(item), group.groupId == kFavoritesGroup) << group.groupId;
    }
    EXPECT_EQ(commands->IdOf(commands->GetRootItem()), kCommandTreeRoot);
    EXPECT_EQ(Children(commands, kCommandTreeRoot), groups);

    // The root is held as a table handle, so the type number 7372 has to go through GetTable
    // before the two can be compared.
    EXPECT_EQ(frame->GetFolderTree()->tree->rootHandle, doc->GetDb().GetTable(7372));
    ASSERT_EQ(frame->GetNotebook()->GetKit()->GetPageCount(), 1u);
    SView* recipes = frame->GetActiveView();
    ASSERT_NE(recipes, nullptr);
    EXPECT_EQ(recipes->GetViewType(), 7372);
    EXPECT_EQ(recipes->groupId, 7945);
    EXPECT_EQ(recipes->document, doc.get()) << "registered with the document";

    // In a wxSplitterWindow, window 1 is the left or top pane and window 2 the right or bottom
    // one. The casts give both sides of each comparison the same pointer type.
    wxSplitterWindow* outer = frame->GetOuterSplitter();
    ASSERT_NE(outer, nullptr);
    EXPECT_TRUE(outer->IsSplit());
    EXPECT_EQ(outer->GetWindow2(), static_cast<wxWindow*>(frame->GetNotebook()));
    EXPECT_EQ(frame->GetInnerSplitter()->GetWindow1(), static_cast<wxWindow*>(frame->GetFolderTree()));
    EXPECT_EQ(frame->GetInnerSplitter()->GetWindow2(), static_cast<wxWindow*>(frame->GetCommandTree()));
}

TEST_F(FrameWindowsTest, FavoritesComeFromTheFileOrTheDefaults) {
    struct Case {
        const char* file;  // null: no file
        std::vector<int> favorites;
    };
    // A missing file and an empty one both give the defaults. In "x,0,7426," the word and the zero
    // are skipped and the trailing comma adds no entry, which leaves 7426 alone.
    const Case cases[] = {
        {nullptr, {7372, 8717, 8890, 8903}},
        {"", {7372, 8717, 8890, 8903}},
        {"7403, 7406\n", {7403, 7406}},
        {"x,0,7426,", {7426}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // Whatever file is there goes first, so that a case sees only what it writes itself. This
        // has to happen before the frame fills its favourites group.
        if (wxFileExists(FavoritesPath())) wxRemoveFile(FavoritesPath());
        if (c.file) testsupport::WriteBytes(FavoritesPath(), c.file);
        ShellFrame* frame = NewMainFrame();
        EXPECT_EQ(Children(frame->GetCommandTree()->tree, kFavoritesGroup), c.favorites);
        DestroyFrames();
    }
}

TEST_F(FrameWindowsTest, TheTreeColumnStartsHiddenWhenSwitchedOff) {
    // Set before the frame exists, since the test is about the state the column starts in.
    SetOption(8295, 0);
    ShellFrame* frame = NewMainFrame();
    EXPECT_FALSE(frame->GetOuterSplitter()->IsSplit());
    EXPECT_FALSE(frame->GetInnerSplitter()->IsShown());
    // Building the frame with the column hidden must not write the option back.
    EXPECT_EQ(Option(8295), 0);
}

// Add and remove act on the command tree's selection only: a group heading offers neither,
// whatever the folder tree has selected.
TEST_F(FrameWindowsTest, FavoritesCanBeEditedFromTheCommandTreeOnly) {
    ShellFrame* frame = NewMainFrame();
    STreeCtrl* commands = frame->GetCommandTree()->tree;
    struct Case {
        int selected;
        int group;
        bool canAdd;
        bool canRemove;
    };
    // 7391 stands in group 9852 and is not yet a favourite, so it can only be added; 8717 is
    // already one, so it can only be removed.
    const Case cases[] = {
        {9852, kCommandTreeRoot, false, false},  // a group heading
        {kCommandTreeRoot, 0, false, false},
        {8717, kFavoritesGroup, false, true},
        {7391, 9852, true, false},
    };
    frame->GetFolderTree()->tree->SelectId(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        // The search runs below the parent group because one id can stand in two places: once
        // added, 7391 is both in its own group and among the favourites. Group 0 stands for
        // selecting the root itself.
        const wxTreeItemId parent = c.group ? commands->FindItemById(commands->GetRootItem(), c.group)
                                            : commands->GetRootItem();
        const wxTreeItemId item = c.group ? commands->FindItemById(parent, c.selected) : parent;
        ASSERT_TRUE(item.IsOk());
        commands->SelectItemQuiet(item, false);
        EXPECT_EQ(frame->CanEditFavorites(8863), c.canAdd);
        EXPECT_EQ(frame->CanEditFavorites(8864), c.canRemove);
        // Another command's id is refused whatever is selected.
        EXPECT_FALSE(frame->CanEditFavorites(7370));
    }
    // Notes added at the end, then cloud recipes removed; the file follows each change.
    frame->EditFavorites(8863);
    // The loop's last case left 7391 selected, so that is the one added. The file receives the
    // whole list, defaults included, with a comma after each id.
    EXPECT_EQ(testsupport::ReadBytes(FavoritesPath()), "7372,8717,8890,8903,7391,");
    commands->SelectItemQuiet(commands->FindItemById(commands->FindItemById(commands->GetRootItem(), kFavoritesGroup), 8717),
                              false);
    frame->EditFavorites(8864);
    EXPECT_EQ(Children(commands, kFavoritesGroup), (std::vector<int>{7372, 8890, 8903, 7391}));
    EXPECT_EQ(testsupport::ReadBytes(FavoritesPath()), "7372,8890,8903,7391,");
}

TEST_F(FrameWindowsTest, GroupsComeFromTheVariantFirstAndEachFrameOwnsItsOwn) {
    ShellFrame* main = NewMainFrame();
    SGroup* mainRecipeList = main->GetGroup(7945);
    // GetGroup follows the option at the moment of the call, so the same frame now answers 7945
    // with another group.
    SetOption(8628, 1);
    SGroup* variantRecipeList = main->GetGroup(7945);
    EXPECT_NE(variantRecipeList, mainRecipeList);
    EXPECT_EQ(variantRecipeList->items.back().id, 8217);
    EXPECT_NE(main->GetGroup(7393), nullptr) << "a title bar's group the variant lacks";
    // Both frames must use the same variant below; otherwise the groups would differ for that
    // reason and not because each frame has its own.
    SetOption(8628, 0);
    ShellFrame* detached = NewDetachedFrame(main);
    for (int id : {7945, 7400, 8554}) EXPECT_NE(detached->GetGroup(id), main->GetGroup(id)) << id;
}

TEST_F(FrameWindowsTest, ChoosingTheRibbonVariantTwiceReturnsToTheFirstForm) {
    ShellFrame* frame = NewMainFrame();
    // The start value is read, not assumed: the first command must change it and the second must
    // bring it back.
    const int before = Option(8628);
    Send(frame, 8629);
    EXPECT_NE(Option(8628), before);
    Send(frame, 8629);
    EXPECT_EQ(Option(8628), before);
}

TEST_F(FrameWindowsTest, ViewsGoIntoTabsTheCurrentTabOrAFrameOfTheirOwn) {
    ShellFrame* frame = NewMainFrame();
    SNotebook* notebook = frame->GetNotebook();
    auto* shown = new SView(frame, wxID_ANY);
    frame->ShowView(shown);
    EXPECT_EQ(frame->GetActiveView(), shown);
    EXPECT_EQ(notebook->GetKit()->GetPageCount(), 1u);
    // Two entries: the recipe list the frame opened with and the view that took its place in the
    // same tab.
    EXPECT_EQ(frame->GetCurrentViewList()->BackStack().size(), 2u);

    auto* tab = new SView(frame, wxID_ANY);
    frame->AddViewPage(tab);
    EXPECT_EQ(notebook->GetKit()->GetPageCount(), 2u);
    EXPECT_EQ(frame->GetActiveView(), tab);
    EXPECT_GT(tab->windowId, 0);

    auto* own = new SView(frame, wxID_ANY);
    frame->OpenViewInNewFrame(own);
    // The new frame is not returned, so it is found through the view, which now lives inside it.
    auto* ownFrame = dynamic_cast<KWFrame*>(wxGetTopLevelParent(own));
    ASSERT_NE(ownFrame, nullptr);
    EXPECT_NE(ownFrame, frame);
    EXPECT_EQ(ownFrame->GetActiveView(), own);

    // Each of these two calls raises one assertion, the first because a frame opened for a single
    // view has no notebook, the second because there is no view. They are collected, so the test
    // can count them.
    ownFrame->AddViewPage(new SView(ownFrame, wxID_ANY));
    frame->OpenViewInNewFrame(nullptr);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 2u) << "no notebook; no view";
}

TEST_F(FrameWindowsTest, TheStartUpFileIsHandedToTheDocument) {
    testsupport::ScratchFolder files;
    testsupport::WriteBytes(files / "brew.kwmx", "<Recipe/>");
    std::vector<std::pair<wxString, bool>> opened;
    // Stands in for the real opening of a file. The hook receives ownership of the command, so the
    // unique_ptr frees it on return.
    GetFrameHooks().openFile = [&opened](KWDocument&, BCommand* cmd, const wxString& path, bool progress) {
        std::unique_ptr<BCommand> owned(cmd);
        EXPECT_EQ(owned->commandId, 7362);
        EXPECT_EQ(owned->argument, path);
        opened.emplace_back(path, progress);
    };
    // The name must be set before the frame is made, because the file has been handed over by the
    // time NewMainFrame returns.
    StartupFileName() = files / "brew.kwmx";
    NewMainFrame();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, files / "brew.kwmx");
    EXPECT_FALSE(opened[0].second);
    DestroyFrames();

    StartupFileName() = files / "missing.kwmx";
    NewMainFrame();
    // The count still includes the first file, so 1 means that the second start added nothing.
    EXPECT_EQ(opened.size(), 1u) << "no file there: nothing happens";
}
// A look at the main frame as the user first sees it: folder tree over command tree on the
// left, the recipe list as the first tab on the right.
TEST_F(FrameWindowsTest, MainFramePicture) {
    BDb& db = doc->GetDb();
    for (const wchar_t* name : {L"Ales", L"Lagers", L"Experiments"}) {
        const int folder = db.NewTable(7372, 7372, name, true, 16);
        // A new table shows up in the folder tree only once it is listed in its parent table, here
        // the recipe table.
        BData(&db, db.GetTable(7372)).TableAppend(folder);
    }
    ShellFrame* frame = NewMainFrame();
    frame->SetSize(1000, 640);
    frame->Show();
    frame->RefillFolderTree();
    // Restored after the frame has its final size, since a splitter limits its sash to the room it
    // has.
    frame->RestoreSashPositions();
    wxTheApp->ProcessPendingEvents();
    const wxString path = wxGetCwd() + "/screenshots/main-frame.png";
    EXPECT_TRUE(testsupport::SaveScreenshot(frame, path)) << path;
}
}  // namespace
