// The folder chooser, built for real; the user's clicks are played by the modal runner and the
// toolkit's folder picker answers from the scripted queue.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filefn.h>

#include "corekit/services/MessageBox.h"
#include "corekit/ui/FolderChooser.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SStaticText.h"
#include "support/ScratchFolder.h"
#include "support/gui/ScriptedAnswers.h"

namespace folder_chooser_test {
using testsupport::Answers;

// Each test gets a scratch folder with an existing "start" folder inside it, and a modal runner
// that plays the user: it clicks the choose button m_clicks times, notes the bold label in m_shown
// and ends the dialog with m_pressed. The runner captures the fixture and reads both settings only
// when a dialog runs, so a test sets them before it calls Choose().
class FolderChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Picking a missing folder moves the working folder of the whole process, so it is saved
        // here and put back in TearDown.
        m_savedCwd = wxGetCwd();
        m_start = m_dir / "start";
        wxMkdir(m_start);
        SetModalRunner([this](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Data Folder");
            auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(3540));
            // EXPECT, not ASSERT: the lambda returns an int, and ASSERT's bare return would not
            // compile there. The loop below tests button again for the same reason.
            EXPECT_NE(button, nullptr);
            for (int i = 0; button && i < m_clicks; ++i) {
                wxCommandEvent click(wxEVT_BUTTON, 3540);
                click.SetEventObject(button);
                // The event is handled before this call returns, so the pick and its effect on the
                // label are complete when the labels are read below.
                button->ProcessWindowEvent(click);
            }
            for (wxWindow* child : dialog.GetChildren())
                if (auto* label = dynamic_cast<SStaticText*>(child); label && label->bold) m_shown = label->GetLabel();
            return m_pressed;
        });
    }
    void TearDown() override {
        SetModalRunner(nullptr);
        // TearDown runs before the members are destroyed, so the process has left the scratch
        // folder by the time m_dir goes.
        wxSetWorkingDirectory(m_savedCwd);
    }
    bool Choose(wxString& path) {
        return RunChooseFolderDialog(nullptr, "Where your recipes live", "Data Folder", "Choose...", path);
    }

    testsupport::ScratchFolder m_dir{"kwfolder"};
    wxString m_savedCwd, m_start, m_shown;
    int m_clicks = 0;
    int m_pressed = wxID_OK;
};

TEST_F(FolderChooserTest, OkWithoutPickingReturnsTheStartingFolder) {
    wxString path = m_start;
    EXPECT_TRUE(Choose(path));
    EXPECT_EQ(path, m_start);
    EXPECT_EQ(m_shown, m_start);
}

// The label follows a pick at once, but the caller's path is written only when the dialog ends
// with OK; the two differ after a cancel.
TEST_F(FolderChooserTest, CancelAfterPickingLeavesThePathAlone) {
    const wxString picked = m_dir / "picked";
    wxMkdir(picked);
    Answers().Choose(QuestionKind::Folder, picked);
    m_clicks = 1;
    m_pressed = wxID_CANCEL;
    wxString path = m_start;
    EXPECT_FALSE(Choose(path));
    EXPECT_EQ(path, m_start);
    EXPECT_EQ(m_shown, picked);  // the label had followed the pick
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, "Where your recipes live");
    EXPECT_EQ(Answers().Asked()[0].value, m_start);  // the picker starts at the folder chosen so far
}

// Kept as the picker always did: a missing folder is created with 0755 and the working folder follows.
TEST_F(FolderChooserTest, AMissingFolderPickedIsCreatedAndBecomesTheWorkingFolder) {
    // Neither "new" nor "deeper" exists, so the parent has to be created as well.
    const wxString picked = m_dir / "new/deeper";
    Answers().Choose(QuestionKind::Folder, picked);
    m_clicks = 1;
    wxString path = m_start;
    EXPECT_TRUE(Choose(path));
    EXPECT_EQ(path, picked);
    ASSERT_TRUE(wxDirExists(picked));
    struct stat info {};
    ASSERT_EQ(stat(picked.utf8_str(), &info), 0);
    // st_mode also carries the file type; 0777 keeps just the permission bits.
    EXPECT_EQ(info.st_mode & 0777 & ~0022u, 0755u & ~0022u);  // as far as the umask lets it
    EXPECT_EQ(wxGetCwd(), picked);
}

TEST_F(FolderChooserTest, AFolderThatCannotBeCreatedIsReportedAndNotChosen) {
    testsupport::WriteBytes(m_dir / "afile", "x");
    // "afile" is an ordinary file, so no folder can be made beneath it, whatever rights the test
    // runs with.
    const wxString impossible = m_dir / "afile/sub";
    Answers().Choose(QuestionKind::Folder, impossible);
    // The refusal is a second question, a message box, and needs its own answer in the queue;
    // without one the box would count as unscripted and fail the test.
    Answers().Press(MessageBoxStyle::Ok);
    m_clicks = 1;
    wxString path = m_start;
    // The result tells how the dialog ended, not whether the pick worked: OK after a refused pick
    // is still true, with the path as it was.
    EXPECT_TRUE(Choose(path));
    EXPECT_EQ(path, m_start);
    EXPECT_EQ(m_shown, m_start);
    ASSERT_EQ(Answers().Asked().size(), 2u);
    EXPECT_EQ(Answers().Asked()[1].caption, "Error Message");
    EXPECT_NE(Answers().Asked()[1].message.Find(impossible), wxNOT_FOUND);
    EXPECT_EQ(Answers().Asked()[1].style & MessageBoxStyle::IconError, MessageBoxStyle::IconError);
}

TEST_F(FolderChooserTest, APickerCancelledChangesNothing) {
    Answers().Cancel(QuestionKind::Folder);
    m_clicks = 1;
    wxString path = m_start;
    EXPECT_TRUE(Choose(path));
    EXPECT_EQ(path, m_start);
    EXPECT_EQ(wxGetCwd(), m_savedCwd);
}

// This goes through ChooseFolderDialog, where one scripted answer stands for the whole dialog.
// m_clicks is 0 here, so the runner would have picked nothing, and the new path can only come from
// the queue.
TEST_F(FolderChooserTest, ScriptedWholeTheChooserStillCreatesOrRefusesTheFolder) {
    wxString path = m_start;
    Answers().Choose(QuestionKind::Folder, m_dir / "scripted");
    EXPECT_TRUE(ChooseFolderDialog(nullptr, "Where?", "Data Folder", "Choose...", path));
    EXPECT_EQ(path, m_dir / "scripted");
    EXPECT_TRUE(wxDirExists(path));

    testsupport::WriteBytes(m_dir / "afile", "x");
    Answers().Choose(QuestionKind::Folder, m_dir / "afile/sub");
    Answers().Press(MessageBoxStyle::Ok);
    // Unlike OK in the real dialog, a refused folder makes the scripted call return false. The
    // path keeps the result of the first call, not m_start.
    EXPECT_FALSE(ChooseFolderDialog(nullptr, "Where?", "Data Folder", "Choose...", path));
    EXPECT_EQ(path, m_dir / "scripted");
}
}  // namespace
