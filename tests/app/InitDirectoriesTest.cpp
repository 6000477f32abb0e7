// The start-up check of the two folders, over every situation of the folder questions: each
// folder usable or not, installed or not, the library's files present or not, and each
// question answered OK or Cancel.
#include <gtest/gtest.h>

#include <vector>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "tests/app/AppFixture.h"

namespace init_directories_test {
using apptest::AppTest;
using testsupport::Answers;

// Where the data folder is, as the settings say.
enum class Data {
    AppData,     // no "Directory": the application data folder
    Elsewhere,   // "Directory" names an existing folder
    Unreachable  // "Directory" names a folder that cannot be created
};
// The folder the chooser answers with.
enum class Pick { None, Cancelled, WithLibrary, Empty, ReadOnly };

struct Case {
    const char* name;
    bool appDataUsable;
    Data data;
    const char* installed;  // the "Installed" value; null: no key
    bool dataFiles;         // opts.xml and Recipe.kwmx in the data folder
    bool recipeBackup;      // Recipe1.kwmx in the application data folder
    std::vector<int> answers;  // to the HTML questions, in order (4 OK, 16 Cancel)
    Pick pick;
    bool result;
    std::vector<int> asked;  // the texts shown, in order; the chooser shows 9886
    const char* directory;   // "appdata", "elsewhere", "picked" or "" (not stored)
};

const Case kCases[] = {
    {"FirstStartAsksNothing", true, Data::AppData, nullptr, false, false, {}, Pick::None, true, {}, "appdata"},
    {"InstalledWithLibrary", true, Data::Elsewhere, "true", true, false, {}, Pick::None, true, {}, "elsewhere"},
    {"NotInstalledNeedsNoFiles", true, Data::Elsewhere, nullptr, false, false, {}, Pick::None, true, {}, "elsewhere"},
    {"InstalledFalseStillCounts", true, Data::Elsewhere, "false", false, false, {16}, Pick::None, false, {9891}, ""},
    {"NeitherUsable", false, Data::AppData, nullptr, false, false, {4}, Pick::None, false, {9884}, ""},
    {"OnlyDataUsable", false, Data::Elsewhere, "true", true, false, {}, Pick::None, true, {}, "elsewhere"},
    {"InstalledDataLockedCancel", true, Data::Unreachable, "true", false, false, {16}, Pick::None, false, {9885}, ""},
    {"InstalledDataLockedPick", true, Data::Unreachable, "true", false, false, {4}, Pick::WithLibrary, true,
     {9885, 9886}, "picked"},
    {"InstalledDataLockedPickCancelled", true, Data::Unreachable, "true", false, false, {4}, Pick::Cancelled, false,
     {9885, 9886}, ""},
    {"NewDataMissingCancel", true, Data::Unreachable, nullptr, false, false, {16}, Pick::None, false, {9891}, ""},
    {"NewDataMissingPickEmpty", true, Data::Unreachable, nullptr, false, false, {4}, Pick::Empty, true, {9891, 9886},
     "picked"},
    {"RecipeBackupOnlyGoesOn", true, Data::Elsewhere, "true", false, true, {4}, Pick::None, true, {10023}, "elsewhere"},
    {"LibraryMissingPickLibrary", true, Data::Elsewhere, "true", false, false, {4}, Pick::WithLibrary, true,
     {9891, 9886}, "picked"},
    {"LibraryMissingPickEmptyKeep", true, Data::Elsewhere, "true", false, false, {4, 4}, Pick::Empty, true,
     {9891, 9886, 9892}, "picked"},
    {"LibraryMissingPickEmptyCancel", true, Data::Elsewhere, "true", false, false, {4, 16}, Pick::Empty, false,
     {9891, 9886, 9892}, ""},
    {"LibraryMissingPickCancelled", true, Data::Elsewhere, "true", false, false, {4}, Pick::Cancelled, false,
     {9891, 9886}, ""},
    {"PickedFolderNotWritable", true, Data::Elsewhere, "true", false, false, {4, 4}, Pick::ReadOnly, false,
     {9891, 9886, 9888}, ""},
};

class InitDirectoriesTest : public AppTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        m_cwd = wxGetCwd();
    }
    void TearDown() override {
        wxSetWorkingDirectory(m_cwd);
        AppTest::TearDown();
    }

    wxString m_cwd;
};

void Touch(const wxString& path) { testsupport::WriteBytes(path, "x"); }

TEST_P(InitDirectoriesTest, AsksWhatTheSituationNeeds) {
    const Case& c = GetParam();
    const wxString blocker = Home() + "plain-file";  // a file: nothing can be created below it
    Touch(blocker);
    apptest::ScopedEnv appDataEnv("KW_APPDATA_DIR", c.appDataUsable ? AppDataFolder() : blocker + "/appdata/");
    const wxString elsewhere = Home() + "library/";
    const wxString picked = Home() + "picked/";
    wxString data = c.data == Data::AppData ? AppDataFolder()
                    : c.data == Data::Elsewhere ? elsewhere
                                                : blocker + "/library/";
    wxFileName::Mkdir(elsewhere, 0755, wxPATH_MKDIR_FULL);
    if (c.dataFiles) {
        wxFileName::Mkdir(data, 0755, wxPATH_MKDIR_FULL);
        Touch(data + "opts.xml");
        Touch(data + "Recipe.kwmx");
    }

    // The settings file as an earlier run left it (in memory only when the folder is unusable).
    ResetFolders();
    if (c.data != Data::AppData) SetSetting("Directory", data);
    if (c.installed) SetSetting("Installed", c.installed);
    if (c.appDataUsable) {
        ASSERT_TRUE(LoadSaveSettings(true));
        LoadSaveSettings(false);
        ResetFolders();
    }
    if (c.recipeBackup) Touch(AppDataFolder() + "Recipe1.kwmx");

    size_t answer = 0;
    for (int id : c.asked) {
        if (id == 9886) {
            if (c.pick == Pick::Cancelled) {
                Answers().Cancel(QuestionKind::Folder);
            } else if (c.pick == Pick::ReadOnly) {
                Answers().Choose(QuestionKind::Folder, "/proc/");
            } else {
                Answers().Choose(QuestionKind::Folder, picked);
                wxFileName::Mkdir(picked, 0755, wxPATH_MKDIR_FULL);
                if (c.pick == Pick::WithLibrary) {
                    Touch(picked + "opts.xml");
                    Touch(picked + "Recipe.kwmx");
                }
            }
        } else {
            ASSERT_LT(answer, c.answers.size());
            Answers().Queue(QuestionKind::Html, c.answers[answer++]);
        }
    }

    BData& options = Corekit::GetOptions();
    EXPECT_EQ(App().InitDirectories(options), c.result);

    std::vector<int> asked;
    for (const Question& q : Answers().Asked()) {
        int found = 0;
        for (int id : {9884, 9885, 9886, 9888, 9891, 9892, 10023}) {
            wxString text = ResourceText(id);
            if (id == 9885 || id == 9891) text = wxString::Format(text, data);
            if (q.message == text) found = id;
        }
        EXPECT_NE(found, 0) << "unexpected question: " << q.message;
        asked.push_back(found);
    }
    EXPECT_EQ(asked, c.asked);

    wxString stored;
    const bool hasDirectory = GetSetting("Directory", stored);
    const wxString expected = wxString(c.directory) == "appdata"     ? AppDataFolder()
                              : wxString(c.directory) == "elsewhere" ? elsewhere
                              : wxString(c.directory) == "picked"    ? picked
                                                                     : wxString();
    if (c.result) {
        EXPECT_TRUE(hasDirectory);
        EXPECT_EQ(stored, expected);
        wxString dataNow;
        GetDataDir(dataNow, false);
        EXPECT_EQ(dataNow, expected) << "the run goes on with the folder the settings name";
        if (!c.appDataUsable) {
            wxString appDataNow;
            GetAppDataDir(appDataNow, false);
            EXPECT_EQ(appDataNow, expected) << "the settings and backups move to the data folder";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, InitDirectoriesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The stored settings file names the folder the start settled, for the next start.
TEST_F(AppTest, InitDirectoriesWritesTheSettingsFile) {
    ASSERT_TRUE(App().InitDirectories(Corekit::GetOptions()));
    const std::string written = testsupport::ReadBytes(AppDataFolder() + "Kettlewise3.txt");
    EXPECT_NE(written.find("Directory=" + std::string(AppDataFolder().utf8_str())), std::string::npos) << written;
}
}  // namespace
