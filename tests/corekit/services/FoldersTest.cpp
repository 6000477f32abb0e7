/*
 * Checks how the program picks its folders from settings, the environment, files and fallbacks.
 * Each test works in a scratch home below m_root, so nothing depends on the real user's folders.
 * Some answers are kept once found, and ResetFolders drops them so that one test can look up the
 * same folder afresh.
 */
#include <gtest/gtest.h>
#include <wx/dir.h>

#include "ScratchHome.h"
#include "corekit/services/Folders.h"
#include "corekit/services/Settings.h"
#include "support/TestSupport.h"

namespace folders_test {
using Folders = ScratchHome;

wxString DataDir(bool create = false) {
    wxString path;
    GetDataDir(path, create);
    return path;
}

TEST_F(Folders, DataFolderIsTheDirectorySettingWithASeparator) {
    struct Case {
        const char* setting;
        const char* expected;
    };
    const Case cases[] = {
        {"/home/brewer/Brewing", "/home/brewer/Brewing/"},
        {"/home/brewer/Brewing/", "/home/brewer/Brewing/"},
        {"C:\\Brewing\\", "C:\\Brewing\\"},
    };
    for (const Case& c : cases) {
        // The data folder is kept once read from the setting, so without this the second case
        // would still get the first one's folder.
        ResetFolders();
        SetSetting("Directory", c.setting);
        EXPECT_EQ(DataDir(), c.expected);
    }
}

TEST_F(Folders, DataFolderStaysForTheRunOnceRead) {
    // Had this fallback been kept, the setting made next would have no effect.
    EXPECT_EQ(DataDir(), AppData());  // no setting yet: the application data folder, not kept
    SetSetting("Directory", "/first/");
    EXPECT_EQ(DataDir(), "/first/");
    SetSetting("Directory", "/second/");
    EXPECT_EQ(DataDir(), "/first/");
}

TEST_F(Folders, ApplicationDataFolderIsCreatedPrivateOnlyWhenAsked) {
    wxString path;
    GetAppDataDir(path, false);
    EXPECT_EQ(path, AppData());
    EXPECT_FALSE(wxDirExists(AppData()));
    ResetFolders();
    GetAppDataDir(path, true);
    EXPECT_TRUE(wxDirExists(AppData()));
    // Only the owner may read, write or enter the folder.
    EXPECT_EQ(Mode(AppData()), 0700);

    SetAppDataDir("/elsewhere/");
    GetAppDataDir(path, true);
    EXPECT_EQ(path, "/elsewhere/");
}

// Each wxMkdir makes a better choice available, and the next call finds it without ResetFolders:
// this answer is worked out anew each time, unlike the data folder.
TEST_F(Folders, ReportsFolderFallsBackToTheDataFolderThenTheTemporaryFolder) {
    SetSetting("Directory", m_root + "data");
    wxString reports;
    GetReportsDir(reports);
    EXPECT_EQ(reports, m_root + "tmp/");  // no data folder yet
    wxMkdir(m_root + "data");
    GetReportsDir(reports);
    EXPECT_EQ(reports, m_root + "data/");
    wxMkdir(m_root + "data/Reports");
    GetReportsDir(reports);
    EXPECT_EQ(reports, m_root + "data/Reports/");
}

TEST_F(Folders, ResourcesFolderComesFromTheEnvironmentWithASeparator) {
    Redirect("KW_RESOURCES_DIR", m_root + "res");
    EXPECT_EQ(GetResourcesFolder(), m_root + "res/");
}

TEST_F(Folders, PreviousVersionFolderFromKwdirFileElseDocuments) {
    wxString old;
    GetOldDocumentsDir(old);
    EXPECT_EQ(old, m_root + "Documents/Kettlewise2/");
    // Two entries, because the lookup without kwdir.txt goes through the user's documents folder,
    // which logs its own result first.
    ASSERT_EQ(testsupport::Failures().log.size(), 2u);
    EXPECT_EQ(testsupport::Failures().log[0], "GetUserDocumentsDir() returning: " + m_root + "Documents");
    EXPECT_EQ(testsupport::Failures().log[1], "GetOldDocumentsDir() returning: " + old);

    ResetFolders();
    wxMkdir(AppData());
    // The line break at the end of the file must not become part of the path.
    WriteFile(AppData() + "kwdir.txt", "/Volumes/Old Brews/Kettlewise2/\n");
    GetOldDocumentsDir(old);
    EXPECT_EQ(old, "/Volumes/Old Brews/Kettlewise2/");
    EXPECT_TRUE(wxFileExists(AppData() + "kwdir.txt"));  // read, never deleted
}

TEST_F(Folders, WriteProbeUsesAFileOfItsOwn) {
    // Asking about a missing folder answers no and does not create it.
    EXPECT_FALSE(IsDirWritable(m_root + "missing", "test.txt"));
    EXPECT_FALSE(wxDirExists(m_root + "missing"));

    const wxString folder = m_root + "probe";
    wxMkdir(folder);
    // This file has the very name passed to the probe, so a probe writing to that name would
    // destroy its text.
    WriteFile(folder + "/test.txt", "the user's own file");
    EXPECT_TRUE(IsDirWritable(folder, "test.txt"));
    EXPECT_EQ(ReadFile(folder + "/test.txt"), "the user's own file");
    wxArrayString left;
    wxDir::GetAllFiles(folder, &left);
    // One file left means the probe also removed what it wrote.
    EXPECT_EQ(left.size(), 1u);

    // Mode 0500 lets the owner list and enter the folder but not add files. Write permission is
    // given back afterwards, since the folder could not be emptied without it.
    if (::geteuid() != 0) {  // root writes anywhere
        ::chmod(folder.fn_str(), 0500);
        EXPECT_FALSE(IsDirWritable(folder, "test.txt"));
        ::chmod(folder.fn_str(), 0700);
    }
}
}  // namespace
