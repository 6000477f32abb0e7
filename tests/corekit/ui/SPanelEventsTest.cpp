// The pane's control events: what an edit reads, when the template's update runs, the echo
// flag, spin steps, the name that renames the view and the focus after a template button.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/spinbutt.h>

#include "PaneFixture.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SButton.h"

namespace ui {
namespace spanel_events_test {
using PaneEventsTest = PaneTest;

// Reports a user's action on a control. Setting a choice or check box from code sends no event, so
// the tests change the value first and then call this. A check box event also carries the new
// state in its int, as a real one does.
void SendCommand(wxWindow* control, wxEventType type) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    if (auto* check = dynamic_cast<wxCheckBox*>(control)) event.SetInt(check->GetValue());
    control->GetEventHandler()->ProcessEvent(event);
}

TEST_F(PaneEventsTest, ANumberThatParsesTheSameTriggersNoUpdateAndANewOneUpdatesOnce) {
    SPanel* pane = NewPane();
    pane->GetWorkingCopy().SetDouble(sample::kGravity, 1.05);
    // False writes the working copy into the controls, true reads them back. Here the field has to
    // show 1.05 before it is typed over.
    pane->TransferData(false);
    // Filling the pane may already have run callbacks, so the counters start afresh here.
    Calls() = TemplateCalls();
    // The comparison is made on the parsed value and not on the text: "1.050" is still 1.05, and
    // "3.0" is still the count 3.
    Type(Text(pane, sample::kGravity), "1.050");
    Type(Text(pane, sample::kCount), "3.0");  // the default count is 3
    EXPECT_EQ(Calls().updates, 0);

    Type(Text(pane, sample::kGravity), "1.06");
    EXPECT_EQ(Calls().updatedFields, std::vector<int>{sample::kGravity});
    EXPECT_DOUBLE_EQ(pane->GetWorkingCopy().GetDouble(sample::kGravity), 1.06);
    EXPECT_DOUBLE_EQ(m_stored.GetDouble(sample::kGravity), 1.05) << "the stored record waits for a commit";
    // A computed field is shown as a label, so there is no text control to find. Its "6" is twice
    // the count of 3.
    EXPECT_EQ(Text(pane, sample::kDoubleCount), nullptr);
    EXPECT_EQ(SPanel::FindControl(pane, sample::kDoubleCount)->GetLabel(), "6") << "computed fields shown again";
}

TEST_F(PaneEventsTest, TextsAndDatesWaitForTheWholePaneToBeReadBack) {
    SPanel* pane = NewPane();
    Calls() = TemplateCalls();
    Type(Text(pane, sample::kNotes), "a note");
    // Typing alone leaves the working copy empty, unlike a number, which is read at each change.
    // Code that needs the note has to call TransferData(true) first.
    EXPECT_EQ(StringOf(pane->GetWorkingCopy(), sample::kNotes), "");
    EXPECT_EQ(Calls().updates, 0);
    pane->TransferData(true);
    EXPECT_EQ(StringOf(pane->GetWorkingCopy(), sample::kNotes), "a note");
}

TEST_F(PaneEventsTest, ChoicesAndCheckBoxesUpdateOnlyWhenTheValueChanges) {
    SPanel* pane = NewPane();
    auto* choice = dynamic_cast<wxChoice*>(SPanel::FindControl(pane, kStyle));
    auto* check = dynamic_cast<wxCheckBox*>(SPanel::FindControl(pane, kDone));
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(check, nullptr);
    Calls() = TemplateCalls();
    // The event comes although nothing changed, so the pane must compare with the working copy
    // before it runs an update.
    SendCommand(choice, wxEVT_CHOICE);  // the same selection again
    SendCommand(check, wxEVT_CHECKBOX);
    EXPECT_EQ(Calls().updates, 0);

    choice->SetSelection(3);
    SendCommand(choice, wxEVT_CHOICE);
    check->SetValue(true);
    SendCommand(check, wxEVT_CHECKBOX);
    EXPECT_EQ(Calls().updatedFields, (std::vector<int>{kStyle, kDone}));
    EXPECT_EQ(pane->GetWorkingCopy().GetInt(kStyle), 3);
    // A ticked box is stored as the int 1.
    EXPECT_EQ(pane->GetWorkingCopy().GetInt(kDone), 1);
}

TEST_F(PaneEventsTest, ChangeEventsOfThePanesOwnWritesAreEchoesAndIgnored) {
    SPanel* pane = NewPane();
    // A template that writes into a control while it updates: the change it causes must not
    // come back as an edit (nor run the update again and again).
    PaneTemplate().updateCallback = [](SPanel* p, BData*, int fieldId) {
        Calls().updatedFields.push_back(fieldId);
        // SetValue, unlike ChangeValue, sends a change event, and that event is the echo this test
        // needs.
        dynamic_cast<wxTextCtrl*>(SPanel::FindControl(p, sample::kCount))->SetValue("42");
    };
    Calls() = TemplateCalls();
    Type(Text(pane, sample::kGravity), "1.07");
    // One entry, for the gravity: the write to the count caused no second update, and the 42
    // stayed in the control.
    EXPECT_EQ(Calls().updatedFields, std::vector<int>{sample::kGravity});
    EXPECT_EQ(pane->GetWorkingCopy().GetInt(sample::kCount), 3) << "the echo was not read";
}

TEST_F(PaneEventsTest, SpinStepsFollowTheShownDecimals) {
    struct Case {
        int field;
        int decimals;  // -1: an int field
        double start;
        double up;
    };
    // From 0 to 4 decimals the step is one unit of the last shown place, so 1.05 at three decimals
    // becomes 1.051. At six decimals the step is 0.1, giving 1.15, and an int field steps by 1.
    const Case cases[] = {
        {sample::kGravity, 0, 1.0, 2.0},        {sample::kGravity, 1, 1.0, 1.1},
        {sample::kGravity, 2, 1.05, 1.06},      {sample::kGravity, 3, 1.05, 1.051},
        {sample::kGravity, 4, 1.05, 1.0501},    {sample::kGravity, 6, 1.05, 1.15},
        {sample::kCount, -1, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "decimals " << c.decimals);
        // Set before the pane is built, so the pane is made with these decimals. The schema keeps
        // them afterwards, which is why each double case sets its own.
        if (c.decimals >= 0) m_db.FindSchema(sample::kRecord)->SetDecimals(c.field, c.decimals);
        SPanel* pane = NewPane();
        BData& copy = pane->GetWorkingCopy();
        if (c.decimals < 0)
            copy.SetInt(c.field, static_cast<int>(c.start));
        else
            copy.SetDouble(c.field, c.start);
        pane->TransferData(false);
        Calls() = TemplateCalls();
        // The spin control's id is the field's id plus 20000, and the pane subtracts that to find
        // the field.
        wxSpinEvent spin(wxEVT_SPIN_UP, c.field + 20000);
        spin.SetEventObject(pane);
        EXPECT_TRUE(pane->GetEventHandler()->ProcessEvent(spin)) << "the event stops at the pane";
        auto value = [&] { return c.decimals < 0 ? copy.GetInt(c.field) : copy.GetDouble(c.field); };
        EXPECT_NEAR(value(), c.up, 1e-9);
        // A spin step runs the update with field id 0, not with the id of the field that was
        // stepped.
        EXPECT_EQ(Calls().updatedFields, std::vector<int>{0});
        // The step down has to undo the step up, within rounding.
        pane->StepSpinField(c.field, false);
        EXPECT_NEAR(value(), c.start, 1e-9);
        pane->Destroy();
    }
}

TEST_F(PaneEventsTest, AKilledFocusShowsTheTypedNumberInItsNormalForm) {
    SPanel* pane = NewPane();
    wxTextCtrl* gravity = Text(pane, sample::kGravity);
    // ChangeValue sends no change event, so the number can reach the working copy through the lost
    // focus alone.
    gravity->ChangeValue("1.0700");
    wxFocusEvent lost(wxEVT_KILL_FOCUS, sample::kGravity);
    lost.SetEventObject(gravity);
    gravity->GetEventHandler()->ProcessEvent(lost);
    wxString normal;
    // The expected text comes from the record's own formatting, so the test does not fix the
    // number of decimals.
    pane->GetWorkingCopy().ToString(sample::kGravity, normal, 0);
    EXPECT_EQ(gravity->GetValue(), normal);
    EXPECT_DOUBLE_EQ(pane->GetWorkingCopy().GetDouble(sample::kGravity), 1.07);
}

// The name field renames the enclosing view at once: for a pane in the view, and for a page of
// a book that a pane of the view holds.
TEST_F(PaneEventsTest, TypingTheNameRenamesTheView) {
    for (bool inBook : {false, true}) {
        SCOPED_TRACE(inBook ? "page of a book" : "pane of the view");
        auto* view = new TitleView(m_frame);
        SPanel* pane = nullptr;
        if (inBook) {
            auto* form = new SPanel(view, wxID_ANY);
            // In the second round the view is three levels above the pane, beyond the book and the
            // form, so looking at the direct parent would not find it.
            auto* book = new SBook(form, wxID_ANY);
            pane = NewPane(book);
            book->AddPage(pane, 5200);
        } else {
            pane = NewPane(view);
        }
        Type(Text(pane, sample::kName), "Porter");
        // The same text again must not add a title, hence the single entry expected below.
        Type(Text(pane, sample::kName), "Porter");  // no change, no new title
        EXPECT_EQ(view->titles, std::vector<wxString>{"Porter"});
        EXPECT_TRUE(view->hostUpdated);
        EXPECT_EQ(StringOf(pane->GetWorkingCopy(), sample::kName), "Porter");
        view->Destroy();
    }
}

TEST_F(PaneEventsTest, OkIsEnabledOnlyWhileThePickListHasASelection) {
    SPanel* pane = NewPane();
    auto* list = new wxListCtrl(pane, SPanel::kPickListId, wxDefaultPosition, wxSize(100, 80), wxLC_REPORT);
    list->AppendColumn("name");
    list->InsertItem(0, "first");
    auto* ok = new wxButton(pane, SPanel::kOkId, "Ok");
    // UpdateControls is called by hand, since the test sends no event that would trigger it. The
    // same call after the selection turns the button on.
    pane->UpdateControls(0);
    EXPECT_FALSE(ok->IsEnabled());
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    pane->UpdateControls(0);
    EXPECT_TRUE(ok->IsEnabled());
}

// A template button that reports true gives the focus back at the next idle time to the field
// the user was in, not to the owner-drawn button clicked.
TEST_F(PaneEventsTest, AfterAHandledTemplateButtonTheFocusReturnsToTheFieldAtIdle) {
    SPanel* pane = NewPane();
    auto* button = new SButton(pane, kCommand1, "Go");
    int handled = 0;
    // The handler is a lambda without captures, so it reaches the local count through a static
    // pointer. The pointer is set anew in each run and is good for this test alone.
    static int* counter = nullptr;
    counter = &handled;
    PaneTemplate().AddHandler(kCommand1, [](int, SPanel*, BData*) { return ++*counter > 0; });
    // The order matters: the field, then the button, so that the button is the last focus and the
    // field the previous one, to which the focus returns.
    Focus(Text(pane, sample::kGravity));
    Focus(button);
    ASSERT_EQ(pane->lastFocusId, kCommand1) << "the focus went through the pane's bookkeeping";
    ASSERT_EQ(pane->previousFocusId, sample::kGravity);

    SendCommand(button, wxEVT_BUTTON);
    EXPECT_EQ(handled, 1);
    // The handler's true only records the wish; the focus itself moves in Idle, which then resets
    // the id to 0.
    EXPECT_EQ(pane->pendingFocusId, sample::kGravity);
    EXPECT_EQ(wxWindow::FindFocus(), button) << "not at once";
    Idle();
    EXPECT_EQ(wxWindow::FindFocus(), Text(pane, sample::kGravity));
    EXPECT_EQ(pane->pendingFocusId, 0);
}

TEST_F(PaneEventsTest, AButtonWithoutAHandlerGoesOnToTheParents) {
    SPanel* pane = NewPane();
    // No handler is registered for this id, so the pane has to let the event pass, and the frame's
    // binding counts it once.
    auto* button = new SButton(pane, kCommand2, "Other");
    int reachedFrame = 0;
    m_frame->Bind(wxEVT_BUTTON, [&reachedFrame](wxCommandEvent&) { ++reachedFrame; }, kCommand2);
    SendCommand(button, wxEVT_BUTTON);
    EXPECT_EQ(reachedFrame, 1);
}
}  // namespace
}  // namespace ui
