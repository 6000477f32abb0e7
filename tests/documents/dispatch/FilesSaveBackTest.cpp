// A user file opened as a list is asked about, and written back, only when the list changed since
// the file was read: an unchanged file keeps its bytes (what this program does not read included)
// and its mode; a changed one is written on Yes and keeps its mode.
#include <functional>
#include <sys/stat.h>

#include "corekit/services/MessageBox.h"
#include "tests/documents/dispatch/FilesFixture.h"

namespace filestest {
namespace files_save_back_test {
using testsupport::Answers;
using testsupport::FileMode;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

constexpr int kDelete = 7370;
constexpr int kCopy = 7367;
constexpr int kPaste = 7368;
constexpr int kRename = 7425;
constexpr int kEdit = 5030;

// Hops as another program exports them: with elements of its own that this program never reads.
constexpr const char* kHopsFile =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<HOPS>\n"
    "<HOP><NAME>Saaz</NAME><VERSION>1</VERSION><ALPHA>3.5</ALPHA><PRICE>12.40</PRICE>"
    "<X_PRODUCER_LOT>SZ-2291</X_PRODUCER_LOT></HOP>\n"
    "<HOP><NAME>Fuggle</NAME><VERSION>1</VERSION><ALPHA>4.5</ALPHA><PRICE>9.10</PRICE></HOP>\n"
    "</HOPS>\n";
constexpr const char* kRecipesFile =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<RECIPES><RECIPE><NAME>Club Bitter</NAME><VERSION>1</VERSION>"
    "<TYPE>All Grain</TYPE><BATCH_SIZE>20</BATCH_SIZE><X_JUDGE_NOTES>malty</X_JUDGE_NOTES></RECIPE></RECIPES>\n";

class FilesSaveBackTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        // The questions go to the scripted answers: one not expected fails the test.
        SetMessageBoxHook(nullptr);
        path = files / "club hops.xml";
        WriteBytes(path, kHopsFile);
        ASSERT_EQ(::chmod(path.fn_str(), 0644), 0);
    }

    SView* OpenHops() { return OpenFile(path); }
    SView* OpenFile(const wxString& file) {
        SView* list = OpenThroughDialog(file);
        EXPECT_NE(list, nullptr);
        if (list) EXPECT_EQ(list->filePath, file);
        return list;
    }
    // The message boxes asked so far (the file dialog and text prompts left out).
    static std::vector<Question> Boxes() {
        std::vector<Question> boxes;
        for (const Question& asked : Answers().Asked())
            if (asked.kind == QuestionKind::Message) boxes.push_back(asked);
        return boxes;
    }
    BData FirstRecord(SView* list) { return Record(ListFolder(list).TableGetAt(0)); }
    std::unique_ptr<BCommand> OnFirstRecord(int id, SView* list) {
        auto cmd = ViewCommand(id, list);
        Select(*cmd, {FirstRecord(list).GetId()});
        return cmd;
    }
    // Opens the first record in its editor, gives it the name there and presses OK.
    void EditInEditor(SView* list, const wxString& name) {
        ASSERT_TRUE(Process(OnFirstRecord(kEdit, list)));
        RunPending();
        SView* editor = frame->GetActiveView();
        ASSERT_TRUE(editor && editor->GetForm());
        editor->GetForm()->GetWorkingCopy().SetName(name);
        editor->GetForm()->TransferData(false);
        wxCommandEvent ok(wxEVT_MENU, SView::kOk);
        editor->GetEventHandler()->ProcessEvent(ok);
        RunPending();
    }

    wxString path;
};

// Looking at the file changes nothing, whichever way the list goes.
TEST_F(FilesSaveBackTest, AnUnchangedFileIsNeitherAskedAboutNorWritten) {
    const struct {
        const char* name;
        std::function<bool(SView*)> close;
    } closes[] = {
        {"the list closed", [](SView* list) { return list->Close(); }},
        {"every tab closed, as when quitting", [this](SView*) { return frame->notebook->DeleteAllPages(false); }},
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.name);
        SView* list = OpenHops();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(ListFolder(list).TableSize(), 2);
        EXPECT_TRUE(c.close(list));
        RunPending();
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(ReadBytes(path), kHopsFile);
        EXPECT_EQ(FileMode(path), 0644);
    }
}

// Every kind of change to the list makes closing ask; Yes writes the file, which keeps its mode.
TEST_F(FilesSaveBackTest, AChangedFileIsAskedAboutAndWrittenOnYesKeepingItsMode) {
    const struct {
        const char* name;
        std::function<void(SView*)> change;
        int hopsWritten;
    } changes[] = {
        {"a hop renamed in the list",
         [this](SView* list) {
             Answers().Type("Saaz (2024)");
             ASSERT_TRUE(Process(OnFirstRecord(kRename, list)));
         },
         2},
        {"a hop edited in its editor", [this](SView* list) { EditInEditor(list, "Saaz (2024)"); }, 2},
        {"a hop deleted", [this](SView* list) { ASSERT_TRUE(Process(OnFirstRecord(kDelete, list))); }, 1},
        {"a hop deleted and the delete undone",
         [this](SView* list) {
             ASSERT_TRUE(Process(OnFirstRecord(kDelete, list)));
             ASSERT_TRUE(doc->Undo());
         },
         2},
        {"a hop copied and pasted",
         [this](SView* list) {
             ASSERT_TRUE(Process(OnFirstRecord(kCopy, list)));
             ASSERT_TRUE(Process(ViewCommand(kPaste, list)));
         },
         3},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, kHopsFile);
        Answers().Reset();
        SView* list = OpenHops();
        ASSERT_NE(list, nullptr);
        c.change(list);
        RunPending();
        ASSERT_EQ(frame->GetActiveView(), list);
        Answers().Press(MessageBoxStyle::Yes);
        EXPECT_TRUE(list->Close());
        RunPending();
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_TRUE(Boxes()[0].message.Contains("'club hops.xml'")) << Boxes()[0].message;
        const std::string written = ReadBytes(path);
        EXPECT_NE(written, kHopsFile);
        size_t hops = 0;
        for (size_t at = written.find("<HOP>"); at != std::string::npos; at = written.find("<HOP>", at + 1)) ++hops;
        EXPECT_EQ(hops, static_cast<size_t>(c.hopsWritten));
        EXPECT_EQ(FileMode(path), 0644);
    }
}
// A recipe edited in its editor is stored into the opened file's folder, not the library's.
TEST_F(FilesSaveBackTest, ARecipeEditedInItsEditorMakesClosingAsk) {
    const wxString recipes = files / "club recipes.xml";
    WriteBytes(recipes, kRecipesFile);
    ASSERT_EQ(::chmod(recipes.fn_str(), 0644), 0);
    SView* list = OpenFile(recipes);
    ASSERT_NE(list, nullptr);
    EditInEditor(list, "Club Bitter (2024)");
    ASSERT_EQ(frame->GetActiveView(), list);
    EXPECT_EQ(FirstRecord(list).GetName(), "Club Bitter (2024)");
    Answers().Press(MessageBoxStyle::Yes);
    EXPECT_TRUE(list->Close());
    RunPending();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(ReadBytes(recipes).find("Club Bitter (2024)"), std::string::npos);
    EXPECT_EQ(FileMode(recipes), 0644);
}
}  // namespace
}  // namespace filestest
