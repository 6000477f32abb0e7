// The forced close that ends the run after a zip restore: no view can keep the program going
// with its save flag cleared, and the exit then writes nothing over the restored files.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <wx/dir.h>
#include <wx/weakref.h>

#include "brewing/HopsSchema.h"
#include "recipe/RecipeSchema.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentHelpers.h"
#include "tests/app/AppFixture.h"

namespace restore_forced_close_test {
using apptest::AppTest;
using testsupport::Answers;

constexpr int kRestoreCommand = 10034;
constexpr int kOpenRecordCommand = 5030;
constexpr int kLibraryEditorOption = 7550;  // 0 same tab (own window is a modal dialog)
constexpr int kRecipeEditorOption = 7551;   // 2 own window
constexpr int kSecondButton = 16;

class RestoreForcedCloseTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        m_closeQuestion = SView::GetCloseQuestion();
        m_closeAsked = SView::GetCloseQuestionAsked();
        SetProgressDialogsShown(false);
    }
    void TearDown() override {
        SetProgressDialogsShown(true);
        SView::SetCloseQuestion(m_closeQuestion, m_closeAsked);
        AppTest::TearDown();
    }
    std::map<wxString, std::string> Files() const {
        std::map<wxString, std::string> files;
        wxArrayString paths;
        wxDir::GetAllFiles(AppDataFolder(), &paths, wxEmptyString, wxDIR_FILES);
        for (const wxString& path : paths) files[wxFileName(path).GetFullName()] = testsupport::ReadBytes(path);
        files.erase("InUse.lck");
        return files;
    }
    static bool Process(KWFrame* frame, int id, int record = 0) {
        auto cmd = std::make_unique<BCommand>();
        cmd->commandId = id;
        cmd->frame = frame;
        cmd->db = &App().document->GetDb();
        cmd->currentItem = record;
        cmd->selectionCount = record ? 1 : 0;
        if (!App().document->ProcessCommand(cmd.get())) return false;
        cmd.release();
        return true;
    }
    // An editor of the record with a typed change not stored.
    static SView* EditorTyping(KWFrame* frame, int record, const std::function<void(BData&)>& type) {
        EXPECT_TRUE(Process(frame, kOpenRecordCommand, record));
        for (wxWindow* window : App().document->GetWindows()) {
            auto* view = dynamic_cast<SView*>(window);
            if (!view || view->GetEditorRecord() != record || !view->GetForm()) continue;
            type(view->GetForm()->GetWorkingCopy());
            view->GetForm()->TransferData(false);
            return view;
        }
        return nullptr;
    }

private:
    wxString m_closeQuestion;
    bool m_closeAsked = false;
};

// Editors opened after the restore asked the views, each with a change its close question would
// keep: the close after the restore closes them and the main frame all the same.
TEST_F(RestoreForcedCloseTest, EditorsThatWouldRefuseDoNotKeepTheRunGoing) {
    // The first start (its welcome shown), then the run under test.
    Answers().Queue(QuestionKind::Html, wxOK);
    ASSERT_TRUE(Start());
    Idle();
    CloseAndExit();
    ASSERT_TRUE(Start());
    Idle();
    KWDocument& doc = *App().document;
    const wxString zip = Home() + "library.zip";
    ASSERT_TRUE(doc.WriteBackup(zip));
    const std::map<wxString, std::string> restored = Files();
    BData hops(&doc.GetDb(), doc.GetDb().GetTable(HopsField::TypeId));
    BData recipes(&doc.GetDb(), doc.GetDb().GetTable(RecipeField::TypeId));
    int recipe = 0;
    for (int item : recipes.TableItems())
        if (!recipe && !BData(&doc.GetDb(), item).IsTable()) recipe = item;
    ASSERT_GT(hops.TableSize(), 0);
    ASSERT_NE(recipe, 0);
    hops.SetDirty(true);  // a change only in memory, which must not be written after the restore

    wxWeakRef<KWFrame> main = MainFrame();
    Answers().Queue(QuestionKind::Html, kSecondButton);  // no backup first
    Answers().Choose(QuestionKind::OpenFile, zip);
    Answers().Queue(QuestionKind::Html, wxOK);  // restored: the program ends
    ASSERT_TRUE(Process(main, kRestoreCommand));
    ASSERT_FALSE(doc.SaveFlag());
    ASSERT_TRUE(main) << "the close is queued";

    SView::SetCloseQuestion("Save the changes?", true);
    apptest::SetOption(kLibraryEditorOption, 0);
    apptest::SetOption(kRecipeEditorOption, 2);
    SView* inTab = EditorTyping(main, hops.TableGetAt(0), [](BData& hop) { hop.SetDouble(HopsField::Alpha, 77.0); });
    SView* ownFrame = EditorTyping(main, recipe, [](BData& r) { r.SetString(RecipeField::TasteNotes, wxString("typed")); });
    ASSERT_NE(inTab, nullptr);
    ASSERT_NE(ownFrame, nullptr);
    ASSERT_NE(wxGetTopLevelParent(ownFrame), main.get()) << "in a frame of its own";
    ASSERT_TRUE(main) << "the close is still queued";
    const size_t asked = Answers().Asked().size();
    for (int i = 0; i < 3; ++i) Idle();

    EXPECT_FALSE(main) << "the main frame is gone";
    EXPECT_TRUE(App().frames.empty()) << "and the editor's own frame";
    EXPECT_EQ(Answers().Asked().size(), asked) << "no view was asked";
    Exit();
    EXPECT_TRUE(Files() == restored) << "the exit wrote nothing";
}
}  // namespace
