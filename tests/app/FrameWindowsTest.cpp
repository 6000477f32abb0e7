#include <gtest/gtest.h>

#include "app/Favorites.h"
#include "app/KWApp.h"
#include "app/KWGroups.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SViewList.h"
#include "support/ScratchFolder.h"
#include "tests/app/ShellFixture.h"

namespace {
using namespace shelltest;

class FrameWindowsTest : public ShellTest {};

TEST_F(FrameWindowsTest, FavoritesComeFromTheFileOrTheDefaults) {
    struct Case {
        const char* file;  // null: no file
        std::vector<int> favorites;
    };
    const Case cases[] = {
        {nullptr, {7372, 8717, 8890, 8903}},
        {"", {7372, 8717, 8890, 8903}},
        {"7403, 7406\n", {7403, 7406}},
        {"x,0,7426,", {7426}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        wxRemoveFile(FavoritesPath());
        if (c.file) testsupport::WriteBytes(FavoritesPath(), c.file);
        NewMainFrame();
        EXPECT_EQ(KWFrame::Favorites(), c.favorites);
        DestroyFrames();
    }
}

TEST_F(FrameWindowsTest, GroupsComeFromTheVariantFirstAndEachFrameOwnsItsOwn) {
    ShellFrame* main = NewMainFrame();
    SGroup* mainRecipeList = main->GetGroup(7945);
    SetOption(8628, 1);
    SGroup* variantRecipeList = main->GetGroup(7945);
    EXPECT_NE(variantRecipeList, mainRecipeList);
    EXPECT_EQ(variantRecipeList->items.back().id, 8217);
    EXPECT_NE(main->GetGroup(7393), nullptr) << "a title bar's group the variant lacks";
    SetOption(8628, 0);
    ShellFrame* detached = NewDetachedFrame(main);
    for (int id : {7945, 7400, 8554}) EXPECT_NE(detached->GetGroup(id), main->GetGroup(id)) << id;
}

TEST_F(FrameWindowsTest, ChoosingTheRibbonVariantTwiceReturnsToTheFirstForm) {
    ShellFrame* frame = NewMainFrame();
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
    EXPECT_EQ(notebook->GetKit()->GetPageCount(), 1u) << "no tab yet: a new one";
    auto* pushed = new SView(frame, wxID_ANY);
    frame->ShowView(pushed);
    EXPECT_EQ(frame->GetActiveView(), pushed);
    EXPECT_EQ(notebook->GetKit()->GetPageCount(), 1u);
    EXPECT_EQ(frame->GetCurrentViewList()->BackStack().size(), 2u);

    auto* tab = new SView(frame, wxID_ANY);
    frame->AddViewPage(tab);
    EXPECT_EQ(notebook->GetKit()->GetPageCount(), 2u);
    EXPECT_EQ(frame->GetActiveView(), tab);
    EXPECT_GT(tab->windowId, 0);

    auto* own = new SView(frame, wxID_ANY);
    frame->OpenViewInNewFrame(own);
    auto* ownFrame = dynamic_cast<KWFrame*>(wxGetTopLevelParent(own));
    ASSERT_NE(ownFrame, nullptr);
    EXPECT_NE(ownFrame, frame);
    EXPECT_EQ(ownFrame->GetActiveView(), own);

    ownFrame->AddViewPage(new SView(ownFrame, wxID_ANY));
    frame->OpenViewInNewFrame(nullptr);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 2u) << "no notebook; no view";
}

TEST_F(FrameWindowsTest, TheStartUpFileIsHandedToTheDocument) {
    testsupport::ScratchFolder files;
    testsupport::WriteBytes(files / "brew.kwmx", "<Recipe/>");
    std::vector<std::pair<wxString, bool>> opened;
    GetFrameHooks().openFile = [&opened](KWDocument&, BCommand* cmd, const wxString& path, bool progress) {
        std::unique_ptr<BCommand> owned(cmd);
        EXPECT_EQ(owned->commandId, 7362);
        EXPECT_EQ(owned->argument, path);
        opened.emplace_back(path, progress);
    };
    StartupFileName() = files / "brew.kwmx";
    NewMainFrame();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, files / "brew.kwmx");
    EXPECT_FALSE(opened[0].second);
    DestroyFrames();

    StartupFileName() = files / "missing.kwmx";
    NewMainFrame();
    EXPECT_EQ(opened.size(), 1u) << "no file there: nothing happens";
}
}  // namespace
