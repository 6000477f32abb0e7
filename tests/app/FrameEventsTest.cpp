/*
 * Sends the shell's main frame the commands, splitter, size, close and update events it would get
 * from a user, then checks the numbered options, the menu items, the folder tree and the
 * document's record of commands. Each test builds its own frame on the fixture's document. Options
 * are the shared state: a test first stores a marker value the frame would not write, so an
 * unchanged marker proves that nothing was recorded. Sizes and sash positions depend on the real
 * layout, so those tests show the frame before reading them.
 */
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/splitter.h>

#include "app/KWMenus.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/STreeCtrl.h"
#include "corekit/ui/STreeView.h"
#include "corekit/ui/SViewList.h"
#include "tests/app/ShellFixture.h"

namespace frame_events_test {
using namespace shelltest;

class FrameEventsTest : public ShellTest {
protected:
    // The size event and the pending events run before the frame is returned, so tests read
    // settled splitter and window sizes rather than those from construction.
    ShellFrame* ShownMainFrame() {
        ShellFrame* frame = NewMainFrame();
        frame->Show();
        frame->SendSizeEvent();
        wxTheApp->ProcessPendingEvents();
        return frame;
    }
    // The event goes straight to the splitter's parent, where the position is recorded. The sash
    // itself does not move, so the position may differ from what the splitter reports.
    static void SashMoved(wxSplitterWindow* splitter, int position) {
        wxSplitterEvent event(wxEVT_SPLITTER_SASH_POS_CHANGED, splitter);
        event.SetSashPosition(position);
        splitter->GetParent()->ProcessWindowEvent(event);
    }
};

// Hiding the tree column keeps where its sash was (per mille of the width); showing it again
// puts the sash back there. A sash dragged below 30 pixels records nothing.
TEST_F(FrameEventsTest, TheSashPositionSurvivesHidingTheTreeColumn) {
    ShellFrame* frame = ShownMainFrame();
    wxSplitterWindow* outer = frame->GetOuterSplitter();
    const int width = outer->GetSize().x;
    // Leaves room for the sash positions 270 and 300 used below.
    ASSERT_GT(width, 300);
    frame->RestoreSashPositions();
    outer->SetSashPosition(270);
    Send(frame, 8294);
    EXPECT_FALSE(outer->IsSplit());
    EXPECT_EQ(Option(8295), 0);
    // The division truncates: at a width of 1100, 270 pixels are stored as 245 per mille.
    EXPECT_EQ(Option(8464), 270 * 1000 / width);
    Send(frame, 8294);
    EXPECT_TRUE(outer->IsSplit());
    EXPECT_EQ(Option(8295), 1);
    // One pixel of tolerance covers the truncated per mille value: 245 per mille of 1100 is 269.5,
    // not 270.
    EXPECT_NEAR(outer->GetSashPosition(), 270, 1);

    // Markers for both sashes. Positions 20 and 29 lie under the limit of 30, so both markers must
    // survive.
    SetOption(8464, 111);
    SetOption(8473, 222);
    SashMoved(outer, 20);
    SashMoved(frame->GetInnerSplitter(), 29);
    EXPECT_EQ(Option(8464), 111);
    EXPECT_EQ(Option(8473), 222);
    SashMoved(outer, 300);
    SashMoved(frame->GetInnerSplitter(), 150);
    EXPECT_EQ(Option(8464), 300 * 1000 / width);
    // The inner sash is measured against the outer splitter's height, while the outer sash is
    // measured against its width.
    EXPECT_EQ(Option(8473), 150 * 1000 / outer->GetSize().y);
}

TEST_F(FrameEventsTest, OnlySizesAboveSixtyPixelsAreRecorded) {
    ShellFrame* frame = ShownMainFrame();
    struct Case {
        wxSize size;
        bool recorded;
    };
    // Both sides must exceed 60: a single side of exactly 60 rejects the whole size, and 61 by 61
    // is the smallest one recorded.
    const Case cases[] = {{{60, 400}, false}, {{400, 60}, false}, {{61, 61}, true}, {{1000, 700}, true}};
    for (const Case& c : cases) {
        // Reset in each round, otherwise a value recorded by an earlier case could pass for this
        // one's.
        SetOption(7559, 1);
        SetOption(7560, 1);
        wxSizeEvent event(c.size, frame->GetId());
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        EXPECT_EQ(Option(7559), c.recorded ? c.size.x : 1) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(Option(7560), c.recorded ? c.size.y : 1) << c.size.x << "x" << c.size.y;
    }
    // The last case left 1000 in the width option, so a write from the detached frame would show
    // as 500.
    wxSizeEvent detachedSize(wxSize(500, 500));
    NewDetachedFrame(frame)->ProcessWindowEvent(detachedSize);
    EXPECT_EQ(Option(7559), 1000) << "a detached frame records nothing";
}

// A detached frame that keeps its view open stops the main frame's close: every window stays
// and the position options are not written.
TEST_F(FrameEventsTest, ARefusedCloseKeepsEverythingAndWritesNothing) {
    ShellFrame* main = ShownMainFrame();
    ShellFrame* detached = NewDetachedFrame(main);
    // A handler added with Bind runs before the class's event table, and without Skip the event
    // goes no further, so the veto stands.
    detached->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) { event.Veto(); });
    SetOption(7557, -5);
    SetOption(7558, -6);
    SetOption(7561, 7);
    EXPECT_FALSE(main->Close(false));
    Send(main, 7467);
    // Destroyed frames are deleted at idle time, so these rounds would carry out a destruction
    // that had been scheduled by mistake.
    for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    EXPECT_EQ(Option(7557), -5);
    EXPECT_EQ(Option(7558), -6);
    EXPECT_EQ(Option(7561), 7);
    EXPECT_NE(main->GetAutoSaveTimer(), nullptr);
}

TEST_F(FrameEventsTest, AClosedMainFrameRecordsItsPlace) {
    SetOption(7561, 0);  // the shipped options start it maximised
    ShellFrame* main = ShownMainFrame();
    main->Move(33, 44);
    // Set after the frame was built, so it does not maximise this one. Finding 0 after the close
    // proves that the close wrote the real state.
    SetOption(7561, 1);
    main->Close(false);
    EXPECT_EQ(Option(7561), 0);
    // Compared with the actual position and not with 33 and 44, since a window manager may place
    // the frame elsewhere. The frame can still be read here because Destroy on a top-level window
    // defers the deletion.
    EXPECT_EQ(Option(7557), main->GetPosition().x);
    EXPECT_EQ(Option(7558), main->GetPosition().y);
}

TEST_F(FrameEventsTest, PreviewSplitItemsFollowTheActiveList) {
    ShellFrame* frame = ShownMainFrame();
    SView* list = frame->GetActiveView();
    ASSERT_NE(list->splitter, nullptr);
    // An item whose handler never called Enable counts as enabled, which is how wxWidgets treats
    // an update event left untouched.
    auto enabled = [frame](int id) {
        wxUpdateUIEvent event(id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        return !event.GetSetEnabled() || event.GetEnabled();
    };
    struct Case {
        int viewType;
        bool beside;  // split beside, else unsplit
        bool hide, besideItem, belowItem;
    };
    // With view type 7372 the item for the current state is off: unsplit disables hiding, split
    // beside disables beside. The other two types disable all three items. Order matters to the
    // splitter: the second case leaves it split and the third unsplits it.
    const Case cases[] = {
        {7372, false, false, true, true},
        {7372, true, true, false, true},
        {8903, false, false, false, false},
        {9057, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewType);
        list->viewType = c.viewType;
        if (c.beside) {
            list->splitter->SplitVertically(list->splitter->GetWindow1(), list->GetListPreview());
        } else if (list->splitter->IsSplit()) {
            list->splitter->Unsplit();
        }
        EXPECT_EQ(enabled(7399), c.hide);
        EXPECT_EQ(enabled(7401), c.besideItem);
        EXPECT_EQ(enabled(7402), c.belowItem);
    }
    list->viewType = 7372;
}

// The folder tree shows the folder of the active list; refilling it and following the view
// send the document nothing.
TEST_F(FrameEventsTest, TheFolderTreeFollowsTheViewQuietly) {
    ShellFrame* frame = ShownMainFrame();
    STreeCtrl* folders = frame->GetFolderTree()->tree;
    // Drops what building the frame sent, so the final check sees only the refill and the updates.
    doc->seen.clear();
    frame->UpdateWindowUI(wxUPDATE_UI_NONE);
    EXPECT_EQ(folders->GetSelectedId(), doc->GetDb().GetTable(7372));
    BDb& db = doc->GetDb();
    const int folder = db.NewTable(7372, 7372, L"Lagers", true, 16);
    BData(&db, db.GetTable(7372)).TableAppend(folder);
    frame->RefillFolderTree();
    // Moves the selection away from the root, so the next update has to bring it back.
    folders->SelectId(folder);
    frame->GetCurrentViewList()->Hide();
    frame->UpdateWindowUI(wxUPDATE_UI_NONE);
    EXPECT_EQ(folders->GetSelectedId(), db.GetTable(7372)) << "no active view: the root";
    EXPECT_TRUE(doc->seen.empty());
    folders->SelectId(folder);
    // The list is shown again while the frame is inactive. An update that ran anyway would move
    // the selection off the folder.
    frame->active = false;
    frame->GetCurrentViewList()->Show();
    frame->UpdateWindowUI(wxUPDATE_UI_NONE);
    EXPECT_EQ(folders->GetSelectedId(), folder) << "an inactive frame updates nothing";
}

// The menus are built again on command; the bindings are not doubled, so a command still
// travels the road once.
TEST_F(FrameEventsTest, RebuiltMenusRouteEachCommandOnce) {
    ShellFrame* frame = NewMainFrame();
    wxMenuBar* before = frame->GetMenuBar();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->GetMenuCount(), FrameMenuSpecs().size());
    Send(frame, 7374);
    EXPECT_NE(frame->GetMenuBar(), nullptr);
    EXPECT_EQ(Option(8636), 1);
    frame->GetCurrentViewList()->Hide();
    Send(frame, 7370);
    // A second binding left by the rebuild would list 7370 twice.
    EXPECT_EQ(doc->SeenIds(), std::vector<int>{7370});
}
}  // namespace
