// The pane's keys and focus: Enter and Escape as Ok and Cancel and where they are left alone,
// typing over an estimate, key callbacks, Command+Z, and focus bookkeeping through nested panes
// and books, applied at idle.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/srchctrl.h>

#include "PaneFixture.h"
#include "corekit/services/BOpts.h"
#include "corekit/ui/Appearance.h"
#include "corekit/ui/PaneKeys.h"
#include "corekit/ui/SBook.h"
#include "support/ShippedOptions.h"

namespace ui {
namespace spanel_keys_test {
using PaneKeysTest = PaneTest;

// The shipped options with a pane in a view that is a page of the main window's notebook.
class NotebookPaneTest : public testsupport::ShippedOptionsTest {
protected:
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        // The flag belongs to the whole process. It is saved before a test changes it and put back
        // in TearDown.
        m_saved = Corekit::Get().m_enterEscape;
        BuildFieldSample(m_db);
        // The list ends with 0, and being static it outlives SetUp.
        static const int fields[] = {sample::kGravity, 0};
        m_template.fieldList = fields;
        m_db.FindSchema(sample::kRecord)->AddDialogTemplate(&m_template);
        m_record = BData(&m_db, m_db.FindSchema(sample::kRecord));
        m_frame = new wxFrame(nullptr, wxID_ANY, "main", wxDefaultPosition, wxSize(500, 400));
        auto* notebook = new wxNotebook(m_frame, wxID_ANY);
        // The view's parent is the notebook itself; being a notebook page is what makes the keys
        // depend on the option.
        m_view = new TitleView(notebook);
        notebook->AddPage(m_view, "recipe");
        m_pane = new SPanel(m_view, wxID_ANY);
        m_pane->SetData(&m_db, m_record.GetId(), m_template.id, nullptr, 0);
        // The view takes Ok and Cancel as the menu commands its title bar's buttons send.
        m_view->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_buttons.push_back(event.GetId()); });
        m_frame->Show();
    }
    void TearDown() override {
        // The frame takes the view and the pane with it while the database they use still exists,
        // since members are destroyed after TearDown.
        delete m_frame;
        Corekit::Get().m_enterEscape = m_saved;
        ShippedOptionsTest::TearDown();
    }
    // Enter in the field, Escape through the pane's char hook; the buttons the view was sent.
    std::vector<int> PressEnterAndEscape() {
        m_buttons.clear();
        wxWindow* field = SPanel::FindControl(m_pane, sample::kGravity);
        // The two keys come in by different routes: Enter as a character event at the field,
        // Escape as a char hook at the pane.
        wxKeyEvent enter(wxEVT_CHAR);
        enter.m_keyCode = WXK_RETURN;
        enter.SetId(field->GetId());
        enter.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(enter);
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetId(field->GetId());
        escape.SetEventObject(field);
        m_pane->GetEventHandler()->ProcessEvent(escape);
        // The buttons are posted and not sent directly, so without this the list would still be
        // empty on return.
        wxTheApp->ProcessPendingEvents();
        return m_buttons;
    }

    // Declared before m_db and so destroyed after it: the schema in the database is given this
    // member's address.
    SDialogTemplate m_template{7102};
    BDb m_db;
    BData m_record;
    wxFrame* m_frame = nullptr;
    TitleView* m_view = nullptr;
    SPanel* m_pane = nullptr;
    std::vector<int> m_buttons;
    bool m_saved = false;
};

TEST_F(NotebookPaneTest, EnterAndEscapeAreLeftAloneAtTheShippedDefaultAndActWhenTheOptionIsSet) {
    ApplyEnterEscapeOption(Corekit::GetOptions());  // what the application does at start-up
    EXPECT_FALSE(Corekit::Get().m_enterEscape);
    EXPECT_TRUE(PressEnterAndEscape().empty());

    Corekit::GetOptions().SetInt(kOptionEnterEscape, 1);
    ApplyEnterEscapeOption(Corekit::GetOptions());
    EXPECT_TRUE(Corekit::Get().m_enterEscape);
    // 5100 is Ok, from Enter, and 5101 is Cancel, from Escape, in the order the keys were pressed.
    EXPECT_EQ(PressEnterAndEscape(), (std::vector<int>{5100, 5101}));

    // Views of their own frame are not the notebook's: there the keys act at the default.
    Corekit::GetOptions().SetInt(kOptionEnterEscape, 0);
    ApplyEnterEscapeOption(Corekit::GetOptions());
    auto* notebook = static_cast<wxNotebook*>(m_view->GetParent());
    // RemovePage takes the view out of the notebook without deleting it, so it can move to another
    // parent.
    notebook->RemovePage(notebook->FindPage(m_view));
    // The new frame is a child of the main one and goes with it in TearDown.
    m_view->Reparent(new wxFrame(m_frame, wxID_ANY, "own"));
    EXPECT_EQ(PressEnterAndEscape(), (std::vector<int>{5100, 5101}));
}

TEST_F(PaneKeysTest, EnterInADialogReadsThePaneBackAndEndsTheDialog) {
    // With the option off, Enter must still work: a dialog does not depend on it.
    Corekit::Get().m_enterEscape = false;
    for (bool modal : {false, true}) {
        auto* dialog = new wxDialog(m_frame, wxID_ANY, "pane");
        SPanel* pane = NewPane(dialog);
        wxTextCtrl* notes = Text(pane, sample::kNotes);
        // ChangeValue sends no event, so "kept" gets into the record just by the pane being read
        // back before the dialog ends.
        notes->ChangeValue("kept");
        wxTextCtrl* gravity = Text(pane, sample::kGravity);
        if (modal) {
            // Queued before ShowModal blocks, so the key is pressed inside the modal loop.
            dialog->CallAfter([gravity] { Key(gravity, WXK_RETURN); });
            dialog->CallAfter([dialog] {
                // If Enter did not end the dialog, this does, and the -1 fails the comparison with
                // 5100 instead of leaving the test hanging.
                if (dialog->IsModal()) dialog->EndModal(-1);
            });
            EXPECT_EQ(dialog->ShowModal(), 5100);
        } else {
            Key(gravity, WXK_RETURN);
            // A dialog that is not modal is put on the toolkit's list of windows to delete later,
            // so the pane can still be read below.
            EXPECT_TRUE(wxPendingDelete.Member(dialog));
        }
        EXPECT_EQ(StringOf(pane->GetWorkingCopy(), sample::kNotes), "kept");
        dialog->Destroy();
        // Empties that list before the next round builds its own dialog.
        DeletePending();
    }
}

TEST_F(PaneKeysTest, EnterInAMultiLineFieldBreaksTheLineAndInAListGoesToTheList) {
    // The size decides between a one-line field and a text box, so it is set before the pane is
    // built.
    m_db.FindSchema(sample::kRecord)->SetDisplayWidth(sample::kNotes, 200, 60);  // a text box
    SPanel* pane = NewPane();
    int buttons = 0;
    m_frame->Bind(wxEVT_BUTTON, [&buttons](wxCommandEvent&) { ++buttons; });
    wxTextCtrl* notes = Text(pane, sample::kNotes);
    ASSERT_TRUE(notes->IsMultiLine());
    notes->ChangeValue("first");
    notes->SetInsertionPointEnd();
    EXPECT_TRUE(Key(notes, WXK_RETURN)) << "the key stops at the pane";
    EXPECT_EQ(notes->GetValue(), "first\n");

    auto* list = new wxListCtrl(pane, 4321, wxDefaultPosition, wxSize(80, 60), wxLC_REPORT);
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    enter.SetId(list->GetId());
    enter.SetEventObject(list);
    // False means the pane skipped the event, and the toolkit then goes on to hand the key to the
    // list.
    EXPECT_FALSE(pane->GetEventHandler()->ProcessEvent(enter)) << "the list gets it";
    // Ok would be posted, so the count of 0 means something only after the pending events have
    // run.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(buttons, 0);

    // The counterpart: in a one-line field the same key does post Ok, which shows that the binding
    // above works.
    Key(Text(pane, sample::kGravity), WXK_RETURN);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(buttons, 1) << "Ok posted to the parent";
}

TEST_F(PaneKeysTest, TypingOverAnEstimateMarksItOverriddenOnceAndTabNever) {
    static const int fields[] = {kMeasured, 0};
    PaneTemplate().fieldList = fields;
    SPanel* pane = NewPane();
    BData& copy = pane->GetWorkingCopy();
    wxTextCtrl* measured = Text(pane, kMeasured);
    // Tab and Shift+Tab move between fields and type nothing, so the estimate stays an estimate.
    Key(measured, WXK_TAB);
    EXPECT_EQ(copy.GetInt(kMeasuredSet), 0);
    Key(measured, WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(copy.GetInt(kMeasuredSet), 0);

    Key(measured, '7');
    EXPECT_EQ(copy.GetInt(kMeasuredSet), 1);
    EXPECT_EQ(measured->GetBackgroundColour(), OverrideBackground(true, IsDarkMode()));
    // Red serves as a marker: a second marking would paint over it.
    measured->SetBackgroundColour(*wxRED);
    Key(measured, '8');
    EXPECT_EQ(measured->GetBackgroundColour(), *wxRED) << "only the first key marks it";
    // Both keys changed the working copy; the stored record keeps its estimate.
    EXPECT_EQ(m_stored.GetInt(kMeasuredSet), 0);
}

TEST_F(PaneKeysTest, TheTemplatesKeyCallbackGetsTheRemainingKeys) {
    // Static because the callback captures nothing, and cleared at once because it would keep its
    // entries if the test were repeated in the same process.
    static std::vector<int> seen;
    seen.clear();
    PaneTemplate().SetKeyHandler([](int controlId, SPanel*, BData* record, wxKeyEvent& event) {
        seen.push_back(controlId);
        return record && event.GetKeyCode() == 'q';
    });
    SPanel* pane = NewPane();
    wxTextCtrl* gravity = Text(pane, sample::kGravity);
    EXPECT_TRUE(Key(gravity, 'q')) << "handled: the key stops";
    EXPECT_FALSE(Key(gravity, 'w')) << "not handled: the key goes on";
    EXPECT_FALSE(Key(gravity, WXK_TAB));
    // Tab is reported to the callback as well, so the field's id appears three times, also for the
    // two keys that were not handled.
    EXPECT_EQ(seen, (std::vector<int>{sample::kGravity, sample::kGravity, sample::kGravity}));
}

TEST_F(PaneKeysTest, EnterInTheSearchFieldRunsItsHandler) {
    static const int fields[] = {kFind, 0};
    PaneTemplate().fieldList = fields;
    static int searches = 0;
    searches = 0;
    PaneTemplate().AddHandler(kFind, [](int, SPanel*, BData*) { return ++searches > 0; });
    SPanel* pane = NewPane();
    wxWindow* find = SPanel::FindControl(pane, kFind);
    ASSERT_NE(find, nullptr);
    find->SetFocus();
    // The event names the pane and not the field, so the pane has to go by the focus set above to
    // find the handler to run.
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    enter.SetId(pane->GetId());
    enter.SetEventObject(pane);
    // An id the toolkit assigned by itself is negative, and so cannot be taken for the id of a
    // field.
    ASSERT_LT(pane->GetId(), 0);
    pane->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(searches, 1);
}

TEST_F(PaneKeysTest, SearchKeysMoveThePickListAndEmptyTheField) {
    auto* pane = new SPanel(m_frame, wxID_ANY);
    auto* search = new wxSearchCtrl(pane, SPanel::kSearchId, "hop");
    auto* list = new wxListCtrl(pane, SPanel::kPickListId, wxDefaultPosition, wxSize(100, 80),
                                wxLC_REPORT | wxLC_SINGLE_SEL);
    list->AppendColumn("name");
    for (const char* row : {"Cascade", "Saaz", "Fuggle"}) list->InsertItem(list->GetItemCount(), row);
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Calls the pane's handler directly, with the search field as the source, so neither the focus
    // nor the toolkit's key routing plays a part.
    auto press = [pane, search](int code) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.SetEventObject(search);
        pane->OnSearchKey(key);
    };
    auto selected = [list] { return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); };
    press(WXK_UP);
    EXPECT_EQ(selected(), 0) << "already on the first row";
    // The selection goes from row 0 to 1 with the arrow and on to 2 with the keypad's arrow; the
    // next press stays at 2 and does not wrap.
    press(WXK_DOWN);
    press(WXK_NUMPAD_DOWN);
    EXPECT_EQ(selected(), 2);
    press(WXK_DOWN);
    EXPECT_EQ(selected(), 2) << "already on the last row";
    EXPECT_EQ(pane->pendingFocusId, SPanel::kPickListId);
    press(WXK_ESCAPE);
    EXPECT_EQ(search->GetValue(), "");
}

TEST_F(PaneKeysTest, CommandZInATextFieldClearsItsModifiedFlagAndStops) {
    SPanel* pane = NewPane();
    wxTextCtrl* notes = Text(pane, sample::kNotes);
    notes->SetFocus();
    // The flag has to be set first, or its being clear afterwards would prove nothing.
    notes->MarkDirty();
    wxKeyEvent undo(wxEVT_CHAR_HOOK);
    undo.m_keyCode = 'Z';
    // On macOS this stands for the Command key.
    undo.SetControlDown(true);
    undo.SetEventObject(notes);
    EXPECT_TRUE(pane->GetEventHandler()->ProcessEvent(undo));
    EXPECT_FALSE(notes->IsModified());

    wxKeyEvent other(wxEVT_CHAR_HOOK);
    other.m_keyCode = 'Z';
    other.SetEventObject(notes);
    EXPECT_FALSE(pane->GetEventHandler()->ProcessEvent(other)) << "a plain Z goes on";
}

TEST_F(PaneKeysTest, FocusIsAppliedAtIdleAndFocusFirstSkipsWhatCannotTakeIt) {
    auto* pane = new SPanel(m_frame, wxID_ANY);
    auto* first = new wxTextCtrl(pane, 801, "one");
    auto* second = new wxTextCtrl(pane, 802, "two");
    auto* third = new wxTextCtrl(pane, 803, "three");
    // With the last field disabled, a search from the end has to pass over it and stop at the
    // second.
    third->Disable();
    m_frame->Layout();

    EXPECT_TRUE(pane->FocusFirst(true));
    EXPECT_EQ(pane->pendingFocusId, 802) << "the last enabled child";
    EXPECT_NE(wxWindow::FindFocus(), second) << "nothing moves before idle";
    Idle();
    EXPECT_EQ(wxWindow::FindFocus(), second);
    EXPECT_EQ(pane->pendingFocusId, 0);

    EXPECT_TRUE(pane->FocusFirst(false));
    EXPECT_EQ(pane->pendingFocusId, 801);
    // The text "one" is selected from 0 to 3, so typing replaces it.
    long from = 0, to = 0;
    first->GetSelection(&from, &to);
    EXPECT_EQ(to - from, 3) << "the first field's text is selected";

    // Now the first is disabled, the second hidden and the third still disabled. With no child
    // left to take the focus, the answer is false.
    first->Disable();
    second->Hide();
    EXPECT_FALSE(pane->FocusFirst(false));
}

// The toolkit's debug lines, recorded for the time of a scope.
class DebugLines : public wxLog {
public:
    // SetActiveTarget returns the target it replaces, so one step installs this one and remembers
    // the other. The level is saved before it is raised, since debug lines may be filtered out
    // below it.
    DebugLines() : m_previous(wxLog::SetActiveTarget(this)), m_level(wxLog::GetLogLevel()) {
        wxLog::SetLogLevel(wxLOG_Debug);
    }
    ~DebugLines() override {
        wxLog::SetLogLevel(m_level);
        wxLog::SetActiveTarget(m_previous);
    }
    std::vector<wxString> lines;

protected:
    // Other levels are dropped, not passed on: while the scope lasts, warnings and errors do not
    // reach the previous target either.
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
        if (level == wxLOG_Debug) lines.push_back(text);
    }

private:
    // Not owned: it is put back, never deleted here.
    wxLog* m_previous;
    wxLogLevel m_level;
};

// A child that takes the focus is scrolled into view only once the pane's window shows: a
// window not yet on the screen has no place to scroll to, and asking the toolkit for one only
// prints its complaint.
TEST_F(PaneKeysTest, AChildTakingTheFocusIsScrolledIntoViewOnceTheWindowShows) {
    // A frame of its own, because the test has to begin with a window that has not been shown.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Scrolled", wxDefaultPosition, wxSize(300, 200));
    auto* pane = new SPanel(frame, wxID_ANY);
    pane->SetScrollRate(10, 10);
    pane->SetVirtualSize(300, 2000);
    // At 1500 the field lies far below the 200 pixel high frame, so a scrolled view is certain to
    // have a start above 0.
    auto* far = new wxTextCtrl(pane, 801, "far", wxPoint(10, 1500));
    frame->SendSizeEvent();
    const auto focus = [&] {
        // The event is made by hand, because a window that is not shown cannot be relied on to
        // take the real focus.
        wxChildFocusEvent moved(far);
        pane->GetEventHandler()->ProcessEvent(moved);
    };
    // Installed after the windows are built, so that their own debug lines are not counted.
    DebugLines debug;
    focus();
    EXPECT_EQ(pane->GetViewStart().y, 0) << "nothing scrolls in a hidden window";
    frame->Show();
    focus();
    EXPECT_GT(pane->GetViewStart().y, 0) << "a shown window brings the child into view";
    // The message is evaluated only when the check fails, and then there is a first line to print.
    EXPECT_TRUE(debug.lines.empty()) << debug.lines.front();
}

// The focus is kept by the innermost pane: an active child pane, a book's current page.
TEST_F(PaneKeysTest, FocusBookkeepingGoesThroughChildPanesAndBooks) {
    SPanel* outer = NewPane();
    SPanel* inner = NewPane(outer);
    // Set by hand here; it tells the outer pane which child to pass the focus calls to.
    outer->activeChild = inner;
    Focus(Text(inner, sample::kGravity));
    EXPECT_EQ(inner->lastFocusId, sample::kGravity);
    // The outer pane records nothing itself, so its 0 shows that the id was not kept in two
    // places.
    EXPECT_EQ(outer->lastFocusId, 0);
    // The request also goes down: the inner pane gets the pending id and the outer one stays at 0.
    outer->FocusDefault();
    EXPECT_EQ(inner->pendingFocusId, sample::kGravity);
    EXPECT_EQ(outer->pendingFocusId, 0);

    auto* book = new SBook(m_frame, wxID_ANY);
    SPanel* first = NewPane(book);
    SPanel* second = NewPane(book);
    book->AddPage(first, 5201);
    book->AddPage(second, 5202);
    book->CreateTabs();
    // The page is selected before its field takes the focus, since the book asks its current page
    // and no other.
    book->SelectPageById(5202);
    Text(second, sample::kCount)->SetFocus();
    book->RememberFocus();
    EXPECT_EQ(second->lastFocusId, sample::kCount);
    book->FocusDefault();
    EXPECT_EQ(second->pendingFocusId, sample::kCount);
    Idle();
    EXPECT_EQ(wxWindow::FindFocus(), Text(second, sample::kCount));

    // A remembered control that is gone: the page's first field instead.
    Text(second, sample::kCount)->Destroy();
    book->FocusDefault();
    EXPECT_EQ(second->pendingFocusId, sample::kName);
}
}  // namespace
}  // namespace ui
