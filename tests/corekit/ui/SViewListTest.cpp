// The view stack: back and forward history, closing pages and tabs, bringing pages forward.
#include <type_traits>
#include <wx/weakref.h>

#include "ViewFixture.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SViewList.h"
#include "support/TestSupport.h"

namespace views {
namespace sview_list_test {

class ViewStackTest : public ViewTest {
protected:
    // The stack is itself one tab of the notebook, so closing its last page can take the tab away.
    // The close question is set here because the tests with changed editors answer it.
    void SetUp() override {
        ViewTest::SetUp();
        notebook = NewNotebook();
        stack = new SViewList;
        stack->Create(notebook, wxID_ANY, kBack, kForward);
        notebook->AddPage(stack, L"tab", kBrew, true, false);
        SView::SetCloseQuestion(GetResourceString(Corekit::GetResource(), 8024), true);
    }
    // Registers the page with the document before pushing it, which is what the IsWindowOpen
    // checks rely on. The pushed page becomes the shown one.
    Page* NewPage() {
        auto* page = new Page(stack);
        doc.AddWindow(page);
        stack->Push(page);
        return page;
    }
    // An editor on a record of its own, pushed; changed editors ask the close question.
    SView* NewEditor(bool changed) {
        SView* view = Editor(SView::kEditStored, NewRecord("Brew", 1), stack);
        stack->Push(view);
        if (changed) Edit(view, 2);
        return view;
    }
    // Asks as a menu would before it opens. An update event starts out disabled, so true means
    // that the stack answered.
    bool Enabled(int id) {
        wxUpdateUIEvent event(id);
        event.SetEventObject(stack);
        stack->ProcessWindowEvent(event);
        return event.GetEnabled();
    }
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        stack->ProcessWindowEvent(event);
    }
    // The shown page is the last element, the oldest the first.
    std::vector<wxWindow*> Back() const { return stack->BackStack(); }
    std::vector<wxWindow*> Forward() const { return stack->ForwardStack(); }

    SNotebook* notebook = nullptr;
    SViewList* stack = nullptr;
};

TEST_F(ViewStackTest, BackAndForwardWalkTheHistoryAndEnableTheirCommands) {
    Page* a = NewPage();
    EXPECT_FALSE(Enabled(kBack)) << "a single page has nowhere to go back to";
    EXPECT_FALSE(stack->Back());
    Page* b = NewPage();
    EXPECT_TRUE(Enabled(kBack));
    EXPECT_FALSE(Enabled(kForward));
    // Back moves b to the forward stack and keeps it alive, hidden and inactive, so Forward can
    // show the same window again.
    Command(kBack);
    EXPECT_EQ(Back(), std::vector<wxWindow*>{a});
    EXPECT_EQ(Forward(), std::vector<wxWindow*>{b});
    EXPECT_TRUE(a->IsShown() && a->IsActive());
    EXPECT_FALSE(b->IsShown() || b->IsActive());
    EXPECT_TRUE(Enabled(kForward));
    Command(kForward);
    EXPECT_EQ(stack->TopPage(), b);
    EXPECT_FALSE(Enabled(kForward));
}

TEST_F(ViewStackTest, PushingAfterBackKeepsTheForwardHistory) {
    NewPage();
    Page* b = NewPage();
    stack->Back();
    // The stacks go from a, b to a with b forward, then to a, c with b still forward. Forward puts
    // b on top of c, which gives a, c, b.
    Page* c = NewPage();
    EXPECT_EQ(Forward(), std::vector<wxWindow*>{b});
    EXPECT_TRUE(stack->Forward());
    EXPECT_EQ(stack->TopPage(), b);
    EXPECT_EQ(Back().size(), 3u);
    EXPECT_EQ(Back()[1], c);
}

TEST_F(ViewStackTest, APageThatWillNotBeLeftKeepsItsPlace) {
    NewPage();
    Page* b = NewPage();
    // The page refuses to be left, so Back fails and must not have moved anything.
    b->leave = false;
    EXPECT_FALSE(stack->Back());
    EXPECT_EQ(stack->TopPage(), b);
}

TEST_F(ViewStackTest, BringingForwardAPageTwoStepsBackPushesItOnTop) {
    Page* a = NewPage();
    Page* b = NewPage();
    Page* c = NewPage();
    // a is taken out from under b and c and put on top, so nothing becomes a forward page. The two
    // calls after it take the Back and Forward routes and do change the forward stack.
    EXPECT_TRUE(stack->BringToFront(a));
    EXPECT_EQ(Back(), (std::vector<wxWindow*>{b, c, a}));
    EXPECT_TRUE(stack->BringToFront(c)) << "the page below the top: Back";
    EXPECT_EQ(Forward(), std::vector<wxWindow*>{a});
    EXPECT_TRUE(stack->BringToFront(a)) << "the top of the forward stack: Forward";
    EXPECT_EQ(stack->TopPage(), a);
    EXPECT_FALSE(stack->BringToFront(frame));
}

TEST_F(ViewStackTest, ClosingTheShownPageShowsTheOneBelowAndDestroysIt) {
    Page* a = NewPage();
    Page* b = NewPage();
    // The weak reference turns null when the window is destroyed, which happens later, while
    // pending events run, and not inside Close.
    wxWeakRef<wxWindow> closed(b);
    EXPECT_TRUE(b->Close());
    EXPECT_EQ(stack->TopPage(), a);
    EXPECT_TRUE(a->IsShown() && a->IsActive());
    EXPECT_FALSE(doc.IsWindowOpen(b)) << "unregistered at once";
    RunPending();
    EXPECT_FALSE(closed);
}

TEST_F(ViewStackTest, ClosingTheOnlyPageRemovesTheTabWhenTheForwardPagesAgree) {
    NewPage();
    SView* editor = NewEditor(true);
    // Fetched before going back; index 0 is the plain page, so the cast holds.
    Page* shown = static_cast<Page*>(Back()[0]);
    stack->Back();
    wxWeakRef<wxWindow> tab(stack);
    Answers().Press(MessageBoxStyle::Yes);  // the forward editor stores its edit
    EXPECT_TRUE(shown->Close());
    EXPECT_EQ(doc.Count("submit"), 1);
    EXPECT_FALSE(doc.IsWindowOpen(editor));
    EXPECT_EQ(notebook->GetKit()->GetPageCount(), 0u);
    RunPending();
    EXPECT_FALSE(tab);
}

TEST_F(ViewStackTest, ClosingTheOnlyPageShowsARefusingForwardPageAndDestroysTheClosedOne) {
    Page* a = NewPage();
    SView* editor = NewEditor(true);
    stack->Back();
    wxWeakRef<wxWindow> closed(a);
    // Cancel makes the forward editor refuse. The close of a still succeeds, so the tab stays and
    // needs another page to show.
    Answers().Press(MessageBoxStyle::Cancel);
    EXPECT_TRUE(a->Close());
    // The forward editor refused: it comes back although nothing was left to leave.
    EXPECT_EQ(stack->TopPage(), editor);
    EXPECT_TRUE(editor->IsShown() && editor->IsActive());
    EXPECT_TRUE(Forward().empty());
    EXPECT_EQ(notebook->GetKit()->GetPageCount(), 1u);
    EXPECT_FALSE(doc.IsWindowOpen(a)) << "the closed page is not left registered";
    RunPending();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(doc.What().empty());
}

TEST_F(ViewStackTest, ForwardWithAnEmptyBackStackShowsTheForwardPage) {
    Page* a = NewPage();
    Page* b = NewPage();
    stack->Back();
    // With a removed, the back stack is empty and b waits on the forward stack, so Forward has no
    // page to leave.
    ASSERT_TRUE(stack->Remove(a));
    a->Hide();
    EXPECT_TRUE(stack->Forward());
    EXPECT_EQ(Back(), std::vector<wxWindow*>{b});
}

TEST_F(ViewStackTest, CloseAllRefusedInTheMiddleClosesTheEarlierPagesAndStoresEachRecordOnce) {
    SView* refusing = NewEditor(true);
    SView* agreeing = NewEditor(true);  // shown, asked first
    SView* forward = NewEditor(true);
    stack->Back();                      // forward page: asked last, never reached
    ASSERT_EQ(stack->TopPage(), agreeing);
    // The answers are used in the order the pages are asked: Yes stores and closes the shown
    // editor, Cancel stops at the one below. The forward editor is not asked, so no third answer
    // is queued.
    Answers().Press(MessageBoxStyle::Yes);
    Answers().Press(MessageBoxStyle::Cancel);
    EXPECT_FALSE(stack->CloseAll());
    EXPECT_EQ(doc.What(), std::vector<std::string>{"submit"});
    EXPECT_FALSE(doc.IsWindowOpen(agreeing));
    EXPECT_EQ(Back(), std::vector<wxWindow*>{refusing});
    EXPECT_EQ(Forward(), std::vector<wxWindow*>{forward});
    EXPECT_TRUE(refusing->IsShown());
    // Asking again asks the pages that stayed; nothing is stored twice.
    Answers().Press(MessageBoxStyle::No);
    // Two pages stayed, so two answers are needed. No discards both edits, which leaves the submit
    // count at 1.
    Answers().Press(MessageBoxStyle::No);
    EXPECT_TRUE(stack->CloseAll());
    EXPECT_EQ(doc.Count("submit"), 1);
    RunPending();
}

TEST_F(ViewStackTest, OnACloudListBackGoesUpInsideTheViewAndLeavesTheStacks) {
    NewPage();
    Page* cloud = NewPage();
    cloud->resourceId = SView::kCloudList;
    // The document reports that it can go up inside the view, and this comes before the page
    // stack.
    doc.backInView = true;
    EXPECT_TRUE(Enabled(kBack));
    Command(kBack);
    EXPECT_EQ(doc.wentBack, 1);
    EXPECT_EQ(stack->TopPage(), cloud);
    EXPECT_TRUE(Forward().empty());
    doc.backInView = false;  // the cloud root
    // Disabled although a page lies below: on a cloud list the document's answer decides, not the
    // size of the stack.
    EXPECT_FALSE(Enabled(kBack));
}

TEST_F(ViewStackTest, PushingNothingAssertsAndChangesNothing) {
    NewPage();
    testsupport::Failures().Clear();
    stack->Push(nullptr);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 1u);
    // The expected assertion is cleared so that it does not stay recorded as a failure.
    testsupport::Failures().Clear();
    EXPECT_EQ(Back().size(), 1u);
}
}  // namespace
}  // namespace views
