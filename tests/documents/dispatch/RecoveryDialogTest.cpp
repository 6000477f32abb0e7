// The recovery dialog through its command: the list, its buttons, the restore question and the
// editors of the table being restored.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/listctrl.h>

#include "corekit/ui/SView.h"
#include "documents/DocumentSchemas.h"
#include "tests/documents/dispatch/DispatchFixture.h"

namespace recovery_dialog_test {
using namespace dispatchtest;

// Drives the recovery dialog from inside its modal run. RunDialog installs a runner that hands the
// open dialog and its pane to the test's callback, and the callback chooses a table, selects a
// copy and presses a button, in that order, as the buttons need a selection. SetUp empties the
// backup folder, so row 0 is the copy the test itself wrote. Questions raised by a button are
// answered from the scripted answers, which must be queued before the press.
class RecoveryDialogTest : public DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        wxArrayString files;
        wxDir::GetAllFiles(BackupFolder(), &files, wxEmptyString, wxDIR_FILES);
        for (const wxString& file : files) wxRemoveFile(file);
        m_closeQuestion = SView::GetCloseQuestion();
        m_closeAsked = SView::GetCloseQuestionAsked();
    }
    void TearDown() override {
        SView::SetCloseQuestion(m_closeQuestion, m_closeAsked);
        DispatchTest::TearDown();
    }
    // Runs the dialog; `act` works in it while it is open.
    void RunDialog(const std::function<void(wxDialog&, SPanel&)>& act) {
        // The callback runs only if the command really opens a dialog, so `ran` keeps a test from
        // passing with none of its checks made.
        bool ran = false;
        ModalRunner previous = SetModalRunner([&](wxDialog& dialog) {
            ran = true;
            if (SPanel* pane = FindPane(&dialog)) act(dialog, *pane);
            return SPanel::kCancelId;
        });
        EXPECT_TRUE(Process(FrameCommand(9408)));
        SetModalRunner(previous);
        EXPECT_TRUE(ran);
    }
    // A control that is not found counts as disabled.
    static bool Enabled(SPanel& pane, int id) {
        wxWindow* control = SPanel::FindControl(&pane, id);
        return control && control->IsEnabled();
    }
    // The choice is set in the working copy and passed to the form; UpdateControls then reports
    // the field as changed, so that the rest of the pane follows.
    static void ChooseTable(SPanel& pane, int index) {
        pane.GetWorkingCopy().SetInt(RecoverField::TableChoice, index);
        pane.TransferData(false);
        pane.UpdateControls(RecoverField::TableChoice);
    }
    // The ASSERT leaves only this helper, not the calling test. UpdateControls lets the buttons
    // react to the new selection.
    static void SelectRow(SPanel& pane, long row) {
        auto* list = dynamic_cast<wxListCtrl*>(SPanel::FindControl(&pane, RecoverField::Files));
        ASSERT_NE(list, nullptr);
        list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        pane.UpdateControls(RecoverField::Files);
    }
    static std::vector<wxString> ColumnTitles(SPanel& pane) {
        std::vector<wxString> titles;
        auto* list = dynamic_cast<wxListCtrl*>(SPanel::FindControl(&pane, RecoverField::Files));
        if (!list) return titles;
        for (int column = 0; column < list->GetColumnCount(); ++column) {
            wxListItem item;
            // wxListCtrl fills in only what the mask asks for, so without it the title would come
            // back empty.
            item.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(column, item);
            titles.push_back(item.GetText());
        }
        return titles;
    }
    static void Press(SPanel& pane, int id) {
        wxWindow* button = SPanel::FindControl(&pane, id);
        ASSERT_NE(button, nullptr) << id;
        // The click goes straight to the button's handler, with the button as its source, as a
        // real click would have it.
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

private:
    wxString m_closeQuestion;
    bool m_closeAsked = false;
};

// The list of copies is headed by their file name and date; with nothing selected neither button
// works; a cancelled question restores and saves nothing but still updates the views.
TEST_F(RecoveryDialogTest, ButtonsWaitForASelectionAndACancelledQuestionRestoresNothing) {
    WriteHops(*doc, BackupFolder() + "Hops1.kwmx", {"A", "B", "C"});
    const std::vector<wxString> before = HopNames(*doc);
    SView* list = OpenList(HopsField::TypeId);
    ASSERT_NE(list, nullptr);
    int updates = 0;
    // Counts the call and passes it on to the callback that was there before, so the list still
    // updates itself.
    list->updateCallback = [&updates, previous = list->updateCallback](BDb* db) {
        ++updates;
        if (previous) previous(db);
    };
    const auto files = TableFiles();
    RunDialog([&](wxDialog& dialog, SPanel& pane) {
        EXPECT_FALSE(Enabled(pane, 9432));
        EXPECT_FALSE(Enabled(pane, 9433));
        ChooseTable(pane, 1);
        // Confirms that index 1 is the hops table, which the other tests rely on.
        EXPECT_TRUE(pane.GetWorkingCopy().GetStringValue(RecoverField::Text).StartsWith("Hops"));
        SelectRow(pane, 0);
        EXPECT_TRUE(Enabled(pane, 9432));
        EXPECT_TRUE(Enabled(pane, 9433));
        EXPECT_EQ(ColumnTitles(pane), (std::vector<wxString>{"File", "Date"}));
        dialog.Show();
        EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, wxGetCwd() + "/screenshots/recover-dialog.png"));
        testsupport::Answers().Press(16);
        // Read just before the press, so updates caused by choosing the table or the row do not
        // count.
        const int updatesBefore = updates;
        Press(pane, 9433);
        EXPECT_GT(updates, updatesBefore) << "the views are updated also when nothing was restored";
        ASSERT_EQ(testsupport::Answers().Asked().size(), 1u);
        EXPECT_EQ(testsupport::Answers().Asked()[0].caption, "Recover");
        EXPECT_TRUE(testsupport::Answers().Asked()[0].message.Contains("Hops1.kwmx"));
    });
    EXPECT_EQ(HopNames(*doc), before);
    EXPECT_EQ(TableFiles(), files) << "nothing saved, nothing restored";
}

TEST_F(RecoveryDialogTest, AnEditorOfTheTableIsAskedToCloseFirstAndItsRefusalKeepsTheTable) {
    WriteHops(*doc, BackupFolder() + "Hops1.kwmx", {"A", "B", "C"});
    SView::SetCloseQuestion("Save the changes?", true);
    SetOption(7550, 1);
    ASSERT_TRUE(Process(OpenCommand(5030, Hop(0))));
    RunPending();
    SView* editor = frame->GetActiveView();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->GetEditorRecord(), Hop(0).GetId());
    editor->GetForm()->GetWorkingCopy().SetDouble(HopsField::Alpha, 42.5);
    editor->GetForm()->TransferData(false);
    const std::vector<wxString> before = HopNames(*doc);

    // Refusal comes first because it leaves the changed editor open for the second pass. In the
    // other order the editor would be gone before its refusal could be tried.
    for (const int closeAnswer : {16, 8}) {
        RunDialog([&](wxDialog&, SPanel& pane) {
            ChooseTable(pane, 1);
            SelectRow(pane, 0);
            // Answers are used up in the order queued: the restore question comes before the
            // editor's close question.
            testsupport::Answers().Press(4);            // restore
            testsupport::Answers().Press(closeAnswer);  // the editor's close question
            Press(pane, 9433);
        });
        RunPending();
        if (closeAnswer == 16) {
            EXPECT_EQ(HopNames(*doc), before) << "the editor stayed open";
            EXPECT_EQ(Views(HopsField::TypeId).size(), 1u);
        } else {
            // The copy was written as A, B, C, and HopNames gives the restored table as C, B, A.
            EXPECT_EQ(HopNames(*doc), (std::vector<wxString>{"C", "B", "A"}));
            EXPECT_TRUE(Views(HopsField::TypeId).empty());
        }
    }
}

TEST_F(RecoveryDialogTest, OpenShowsTheCopyAsAFileListAndLeavesTheLibrary) {
    WriteHops(*doc, BackupFolder() + "Hops1.kwmx", {"A"});
    const std::vector<wxString> before = HopNames(*doc);
    RunDialog([&](wxDialog&, SPanel& pane) {
        ChooseTable(pane, 1);
        SelectRow(pane, 0);
        Press(pane, 9432);
    });
    RunPending();
    // Opening a copy only shows it: the library's hops stay as they were, and the new view carries
    // the path of the backup file.
    EXPECT_EQ(HopNames(*doc), before);
    SView* opened = frame->GetActiveView();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->filePath, BackupFolder() + "Hops1.kwmx");
}
}  // namespace
