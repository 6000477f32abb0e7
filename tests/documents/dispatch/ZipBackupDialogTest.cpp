// The backup and restore commands as the user meets them: the save dialog and its notice, the
// restore's offer of a backup, its open dialog, the views asked before anything is unpacked, and
// the forced close after a restore with the save flag cleared.
#include <gtest/gtest.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "documents/DocumentHelpers.h"
#include "support/gui/CloseQuestionScope.h"
#include "tests/documents/ZipBackupFixture.h"
#include "tests/documents/dispatch/DispatchFixture.h"

namespace zip_backup_dialog_test {
using testsupport::Answers;

constexpr int kBackupCommand = 10033;
constexpr int kRestoreCommand = 10034;
constexpr int kFirstButton = 4, kSecondButton = 16;

class ZipBackupDialogTest : public dispatchtest::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        SetProgressDialogsShown(false);
        // The program's frame closes itself; here the close is only recorded (with whether it
        // could be refused).
        frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) { closes.push_back(event.CanVeto()); });
        testsupport::WriteBytes(m_zips / "restore.zip", ziptest::RawZip({{"Hops.kwmx", "restored hops"}}));
    }
    void TearDown() override {
        SetProgressDialogsShown(true);
        DispatchTest::TearDown();
    }
    wxString Zip(const char* name) const { return m_zips / name; }
    std::string Hops() const { return testsupport::ReadBytes(DataFolder() + "Hops.kwmx"); }
    bool Asked(QuestionKind kind, const wxString& text) const {
        for (const Question& q : Answers().Asked())
            if (q.kind == kind && (q.message == text || q.caption == text)) return true;
        return false;
    }

    std::vector<bool> closes;
    testsupport::ScratchFolder m_zips{"kwzips"};
};

TEST_F(ZipBackupDialogTest, BackupCommandWritesTheZipTellsAndRemembersTheFolder) {
    Answers().Choose(QuestionKind::SaveFile, Zip("mine.zip"));
    Answers().Queue(QuestionKind::Html, kFirstButton);
    ASSERT_TRUE(Process(FrameCommand(kBackupCommand)));
    EXPECT_TRUE(wxFileExists(Zip("mine.zip")));
    EXPECT_TRUE(Asked(QuestionKind::Html, ResourceText(10036)));
    EXPECT_EQ(Answers().Asked().front().wildcard, ResourceText(10035));
    EXPECT_EQ(Corekit::GetOptions().GetStringValue(8242) + "/", m_zips.Path());
    EXPECT_TRUE(closes.empty());
}

// Whichever answer the first question gets, the restore goes on to ask for the zip; cancelling
// there leaves the library and the running program as they were.
TEST_F(ZipBackupDialogTest, CancellingTheOpenDialogRestoresNothingWithOrWithoutABackupFirst) {
    for (int answer : {kSecondButton, kFirstButton}) {
        SCOPED_TRACE(answer);
        Answers().Reset();
        const std::string hopsBefore = Hops();
        Answers().Queue(QuestionKind::Html, answer);
        if (answer == kFirstButton) {
            Answers().Choose(QuestionKind::SaveFile, Zip("before.zip"));
            Answers().Queue(QuestionKind::Html, kFirstButton);
        }
        Answers().Cancel(QuestionKind::OpenFile);
        ASSERT_TRUE(Process(FrameCommand(kRestoreCommand)));
        RunPending();
        EXPECT_EQ(Answers().Asked().front().message, ResourceText(10039));
        EXPECT_EQ(wxFileExists(Zip("before.zip")), answer == kFirstButton);
        EXPECT_EQ(Asked(QuestionKind::Html, ResourceText(10049)), answer == kFirstButton);
        EXPECT_EQ(Hops(), hopsBefore);
        EXPECT_TRUE(doc->SaveFlag());
        EXPECT_TRUE(closes.empty());
    }
}

// The open views are asked before anything is unpacked; after the restore the save flag is
// cleared and the main frame is closed with no way to refuse.
TEST_F(ZipBackupDialogTest, RestoreClosesTheViewsSwitchesTheFilesAndForcesTheClose) {
    ASSERT_NE(OpenList(HopsField::TypeId), nullptr);
    ASSERT_EQ(frame->TabCount(), 1u);
    Answers().Queue(QuestionKind::Html, kSecondButton);
    Answers().Choose(QuestionKind::OpenFile, Zip("restore.zip"));
    Answers().Queue(QuestionKind::Html, kFirstButton);
    ASSERT_TRUE(Process(FrameCommand(kRestoreCommand)));
    RunPending();
    EXPECT_EQ(Hops(), "restored hops");
    EXPECT_TRUE(Asked(QuestionKind::Html, ResourceText(10041)));
    EXPECT_EQ(frame->TabCount(), 0u);
    EXPECT_FALSE(doc->SaveFlag());
    EXPECT_EQ(closes, std::vector<bool>{false});
}

// An editor with changes whose close question is cancelled stops the restore before anything
// is unpacked: the files, the flag and the program stay.
TEST_F(ZipBackupDialogTest, AViewThatRefusesToCloseCancelsTheRestore) {
    const testsupport::CloseQuestionScope askedBeforeClosing(true, ResourceText(8024));
    ASSERT_TRUE(Process(FrameCommand(7442)));
    RunPending();
    SView* editor = frame->GetActiveView();
    ASSERT_NE(editor, nullptr);
    editor->GetForm()->GetWorkingCopy().SetString(RecipeField::Name, wxString("Typed, not stored"));
    editor->GetForm()->TransferData(false);
    const std::string hopsBefore = Hops();

    Answers().Queue(QuestionKind::Html, kSecondButton);
    Answers().Choose(QuestionKind::OpenFile, Zip("restore.zip"));
    Answers().Press(kSecondButton);  // the close question: Cancel
    ASSERT_TRUE(Process(FrameCommand(kRestoreCommand)));
    RunPending();
    EXPECT_EQ(Hops(), hopsBefore);
    EXPECT_EQ(frame->TabCount(), 1u);
    EXPECT_TRUE(doc->SaveFlag());
    EXPECT_TRUE(closes.empty());
}
}  // namespace
