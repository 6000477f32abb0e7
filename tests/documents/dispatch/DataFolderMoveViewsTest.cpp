// Open editors when the library moves to another folder: each is asked before anything is saved
// or copied, so what it stores reaches the new folder; one that stays open cancels the move.
#include <gtest/gtest.h>

#include "corekit/services/Folders.h"
#include "corekit/services/Settings.h"
#include "corekit/ui/SView.h"
#include "documents/DataFolderMove.h"
#include "documents/DocumentHelpers.h"
#include "tests/documents/dispatch/DispatchFixture.h"

namespace data_folder_move_views_test {
using namespace dispatchtest;
using testsupport::Answers;

constexpr int kYes = 2, kOk = 4, kNo = 8, kCancel = 16;

wxString DirectorySetting() {
    wxString value;
    GetSetting("Directory", value);
    return value;
}

// The chosen folder is the test's; the close that ends the run is only recorded.
class MovingFrame : public PlacingFrame {
public:
    explicit MovingFrame(SDocument* doc) : PlacingFrame(doc) {
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { ++closes; });
    }
    bool AskForFolder(const wxString&, const wxString&, wxString& path) override {
        path = chosen;
        return true;
    }
    wxString chosen;
    int closes = 0;
};

class DataFolderMoveViewsTest : public DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        LoadSaveSettings(false);
        SetDataDir(DataFolder());  // the options file lives beside the library
        SetProgressDialogsShown(false);
        doc->frame = nullptr;
        frame->Destroy();
        frame = m_frame = new MovingFrame(doc.get());
        doc->frame = frame;
        doc->backupBeforeMove = nullptr;
        m_closeQuestion = SView::GetCloseQuestion();
        m_closeAsked = SView::GetCloseQuestionAsked();
        SView::SetCloseQuestion("Save the changes?", true);
    }
    void TearDown() override {
        SView::SetCloseQuestion(m_closeQuestion, m_closeAsked);
        SetProgressDialogsShown(true);
        DispatchTest::TearDown();
        LoadSaveSettings(false);  // leaves no "Directory" of a scratch folder to later tests
    }
    // An editor of the hop holding a typed alpha that is not stored yet.
    SView* OpenEditorTyping(const BData& hop, double alpha) {
        EXPECT_TRUE(Process(OpenCommand(5030, hop)));
        RunPending();
        SView* editor = frame->GetActiveView();
        if (!editor || editor->GetEditorRecord() != hop.GetId()) return nullptr;
        editor->GetForm()->GetWorkingCopy().SetDouble(HopsField::Alpha, alpha);
        editor->GetForm()->TransferData(false);
        return editor;
    }
    // The alpha of the hop of that name in the Hops table of the folder, its log applied.
    double AlphaIn(const wxString& folder, const wxString& name) {
        BData hops(&Db(), Db().NewTable(1020, HopsField::TypeId, L"Hops", true, 16));
        EXPECT_TRUE(hops.LoadAndApply(folder + "Hops.kwmx")) << folder;
        hops.SetTxLogged(false);
        hops.SetString(Fid::TxPath, wxString());
        const double alpha = BData(&Db(), hops.FindItemByName(name)).GetDouble(HopsField::Alpha);
        hops.Delete();
        return alpha;
    }

    MovingFrame* m_frame = nullptr;

private:
    wxString m_closeQuestion;
    bool m_closeAsked = false;
};

TEST_F(DataFolderMoveViewsTest, AnEditorIsAskedBeforeTheCopyAndARefusalCancelsTheMove) {
    struct Case {
        const char* name;
        bool libraryThere;  // the chosen folder holds a library, and the user switches to it
        int closeAnswer;
        bool moved;
        bool typedCopied;
    };
    const Case cases[] = {
        {"stored, then copied", false, kYes, true, true},
        {"dropped, then copied", false, kNo, true, false},
        {"stays open: no copy", false, kCancel, false, false},
        {"stays open: no switch", true, kCancel, false, false},
    };
    double typed = 40.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers().Reset();
        if (wxFileExists(SettingsFilePath())) wxRemoveFile(SettingsFilePath());
        LoadSaveSettings(false);
        m_frame->closes = 0;
        testsupport::ScratchFolder target("kwmoveviews");
        const std::string theirs = "<Recipe><Data></Data></Recipe>";
        if (c.libraryThere) testsupport::WriteBytes(target / "Recipe.kwmx", theirs);
        m_frame->chosen = target.Path();
        const BData hop = Hop(0);
        const double stored = hop.GetDouble(HopsField::Alpha);
        typed += 1.0;
        SView* editor = OpenEditorTyping(hop, typed);
        ASSERT_NE(editor, nullptr);

        Answers().Queue(QuestionKind::Html, kCancel);  // no backup first
        Answers().Queue(QuestionKind::Html, kOk);      // use the library there, or confirm the copy
        Answers().Press(c.closeAnswer);
        if (c.moved) Answers().Press(kOk);  // the next start uses the new folder
        doc->ChangeDataDirectory();
        RunPending();

        EXPECT_EQ(Answers().Pending(), 0u);
        EXPECT_EQ(DirectorySetting(), c.moved ? target.Path() : wxString());
        EXPECT_EQ(m_frame->closes, c.moved ? 1 : 0);
        if (c.moved) {
            EXPECT_DOUBLE_EQ(AlphaIn(target.Path(), hop.GetName()), c.typedCopied ? typed : stored);
            EXPECT_EQ(frame->TabCount(), 0u);
        } else {
            EXPECT_EQ(Views(HopsField::TypeId).size(), 1u) << "the editor stays with its typing";
            if (c.libraryThere)
                EXPECT_EQ(testsupport::ReadBytes(target / "Recipe.kwmx"), theirs);
            else
                EXPECT_FALSE(wxFileExists(target / "Hops.kwmx")) << "nothing copied";
            CloseViews();
        }
    }
}
}  // namespace
