// The pane's working copy, its owner, Ok, Cancel and Close in and out of dialogs, rebuilding
// and the best size.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/sizer.h>

#include "PaneFixture.h"
#include "corekit/data/BCommand.h"
#include "support/TestSupport.h"

namespace ui {
namespace spanel_test {
// Follows a pane's working copy from SetData to its end: who owns it, what Ok, Close and Cancel do
// to it, and when the controls are built again from it. Tests make a pane with NewPane, act on it
// through Click or its public fields, and ask Alive whether a record handle still leads to a
// record. Ownership is checked after Destroy and DeletePending, because destroying a dialog only
// queues it. Idle plays the part of the event loop for rebuilds that were requested and not yet
// done.
enum class Host { None, Modeless, Modal };

// Sends the button event through the pane's own handler chain. ProcessEvent returns after the
// handlers have run, so the effect can be checked at once. The pane itself stands as the event's
// source, so an id can be tried without a button of that id in the pane.
void Click(SPanel* pane, int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(pane);
    pane->GetEventHandler()->ProcessEvent(click);
}

// Looks the handle up afresh, so it can be asked about a record after the pane that held it has
// gone.
bool Alive(BDb* db, int handle) { return BData(db, handle).IsValid(); }

TEST_F(PaneTest, TheWorkingCopyIsADuplicateUntilCommittedAndTheStoredRecordIsUntouched) {
    m_stored.SetString(sample::kNotes, "stored");
    SPanel* pane = NewPane();
    ASSERT_TRUE(pane->HasData());
    BData& copy = pane->GetWorkingCopy();
    EXPECT_NE(copy.GetId(), m_stored.GetId());
    EXPECT_FALSE(pane->IsWorkingCopySupplied());
    EXPECT_EQ(pane->themeStyle, 4);
    EXPECT_TRUE(pane->HasFlag(wxTAB_TRAVERSAL));

    // ChangeValue sends no text event, so it is the TransferData below that carries the edit into
    // the copy.
    Text(pane, sample::kNotes)->ChangeValue("edited");
    ASSERT_TRUE(pane->TransferData(true));
    EXPECT_EQ(StringOf(copy, sample::kNotes), "edited");
    EXPECT_EQ(StringOf(m_stored, sample::kNotes), "stored");

    // The number is kept because the reference obtained from the pane must not be used once the
    // pane is destroyed.
    const int copyHandle = copy.GetId();
    pane->Destroy();
    DeletePending();
    EXPECT_FALSE(Alive(&m_db, copyHandle)) << "the pane frees the copy it made";
    EXPECT_TRUE(Alive(&m_db, m_stored.GetId()));
}

TEST_F(PaneTest, ASuppliedWorkingCopyStaysTheCallers) {
    BData supplied(&m_db, m_stored.Duplicate());
    SPanel* pane = NewPane(nullptr, supplied.GetId());
    EXPECT_TRUE(pane->IsWorkingCopySupplied());
    EXPECT_EQ(pane->GetWorkingCopy().GetId(), supplied.GetId());
    pane->Destroy();
    DeletePending();
    EXPECT_TRUE(supplied.IsValid());
    EXPECT_TRUE(Alive(&m_db, supplied.GetId()));
    // The pane left the supplied copy alone, so the test that made it has to delete it.
    supplied.Delete();
}

TEST_F(PaneTest, SettingDataAgainFreesTheCopyTheFirstCallMade) {
    SPanel* pane = NewPane();
    // Counted with the first copy in place. Had the second SetData not freed it, the count would
    // be higher afterwards.
    const size_t blocks = m_db.BlockCount();
    pane->SetData(&m_db, m_stored.GetId(), kPaneTemplate, nullptr, 0);
    EXPECT_EQ(m_db.BlockCount(), blocks) << "one copy replaced the other";
    EXPECT_TRUE(pane->HasData());
}

TEST_F(PaneTest, AnInvalidRecordAssertsAndSetsNothingUp) {
    auto* pane = new SPanel(m_frame, wxID_ANY);
    pane->SetData(&m_db, 999999, kPaneTemplate, nullptr, 0);
    EXPECT_FALSE(pane->HasData());
    ASSERT_EQ(testsupport::Failures().assertions.size(), 1u);
    // The place and the number are matched as text, so a change to either in the pane's assertion
    // has to be made here too.
    EXPECT_NE(testsupport::Failures().assertions[0].find("Corekit/SPanel"), wxString::npos);
    EXPECT_NE(testsupport::Failures().assertions[0].find("198"), wxString::npos);

    // A pane without data asserts here as well. The list of assertions is not emptied in between,
    // so the new one is at index 1.
    pane->ChangeTemplate(kPaneTemplate);
    ASSERT_EQ(testsupport::Failures().assertions.size(), 2u);
    EXPECT_NE(testsupport::Failures().assertions[1].find("257"), wxString::npos);
}

// Ok, Close and Cancel with an owned and a supplied copy, with and without a command, in no
// dialog, a modeless one and a modal one. Each record and command has one owner: run under the
// sanitizers, a second free or a leak fails the run.
struct FinishCase {
    // 5100 is Ok, 5101 is Cancel and 5001 is Close.
    int button;
    bool supplied;
    bool withCommand;
    Host host;
    bool commandFreedAtClick;  // Cancel outside a dialog drops the command
    bool copyFreedAtClick;     // and the copy the pane made for it
    int closesSeen;          // close events on the pane (outside dialogs)
    int modalResult;         // what ShowModal answered (modal host only)
};

TEST_F(PaneTest, OkCancelAndCloseEndTheDialogOrCloseThePaneAndFreeEachThingOnce) {
    // Outside a dialog, Cancel with a command frees the command and the pane's own copy at the
    // click, but leaves a supplied copy. Cancel without a command frees nothing yet, and the copy
    // goes with the pane. In a dialog nothing is freed at the click. Close in a modal dialog
    // answers 5100, just as Ok does.
    const FinishCase cases[] = {
        {5100, false, true, Host::None, false, false, 1, 0},
        {5001, false, true, Host::None, false, false, 1, 0},
        {5101, false, true, Host::None, true, true, 1, 0},
        {5101, true, true, Host::None, true, false, 1, 0},
        {5101, false, false, Host::None, false, false, 1, 0},
        {5100, true, false, Host::None, false, false, 1, 0},
        {5100, false, true, Host::Modeless, false, false, 0, 0},
        {5101, true, true, Host::Modeless, false, false, 0, 0},
        {5001, true, false, Host::Modeless, false, false, 0, 0},
        {5100, false, true, Host::Modal, false, false, 0, 5100},
        {5001, true, true, Host::Modal, false, false, 0, 5100},
        {5101, false, true, Host::Modal, false, false, 0, 5101},
        {5101, true, false, Host::Modal, false, false, 0, 5101},
    };
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " supplied " << c.supplied << " command "
                                        << c.withCommand << " host " << static_cast<int>(c.host));
        BData supplied;
        if (c.supplied) supplied.Attach(&m_db, m_stored.Duplicate());
        BCommand* command = nullptr;
        if (c.withCommand) {
            // Handed over to the pane by NewPane, so it is not deleted in this test.
            command = new BCommand;
            command->commandId = 5030;
            command->savedValues = std::vector<double>{1, 2};
        }
        wxDialog* dialog = c.host == Host::None ? nullptr : new wxDialog(m_frame, wxID_ANY, "pane");
        // When the case supplies no copy, the id of an unattached BData is passed, and the pane
        // makes a copy of its own.
        SPanel* pane = NewPane(dialog, supplied.GetId(), command);
        // Read before the click, which may free the copy.
        const int copy = pane->GetWorkingCopy().GetId();
        int closes = 0;
        // The handler does not skip the event, so the close is counted and goes no further.
        pane->Bind(wxEVT_CLOSE_WINDOW, [&closes](wxCloseEvent&) { ++closes; });

        if (c.host == Host::Modal) {
            // Queued before ShowModal because that call blocks; the modal loop then runs the two
            // calls in the order they were queued, the click first.
            dialog->CallAfter([pane, &c] { Click(pane, c.button); });
            // Should the click not end the dialog, this does, and the result shows it.
            dialog->CallAfter([dialog] {
                if (dialog->IsModal()) dialog->EndModal(-1);
            });
            EXPECT_EQ(dialog->ShowModal(), c.modalResult);
        } else {
            Click(pane, c.button);
        }
        EXPECT_EQ(closes, c.closesSeen);
        EXPECT_EQ(Alive(&m_db, copy), !c.copyFreedAtClick);
        EXPECT_EQ(pane->GetCommand() != nullptr, c.withCommand && !c.commandFreedAtClick);
        // The click has only queued the dialog for deletion, so the pane, its copy and its command
        // could still be examined above.
        if (c.host == Host::Modeless) {
            EXPECT_TRUE(wxPendingDelete.Member(dialog)) << "a modeless dialog is destroyed";
        }

        // A dialog takes the pane inside it along; a pane without one has to be destroyed itself.
        // A modeless dialog that is already queued is not queued a second time.
        if (dialog) {
            dialog->Destroy();
        } else {
            pane->Destroy();
        }
        DeletePending();
        EXPECT_EQ(Alive(&m_db, copy), c.supplied) << "only a supplied copy outlives the pane";
        EXPECT_TRUE(Alive(&m_db, m_stored.GetId()));
        if (c.supplied) supplied.Delete();
    }
}

TEST_F(PaneTest, OkReadsThePaneBackAndAFailingReadKeepsEverythingOpen) {
    auto* dialog = new wxDialog(m_frame, wxID_ANY, "pane");
    SPanel* pane = NewPane(dialog);
    Text(pane, sample::kNotes)->ChangeValue("typed");
    bool allowRead = false;
    // What this callback answers decides whether Ok may go on. It captures allowRead by reference,
    // so the same callback fails the first click and lets the second through.
    pane->transferCallback = [&allowRead](SPanel* p, bool fromWindow) {
        if (fromWindow && allowRead) {
            SDX sdx(p);
            sdx.fromWindow = true;
            p->GetWorkingCopy().TransferFromWindow(&sdx, sample::kNotes);
        }
        return allowRead;
    };
    Click(pane, 5100);
    EXPECT_FALSE(wxPendingDelete.Member(dialog)) << "the read failed";
    // The text is still in the control but has not reached the copy, so the second click succeeds
    // without typing it again.
    EXPECT_EQ(StringOf(pane->GetWorkingCopy(), sample::kNotes), "");
    allowRead = true;
    Click(pane, 5100);
    EXPECT_TRUE(wxPendingDelete.Member(dialog));
    EXPECT_EQ(StringOf(pane->GetWorkingCopy(), sample::kNotes), "typed");
}

TEST_F(PaneTest, ACommitCanTakeTheWorkingCopyAndTheCommandAway) {
    auto* command = new BCommand;
    command->commandId = 5030;
    SPanel* pane = NewPane(nullptr, 0, command);
    const int copy = pane->DetachWorkingCopy();
    std::unique_ptr<BCommand> taken = pane->ReleaseCommand();
    EXPECT_EQ(taken.get(), command);
    // With the copy detached the pane counts as having no data, and destroying it must not touch
    // the record.
    EXPECT_FALSE(pane->HasData());
    pane->Destroy();
    DeletePending();
    EXPECT_TRUE(Alive(&m_db, copy)) << "a detached copy belongs to whoever took it";
    // The test took the copy over, so it deletes it.
    BData(&m_db, copy).Delete();
}

TEST_F(PaneTest, BestSizeIsTheSizersMinimumPlusSixUntilARebuildForgetsIt) {
    SPanel* pane = NewPane();
    // Six more in each direction: a minimum of 200 by 100 gives a best size of 206 by 106.
    const wxSize expected = pane->GetSizer()->GetMinSize() + wxSize(6, 6);
    EXPECT_EQ(pane->bestSize, expected);
    EXPECT_EQ(pane->GetBestSize(), expected);
    EXPECT_EQ(pane->GetVirtualSize().x, std::max(expected.x, pane->GetClientSize().x));
    pane->Rebuild();
    // A width of -1 means that no best size is kept.
    EXPECT_EQ(pane->bestSize.x, -1);
}

TEST_F(PaneTest, SettingDataPostsASizeEventToTheParentExceptForTheCloudSearchTemplate) {
    // Static, as is the field list, because the schema is given the template's address and the
    // template points to the list.
    static SDialogTemplate cloudSearch(SPanel::kNoPostSizeTemplate);
    static const int fields[] = {sample::kName, 0};
    cloudSearch.fieldList = fields;
    m_db.FindSchema(sample::kRecord)->AddDialogTemplate(&cloudSearch);
    for (int templateId : {kPaneTemplate, int{SPanel::kNoPostSizeTemplate}}) {
        auto* holder = new wxPanel(m_frame);
        int sizes = 0;
        holder->Bind(wxEVT_SIZE, [&sizes](wxSizeEvent& event) {
            ++sizes;
            event.Skip();
        });
        auto* pane = new SPanel(holder, wxID_ANY);
        pane->SetData(&m_db, m_stored.GetId(), templateId, nullptr, 0);
        // Creating the pane may already have sent size events, so the count restarts here and sees
        // only what is still waiting in the queue.
        sizes = 0;
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(sizes, templateId == kPaneTemplate ? 1 : 0) << templateId;
        holder->Destroy();
    }
}

TEST_F(PaneTest, ARequestedRebuildHappensAtIdleOrWaitsForActivation) {
    SPanel* pane = NewPane();
    m_frame->Layout();
    // The baseline: each later build of the controls runs the template's init once more.
    const int initsAfterSetData = Calls().inits;
    // Marks the old control. A new one could be given the same address, so comparing pointers
    // would not prove that it was replaced.
    SPanel::FindControl(pane, sample::kCount)->SetName("before the rebuild");
    pane->rebuildRequested = true;
    pane->rebuildOnActivation = true;
    // Both flags are set, so idle time leaves the request standing, and OnActivate(true) carries
    // it out and clears it.
    Idle();
    EXPECT_EQ(Calls().inits, initsAfterSetData) << "waits for activation";
    pane->OnActivate(true);
    EXPECT_EQ(Calls().inits, initsAfterSetData + 1);
    EXPECT_FALSE(pane->rebuildRequested);

    pane->rebuildOnActivation = false;
    pane->rebuildRequested = true;
    Idle();
    EXPECT_EQ(Calls().inits, initsAfterSetData + 2);
    ASSERT_NE(SPanel::FindControl(pane, sample::kCount), nullptr);
    EXPECT_NE(SPanel::FindControl(pane, sample::kCount)->GetName(), "before the rebuild") << "new controls";

    pane->relayoutRequested = true;
    Idle();
    EXPECT_FALSE(pane->relayoutRequested);
    // A requested relayout runs the init again too, which makes it the third build since the
    // baseline.
    EXPECT_EQ(Calls().inits, initsAfterSetData + 3);
}

TEST_F(PaneTest, ARebuildThatTheRebuildCausesReturnsAtOnce) {
    SPanel* pane = NewPane();
    PaneTemplate().initCallback = [](SPanel* p, BData*) {
        // Counted before the nested call, so a Rebuild that entered again would show as more than
        // 1.
        ++Calls().inits;
        p->Rebuild();  // would build forever if it re-entered
    };
    // Reset so that only the Rebuild below is counted, not the build done by NewPane.
    Calls().inits = 0;
    pane->Rebuild();
    EXPECT_EQ(Calls().inits, 1);
}

TEST_F(PaneTest, ActivationShowsValuesAndDeactivationReadsThemBackWhenThePaneWaitsForIt) {
    SPanel* pane = NewPane();
    // Values are carried over on activation and deactivation here because this flag is set.
    pane->rebuildOnActivation = true;
    std::vector<bool> seen;
    pane->activationCallback = [&seen](SPanel*, bool active) { seen.push_back(active); };
    Text(pane, sample::kNotes)->ChangeValue("read on leaving");
    pane->OnActivate(false);
    EXPECT_EQ(StringOf(pane->GetWorkingCopy(), sample::kNotes), "read on leaving");
    pane->GetWorkingCopy().SetString(sample::kNotes, "shown on coming back");
    // Changes the copy behind the control's back; the control still shows the old text until
    // activation writes the copy into it.
    pane->OnActivate(true);
    EXPECT_EQ(Text(pane, sample::kNotes)->GetValue(), "shown on coming back");
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(PaneTest, WithoutDataAGroupIsLaidOutAndAnEmbeddedWindowFillsThePane) {
    auto* pane = new SPanel(m_frame, wxID_ANY);
    // No SetData is called: the group is given directly, and CreateControls builds from it without
    // a record or a template.
    pane->group = std::make_unique<SGroup>(0, nullptr, wxVERTICAL, 2, 0);
    pane->group->AddItem(4242, L"plain", 0, SGroup::Label, 0, nullptr, 0, 0);
    pane->CreateControls();
    EXPECT_NE(SPanel::FindControl(pane, 4242), nullptr);

    auto* embedded = new wxWindow(pane, wxID_ANY);
    pane->embeddedWindow = embedded;
    pane->SetSize(120, 80);
    // Sent by hand, so that the pane places the embedded window now and the test need not wait for
    // the toolkit's own size event.
    wxSizeEvent size(wxSize(120, 80));
    pane->GetEventHandler()->ProcessEvent(size);
    EXPECT_EQ(embedded->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(embedded->GetSize(), pane->GetClientSize());
}

TEST_F(PaneTest, TheButtonBarOffersHelpCancelOkOrHelpClose) {
    for (bool closeOnly : {false, true}) {
        auto* pane = new SPanel(m_frame, wxID_ANY);
        // Both flags must be set before SetData, which builds the controls and with them the bar.
        pane->buttonBar = true;
        pane->closeOnly = closeOnly;
        pane->SetData(&m_db, m_stored.GetId(), kPaneTemplate, nullptr, 0);
        // Help, 5009, is there in both forms of the bar.
        EXPECT_NE(SPanel::FindControl(pane, 5009), nullptr);
        EXPECT_EQ(SPanel::FindControl(pane, 5001) != nullptr, closeOnly);
        EXPECT_EQ(SPanel::FindControl(pane, 5100) != nullptr, !closeOnly);
        EXPECT_EQ(SPanel::FindControl(pane, 5101) != nullptr, !closeOnly);
        pane->Destroy();
    }
}
}  // namespace
}  // namespace ui
