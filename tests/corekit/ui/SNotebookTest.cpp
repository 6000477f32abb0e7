// The view notebook over its tab kit, the frame base and bringing views forward.
#include <type_traits>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/weakref.h>

#include "ViewFixture.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/STheme.h"
#include "corekit/ui/SViewList.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace views {
namespace snotebook_test {

class NotebookTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        notebook = NewNotebook();
        // The question text is held by SView itself, not by one view, so it is set before any
        // editor is asked to close.
        SView::SetCloseQuestion(GetResourceString(Corekit::GetResource(), 8024), true);
    }
    NotebookKit& Kit() { return *notebook->GetKit(); }
    // Adds an empty view stack as a selected tab. Because each new tab takes the selection, a test
    // that needs an earlier tab current has to select it again.
    SViewList* NewTab(const wchar_t* title, bool afterCurrent = false) {
        auto* stack = new SViewList;
        stack->Create(notebook, wxID_ANY, kBack, kForward);
        notebook->AddPage(stack, title, kBrew, true, afterCurrent);
        return stack;
    }
    // A tab holding an edited editor: it refuses to close when the question is cancelled.
    SViewList* EditedTab() {
        SViewList* stack = NewTab(L"edited");
        SView* view = Editor(SView::kEditStored, stored, stack);
        stack->Push(view);
        Edit(view, 5);
        return stack;
    }
    std::vector<wxString> Titles() {
        std::vector<wxString> titles;
        for (size_t i = 0; i < Kit().GetPageCount(); ++i) titles.push_back(Kit().GetPageText(i));
        return titles;
    }

    SNotebook* notebook = nullptr;
};

TEST_F(NotebookTest, TheKitIsHiddenWithoutTabsAndFillsTheWindowWithOne) {
    EXPECT_EQ(Kit().GetId(), SNotebook::kKitId);
    EXPECT_EQ(Kit().GetName(), "Flat Notebook");
    EXPECT_EQ(Kit().GetKitStyle(), 408);
    EXPECT_FALSE(Kit().HasFlag(wxAUI_NB_TAB_MOVE)) << "tabs cannot be dragged";
    EXPECT_FALSE(Kit().HasFlag(wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_CLOSE_BUTTON | wxAUI_NB_CLOSE_ON_ALL_TABS));
    EXPECT_FALSE(Kit().IsShown());
    NewTab(L"first");
    EXPECT_TRUE(Kit().IsShown());
    EXPECT_EQ(Kit().GetSize(), notebook->GetClientSize());
    EXPECT_EQ(Kit().GetTabCtrlHeight(), Corekit::Get().m_ypix + 10);
}

TEST_F(NotebookTest, TabsTakeTheThemesColours) {
    const STheme& theme = Theme();
    EXPECT_EQ(Kit().GetTabAreaColour(), theme.GetColour(STheme::TitleTop));
    EXPECT_EQ(Kit().GetActiveTabColour(), theme.GetColour(STheme::TitleTop));
    EXPECT_EQ(Kit().GetGradientEnd(), theme.GetColour(STheme::TitleBottom));
    EXPECT_EQ(Kit().GetActiveTabTextColour(), theme.GetColour(STheme::TitleText));
    EXPECT_EQ(Kit().GetNonActiveTabTextColour(), theme.GetColour(STheme::FormText));
    notebook->ApplyTheme();
    // The inactive tabs' text starts as FormText and becomes GradientBottom once ApplyTheme runs;
    // the active tab's text is TitleText both times.
    EXPECT_EQ(Kit().GetNonActiveTabTextColour(), theme.GetColour(STheme::GradientBottom));
    EXPECT_EQ(Kit().GetActiveTabTextColour(), theme.GetColour(STheme::TitleText));
}

TEST_F(NotebookTest, AddPageAfterCurrentInsertsThereUnlessTheLastTabIsSelected) {
    NewTab(L"a");
    NewTab(L"b");
    NewTab(L"c", true);  // the last tab is selected: appended
    EXPECT_EQ(Titles(), (std::vector<wxString>{"a", "b", "c"}));
    // Tab c is current after its own insertion, so the selection moves back to index 0; d then
    // goes in at index 1 and pushes b and c along.
    ASSERT_TRUE(notebook->SelectPage(Kit().GetPage(0)));
    NewTab(L"d", true);
    EXPECT_EQ(Titles(), (std::vector<wxString>{"a", "d", "b", "c"}));
}

TEST_F(NotebookTest, SelectPageOfTheCurrentTabSendsNothingAndOfAStrangerFails) {
    SViewList* a = NewTab(L"a");
    auto* view = new Page(a);
    a->Push(view);
    int changes = 0;
    // Bound after the tab is set up, so a change caused by its creation is not counted. Skip
    // passes the event on, so handlers bound earlier still see it.
    notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [&](wxAuiNotebookEvent& e) {
        ++changes;
        e.Skip();
    });
    EXPECT_TRUE(notebook->SelectPage(a));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(notebook->SelectPage(frame));
}

TEST_F(NotebookTest, ChangingTabsDeactivatesTheLeftViewAndActivatesTheNewOne) {
    SViewList* a = NewTab(L"a");
    auto* first = new Page(a);
    a->Push(first);
    SViewList* b = NewTab(L"b");
    auto* second = new Page(b);
    b->Push(second);
    // b was selected when added, so a view pushed onto it is active at once; this is the state the
    // tab change has to reverse.
    ASSERT_TRUE(second->IsActive());
    ASSERT_TRUE(notebook->SelectPage(a));
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
}

TEST_F(NotebookTest, ARefusingViewVetoesTheUsersCloseOfItsTab) {
    EditedTab();
    // The new tab takes the selection, so the edited tab at index 0 is closed while another one is
    // current.
    NewTab(L"other");
    // Cancel vetoes the close and keeps both tabs; Yes on the second try submits the edit and lets
    // the tab go. The single "submit" shows that the cancelled try sent nothing to the document.
    Answers().Press(MessageBoxStyle::Cancel);
    EXPECT_FALSE(Kit().CloseByUser(0));
    EXPECT_EQ(Kit().GetPageCount(), 2u);
    Answers().Press(MessageBoxStyle::Yes);
    EXPECT_TRUE(Kit().CloseByUser(0));
    EXPECT_EQ(Titles(), std::vector<wxString>{"other"});
    EXPECT_EQ(doc.What(), std::vector<std::string>{"submit"});
}

TEST_F(NotebookTest, DeleteAllPagesStopsAtARefusalAndForceClosesAnyway) {
    SViewList* agreeing = NewTab(L"plain");
    agreeing->Push(new Page(agreeing));
    SViewList* refusing = EditedTab();
    // The pass closes the plain tab, then meets the cancelled question and returns false; tabs
    // already closed are not brought back.
    Answers().Press(MessageBoxStyle::Cancel);
    EXPECT_FALSE(notebook->DeleteAllPages(false));
    // The tab whose views all went is gone; the refusing one stays.
    ASSERT_EQ(Kit().GetPageCount(), 1u);
    EXPECT_EQ(Kit().GetPage(0), refusing);
    // Forcing closes the edited tab without submitting the edit, which the empty doc.What()
    // confirms, and the kit hides again with its last page.
    EXPECT_TRUE(notebook->DeleteAllPages(true));
    EXPECT_EQ(Kit().GetPageCount(), 0u);
    EXPECT_FALSE(Kit().IsShown());
    EXPECT_TRUE(doc.What().empty());
    RunPending();
}

TEST_F(NotebookTest, ActivateWindowSelectsTheTabAndBringsTheViewToTheFront) {
    SViewList* a = NewTab(L"a");
    auto* below = new Page(a);
    doc.AddWindow(below);
    a->Push(below);
    // Covers the view twice: a second page lies over it on its own stack, and tab b hides the
    // whole stack. ActivateWindow has to undo both.
    a->Push(new Page(a));
    NewTab(L"b");
    EXPECT_TRUE(doc.ActivateWindow(below));
    EXPECT_EQ(notebook->GetCurrentPage(), a);
    EXPECT_EQ(a->TopPage(), below);
    EXPECT_FALSE(doc.ActivateWindow(frame)) << "no view stack above it";
    below->viewType = kBrew;
    a->Back();
    EXPECT_TRUE(doc.ActivateView(kBrew, 0, 0x10, false));
}

TEST_F(NotebookTest, ADetachedViewFrameIsRaised) {
    auto* own = new SFrame(nullptr, "own", &doc);
    auto* view = new SView(own, wxID_ANY, kBrew);
    own->view = view;
    // The view sits in a frame of its own, with no notebook or stack to bring forward, so
    // activation has to succeed without either.
    doc.AddWindow(view);
    EXPECT_TRUE(doc.ActivateWindow(view));
    EXPECT_EQ(view->GetDocument(), &doc);
}

TEST_F(NotebookTest, AFrameWithTwoTabsOneAnEditor) {
    auto* main = new SFrame(nullptr, "Kettlewise", &doc);
    auto* tabs = new SNotebook;
    tabs->Create(main, wxID_ANY);
    auto* list = new SViewList;
    list->Create(tabs->GetKit(), wxID_ANY, kBack, kForward);
    tabs->AddPage(list, L"Recipes", 7372, true, false);
    auto* calendarTab = new SViewList;
    calendarTab->Create(tabs->GetKit(), wxID_ANY, kBack, kForward);
    // Added unselected and without a title; the editor pushed onto it later supplies the title,
    // "Pale Ale".
    tabs->AddPage(calendarTab, L"", kBrew, false, false);
    SView* editor = Editor(SView::kEditStored, stored, calendarTab);
    calendarTab->Push(editor);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tabs, 1, wxEXPAND);
    main->SetSizer(sizer);
    main->Show();
    tabs->SelectPage(calendarTab);
    main->Layout();
    EXPECT_EQ(tabs->GetKit()->GetPageText(1), "Pale Ale") << "the tab follows its view's title";
    const wxString path = wxString::Format("%s/screenshots/frame-two-tabs.png", wxGetCwd());
    ASSERT_TRUE(testsupport::SaveScreenshot(main, path));
}

// A frame whose build steps all fail.
class FailingFrame : public SFrame {
public:
    using SFrame::SFrame;
    std::vector<std::string> steps;
    bool OnInitMenus() override { return Step("menus"); }
    bool OnInitWindows() override { return Step("windows"); }
    bool OnInitRibbon() override { return Step("ribbon"); }

private:
    // Records the name before failing, so steps lists the attempts in order even though none
    // succeeds.
    bool Step(const char* name) {
        steps.push_back(name);
        return false;
    }
};

class CollectingLog : public wxLog {
public:
    std::vector<wxString> lines;

protected:
    // Receives the finished text, after wxLog has put its prefix in front, so the test has to cut
    // the prefix off before comparing.
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { lines.push_back(text); }
};

TEST_F(NotebookTest, InitRunsEveryBuildStepAfterFailuresAndLogsEach) {
    auto* log = new CollectingLog;
    // SetActiveTarget hands back the old target without deleting it. Target and level are global,
    // so both are put back before the checks, and the log is deleted only when wxLog no longer
    // uses it.
    wxLog* previous = wxLog::SetActiveTarget(log);
    const wxLogLevel level = wxLog::GetLogLevel();
    wxLog::SetLogLevel(wxLOG_Debug);
    // Starts the count from zero, so that the three assertions found below are one for each failed
    // step.
    testsupport::Failures().Clear();
    auto* failing = new FailingFrame(nullptr, "frame", &doc);
    failing->Init();
    wxLog::FlushActive();
    wxLog::SetLogLevel(level);
    wxLog::SetActiveTarget(previous);
    EXPECT_EQ(failing->steps, (std::vector<std::string>{"menus", "windows", "ribbon"}));
    std::vector<wxString> steps;  // the lines without the logger's time and level prefix
    for (const wxString& line : log->lines)
        if (line.Contains("ERROR: SFrame::")) steps.push_back(line.Mid(line.Find("ERROR: SFrame::")));
    EXPECT_EQ(steps, (std::vector<wxString>{"ERROR: SFrame::OnInitMenus failed", "ERROR: SFrame::OnInitWindows failed",
                                            "ERROR: SFrame::OnInitRibbon failed"}));
    EXPECT_EQ(testsupport::Failures().assertions.size(), 3u);
    testsupport::Failures().Clear();
    delete log;
}

TEST_F(NotebookTest, TheFirstFrameStaysTheMainFrame) {
    // Earlier tests of the run may have made (and closed) the main frame already.
    SFrame* before = SFrame::GetMainFrame();
    auto* first = new SFrame(nullptr, "first", &doc);
    auto* second = new SFrame(nullptr, "second", &doc);
    SFrame* main = SFrame::GetMainFrame();
    EXPECT_NE(main, second);
    if (before) EXPECT_EQ(main, before);
    // Reached only when this test's own first frame became the main frame. Deleting it leaves
    // nullptr, and a frame made afterwards does not move up into the role.
    if (main == first) {
        delete first;
        EXPECT_EQ(SFrame::GetMainFrame(), nullptr) << "a main frame that is gone is not handed out";
        auto* third = new SFrame(nullptr, "third", &doc);
        EXPECT_NE(SFrame::GetMainFrame(), third) << "nor replaced";
    }
    // A default-constructed frame has no document and does not claim the role of main frame
    // either.
    SFrame byName;
    EXPECT_EQ(byName.document, nullptr);
    EXPECT_NE(SFrame::GetMainFrame(), &byName);
    EXPECT_EQ(second->GetSize(), wxSize(800, 600));
}
}  // namespace
}  // namespace views
