// Moving the library to another folder: the user's change of folder, the copy and the switch of
// the folder the next start uses.
#include <gtest/gtest.h>

#include <functional>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "brewing/NotesSchema.h"
#include "recipe/RecipeSchema.h"
#include "tests/documents/DataFolderFixture.h"

namespace data_folder_move_test {
using datafolder::DataFolderTest;
using datafolder::DirectorySetting;
using testsupport::Answers;
using testsupport::ScratchFolder;

struct Answer {
    QuestionKind kind;
    int answer;
};

void Script(const std::vector<Answer>& answers) {
    for (const Answer& a : answers) Answers().Queue(a.kind, a.answer);
}

constexpr Answer kNoBackup{QuestionKind::Html, 16};
constexpr Answer kConfirmCopy{QuestionKind::Html, 4};
constexpr Answer kNextStartNotice{QuestionKind::Message, 4};

class DataFolderMove : public DataFolderTest {
protected:
    void ChangeTo(const std::optional<wxString>& chosen) {
        frame->folders.push_back(chosen);
        doc->ChangeDataDirectory();
    }
    // Forgets the settings file so that the next case starts from none.
    void ForgetSettings() {
        const wxString settings = BackupFolder() + GetApplicationName() + ".txt";
        if (wxFileExists(settings)) wxRemoveFile(settings);
        LoadSaveSettings(false);
    }
    void NextCase() {
        Answers().Reset();
        frame->closes.clear();
        frame->prompts.clear();
        ForgetSettings();
    }
};

// The chosen folder is compared after one trailing separator is dropped and both paths are
// normalised; a new folder is made with its parents and named absolutely in "Directory".
TEST_F(DataFolderMove, ChosenPathsAreComparedAndStoredNormalised) {
    ScratchFolder elsewhere("kwmoveto");
    const wxString here = DataFolder();
    const wxString bare = here.Left(here.length() - 1);
    const wxString cwdBefore = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(elsewhere.Path()));
    const wxString cwd = wxGetCwd() + "/";
    wxString homeBefore;
    const bool hadHome = wxGetEnv("HOME", &homeBefore);
    wxSetEnv("HOME", elsewhere.Path() + "home");  // "~" never reaches the real home
    ASSERT_TRUE(wxMkdir(elsewhere.Path() + "home"));

    struct Case {
        const char* name;
        std::optional<wxString> chosen;
        std::vector<Answer> answers;
        wxString movedTo;  // empty: nothing changes
    };
    const Case cases[] = {
        {"cancelled", std::nullopt, {}, ""},
        {"empty", wxString(), {}, ""},
        {"the same text", here, {}, ""},
        {"without its trailing separator", bare, {kNoBackup}, ""},
        {"a second separator", here + "/", {kNoBackup}, ""},
        {"dots leading back to it", here + "Reports/../", {kNoBackup}, ""},
        {"relative", wxString("moved-rel"), {kNoBackup, kConfirmCopy, kNextStartNotice}, cwd + "moved-rel/"},
        {"home folder", wxString("~/moved-home/"), {kNoBackup, kConfirmCopy, kNextStartNotice},
         elsewhere.Path() + "home/moved-home/"},
        {"missing parents", elsewhere.Path() + "a/b/./c", {kNoBackup, kConfirmCopy, kNextStartNotice},
         elsewhere.Path() + "a/b/c/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        Script(c.answers);
        ChangeTo(c.chosen);
        EXPECT_EQ(Answers().Pending(), 0u);
        ASSERT_EQ(frame->prompts.size(), 1u);
        EXPECT_EQ(frame->prompts[0], ResourceText(8478) + " | " + ResourceText(10161) + " | " + here);
        EXPECT_EQ(DirectorySetting(), c.movedTo);
        if (c.movedTo.empty()) {
            EXPECT_TRUE(frame->closes.empty());
            continue;
        }
        EXPECT_EQ(Bytes(c.movedTo + "Recipe.kwmx"), Bytes(here + "Recipe.kwmx"));
        EXPECT_EQ(frame->closes, std::vector<std::string>{"forced"});
        LoadSaveSettings(false);
        EXPECT_EQ(DirectorySetting(), c.movedTo) << "written to the settings file";
    }
    wxSetWorkingDirectory(cwdBefore);
    if (hadHome) wxSetEnv("HOME", homeBefore);
}

// A folder that already holds a library: its first button only switches to it; the other copies
// this library over it after the confirmation, which can still stop everything.
TEST_F(DataFolderMove, FolderHoldingALibrary) {
    const std::string theirs = "<Recipe><Data></Data></Recipe>";
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        bool switched, copied;
    };
    const Case cases[] = {
        {"use that library", {kNoBackup, {QuestionKind::Html, 4}, kNextStartNotice}, true, false},
        {"copy mine over it", {kNoBackup, {QuestionKind::Html, 16}, kConfirmCopy, kNextStartNotice}, true, true},
        {"copy, then not confirmed", {kNoBackup, {QuestionKind::Html, 16}, {QuestionKind::Html, 16}}, false, false},
    };
    testsupport::WriteBytes(DataFile("mine.txt"), "mine");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        ScratchFolder target("kwlibthere");
        testsupport::WriteBytes(target / "Recipe.kwmx", theirs);
        Script(c.answers);
        ChangeTo(target.Path());

        EXPECT_EQ(Answers().Pending(), 0u);
        const std::vector<Question>& asked = Answers().Asked();
        ASSERT_GE(asked.size(), 2u);
        EXPECT_EQ(asked[0].message, ResourceText(10158));
        EXPECT_EQ(asked[1].message, wxString::Format(ResourceText(9895), target.Path()));
        EXPECT_EQ(DirectorySetting(), c.switched ? target.Path() : wxString());
        EXPECT_EQ(Bytes(target / "Recipe.kwmx"), c.copied ? Bytes(DataFile("Recipe.kwmx")) : theirs);
        EXPECT_EQ(wxFileExists(target / "mine.txt"), c.copied);
        EXPECT_EQ(frame->closes, c.switched ? std::vector<std::string>{"forced"} : std::vector<std::string>{});
        if (c.switched) {
            EXPECT_EQ(asked.back().message, ResourceText(9898));
        }
    }
}

// The backup offer runs the zip backup through its slot with the main frame; without a slot the
// move goes on all the same. A folder that cannot be made is told and changes nothing.
TEST_F(DataFolderMove, BackupOfferAndAFolderThatCannotBeMade) {
    Script({{QuestionKind::Html, 4}, {QuestionKind::Message, 4}});
    ChangeTo(DataFile("Recipe.kwmx") + "/inside");
    EXPECT_EQ(backups, std::vector<wxWindow*>{frame});
    ASSERT_EQ(Answers().Asked().size(), 2u);
    EXPECT_EQ(Answers().Asked()[1].message, ResourceText(8479));
    EXPECT_EQ(Answers().Asked()[1].caption, "Message");
    EXPECT_EQ(DirectorySetting(), "");
    EXPECT_TRUE(frame->closes.empty());

    NextCase();
    doc->backupBeforeMove = nullptr;
    ScratchFolder target("kwnobackup");
    Script({{QuestionKind::Html, 4}, kConfirmCopy, kNextStartNotice});
    ChangeTo(target.Path());
    EXPECT_EQ(DirectorySetting(), target.Path());
}

// A copy that misses a file leaves "Directory" as it was, says which file, and the program goes on.
TEST_F(DataFolderMove, FailedCopyKeepsTheFolderAndTellsWhy) {
    testsupport::WriteBytes(DataFile("Broken.kwmx"), "a table");
    ScratchFolder target("kwpartial");
    ASSERT_TRUE(wxMkdir(target / "Broken.kwmx"));  // a folder of its name: no copy, even by root
    Script({kNoBackup, kConfirmCopy, {QuestionKind::Message, 4}});
    ChangeTo(target.Path());

    EXPECT_EQ(Answers().Pending(), 0u);
    const Question& told = Answers().Asked().back();
    EXPECT_TRUE(told.message.StartsWith(wxString::Format(ResourceText(10775), target.Path(), "").BeforeLast(':')))
        << told.message;
    EXPECT_TRUE(told.message.Contains(DataFile("Broken.kwmx"))) << told.message;
    EXPECT_EQ(DirectorySetting(), "");
    EXPECT_FALSE(wxFileExists(BackupFolder() + GetApplicationName() + ".txt"));
    EXPECT_TRUE(frame->closes.empty()) << "the program keeps running";
    EXPECT_TRUE(wxFileExists(target / "Recipe.kwmx")) << "what could be copied stays for the user to see";
}

// What only this run holds reaches the new folder: a note typed now (the notes are not logged),
// the default recipe, the column sets and the options.
TEST_F(DataFolderMove, MoveTakesWhatIsOnlyInMemory) {
    for (const char* file : {"opts.xml", "DefRecipe.kwopt", "KWCols.BX2"})
        if (wxFileExists(DataFile(file))) wxRemoveFile(DataFile(file));
    BData note(&Db(), Db().NewRecordById(NotesField::Type));
    note.SetString(NotesField::Name, "Dry hop on day 4");
    Root(*doc, NotesField::Type).TableAddItem(note.GetId());
    BSchema* recipeType = Db().FindSchema(RecipeField::TypeId);
    BData(&Db(), recipeType->GetDefaultRecord()).SetString(RecipeField::Name, "House Pale");
    ASSERT_EQ(Bytes(DataFile("Notes.kwmx")).find("Dry hop on day 4"), std::string::npos) << "not on disk yet";

    ScratchFolder target("kwmemory");
    Script({kNoBackup, kConfirmCopy, kNextStartNotice});
    ChangeTo(target.Path());

    EXPECT_NE(Bytes(target / "Notes.kwmx").find("Dry hop on day 4"), std::string::npos);
    EXPECT_NE(Bytes(target / "DefRecipe.kwopt").find("House Pale"), std::string::npos);
    EXPECT_TRUE(wxFileExists(target / "KWCols.BX2"));
    EXPECT_TRUE(wxFileExists(target / "opts.xml"));
    EXPECT_EQ(DirectorySetting(), target.Path());
}

// Given without a trailing slash the target gets one, with the four folders right below it; a
// Reports folder there keeps its files; the running program's lock file is not copied.
TEST_F(DataFolderMove, CopyDataFolderPreparesTheTarget) {
    ScratchFolder parent("kwcopyto");
    const wxString target = parent.Path() + "lib";
    ASSERT_TRUE(wxMkdir(target));
    ASSERT_TRUE(wxMkdir(target + "/Reports"));
    testsupport::WriteBytes(target + "/Reports/mine.htm", "kept");
    testsupport::WriteBytes(DataFile("InUse.lck"), std::string("\1\0\0\0", 4));

    wxString given = target;
    EXPECT_TRUE(doc->CopyDataFolder(DataFolder(), given));
    EXPECT_EQ(given, target + "/");
    for (const char* sub : {"Backup", "Reports", "Updates", "Archive"}) EXPECT_TRUE(wxDirExists(given + sub)) << sub;
    EXPECT_EQ(Bytes(given + "Reports/mine.htm"), "kept");
    EXPECT_FALSE(wxFileExists(given + "InUse.lck"));
    EXPECT_TRUE(wxFileExists(DataFile("InUse.lck"))) << "the running program's own stays";
    EXPECT_EQ(DirectorySetting(), given);
    EXPECT_TRUE(Answers().Asked().empty());
}

// The folder-move command reaches the change of folder through the dispatcher.
TEST_F(DataFolderMove, CommandAsksForTheFolder) {
    auto cmd = std::make_unique<BCommand>();
    cmd->commandId = 8477;
    cmd->frame = frame;
    cmd->db = &Db();
    frame->folders.push_back(std::nullopt);
    EXPECT_TRUE(doc->ProcessCommand(cmd.release()));
    ASSERT_EQ(frame->prompts.size(), 1u);
    EXPECT_TRUE(frame->prompts[0].StartsWith(ResourceText(8478)));
}
}  // namespace
