// The cloud and proxy passwords never reach a file the program writes.
#include <gtest/gtest.h>
#include <wx/filename.h>

#include <chrono>
#include <cstdlib>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include "cloud/CloudSettings.h"
#include "corekit/services/Folders.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"
#include "tests/app/OptionsFixture.h"

namespace secret_options_test {
const char kCloudPassword[] = "Hunter2-cloud!";
const char kProxyPassword[] = "pr0xy-Secret_42";

// Every file under the folder that holds the text.
std::vector<wxString> FilesHolding(const wxString& folder, const char* secret) {
    std::vector<wxString> found;
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    for (const wxString& path : files) {
        wxFFile file(path, "rb");
        wxString bytes;
        if (file.IsOpened() && file.ReadAll(&bytes, wxConvISO8859_1) && bytes.Contains(secret)) found.push_back(path);
    }
    return found;
}

wxString DataFolderOfOptions() {
    wxString folder;
    GetDataDir(folder, false);
    return folder;
}

// What the toolkit logs at error level while it lives: the program shows that as an error box.
class ToolkitErrors : public wxLog {
public:
    ToolkitErrors() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~ToolkitErrors() override { wxLog::SetActiveTarget(m_previous); }
    std::vector<wxString> lines;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
        if (level <= wxLOG_Error) lines.push_back(text);
    }

private:
    wxLog* m_previous;
};

class SecretOptions : public OptionsTest {
protected:
    // The options files and their copies go to the data folder, which the program's start makes.
    void SetUp() override {
        OptionsTest::SetUp();
        wxFileName::Mkdir(DataFolderOfOptions(), 0700, wxPATH_MKDIR_FULL);
    }
    void SavePasswords() {
        auto data = Load();
        data->Record().SetString(8655, kCloudPassword);
        data->Record().SetString(8970, kProxyPassword);
        data->TransferOptions(true);
    }
    void TearDown() override {
        RemoveOptionsFiles();
        OptionsTest::TearDown();
    }
    static void RemoveOptionsFiles() {
        for (int n = 0; n <= 5; ++n) {
            wxString path;
            GetOptionsFileName(path, n);
            if (wxFileExists(path)) wxRemoveFile(path);
        }
    }
};

TEST_F(SecretOptions, SavedPasswordsReachNoFileButTheStoreAndTheOptionsRecord) {
    TakeSecretOptions(Options());
    SavePasswords();
    for (int save = 0; save < 3; ++save) Corekit::SaveOptions();  // opts.xml and its numbered copies
    m_document->SaveAllTables();
    for (const char* secret : {kCloudPassword, kProxyPassword}) {
        EXPECT_EQ(FilesHolding(DataFolderOfOptions(), secret), std::vector<wxString>{}) << secret;
        EXPECT_EQ(FilesHolding(DataFolder(), secret), std::vector<wxString>{}) << secret;
    }
    wxString path;
    GetOptionsFileName(path, 1);
    EXPECT_TRUE(wxFileExists(path)) << "the copies were written";
    EXPECT_EQ(m_store->secrets["option-8734"], kCloudPassword);
    EXPECT_EQ(m_store->secrets["option-8965"], kProxyPassword);
    wxString answered;
    Options().GetString(8734, answered);
    EXPECT_EQ(answered, kCloudPassword) << "the cloud client reads it after the transfer";
    EXPECT_FALSE(SecretsLastForSessionOnly());

    // The next start finds them in the store.
    Options().SetString(8734, "");
    Options().SetString(8965, "");
    TakeSecretOptions(Options());
    Options().GetString(8965, answered);
    EXPECT_EQ(answered, kProxyPassword);
}

TEST_F(SecretOptions, AFailingStoreKeepsThemForTheSession) {
    SetSecretStore(std::make_unique<MemorySecretStore>(true));
    TakeSecretOptions(Options());
    SavePasswords();
    EXPECT_TRUE(SecretsLastForSessionOnly());
    Options().SetString(8734, "");
    TakeSecretOptions(Options());
    wxString answered;
    Options().GetString(8734, answered);
    EXPECT_EQ(answered, kCloudPassword);
    Corekit::SaveOptions();
    EXPECT_EQ(FilesHolding(DataFolderOfOptions(), kCloudPassword), std::vector<wxString>{});
}

TEST_F(SecretOptions, PasswordsAnOlderBuildWroteMoveIntoTheStoreAndLeaveEveryCopy) {
    // Options files as an older build left them: the passwords in the file and a copy.
    Options().SetString(8734, kCloudPassword);
    Options().SetString(8965, kProxyPassword);
    OptsDb()->KeepOutOfFile({});
    ASSERT_TRUE(OptsDb()->SaveOptions());
    ASSERT_TRUE(OptsDb()->SaveOptions());
    ASSERT_EQ(FilesHolding(DataFolderOfOptions(), kCloudPassword).size(), 2u);
    Options().SetString(8734, "");
    Options().SetString(8965, "");
    ASSERT_TRUE(OptsDb()->LoadOptions());

    TakeSecretOptions(Options());
    EXPECT_EQ(m_store->secrets["option-8734"], kCloudPassword);
    EXPECT_EQ(m_store->secrets["option-8965"], kProxyPassword);
    for (const char* secret : {kCloudPassword, kProxyPassword})
        EXPECT_EQ(FilesHolding(DataFolderOfOptions(), secret), std::vector<wxString>{}) << secret;
    wxString answered;
    Options().GetString(8734, answered);
    EXPECT_EQ(answered, kCloudPassword);
    // The rest of the file is kept.
    Options().SetString(8734, "");
    ASSERT_TRUE(OptsDb()->LoadOptions());
    Options().GetString(8734, answered);
    EXPECT_EQ(answered, "");
}

// The spreadsheet service's key is kept as the passwords are: an options file a deployment wrote
// with it hands it to the store and loses it; a key set later reaches the store and no file.
TEST_F(SecretOptions, TheSpreadsheetKeyLivesInTheStoreAndTheOptionsRecordOnly) {
    const char deployed[] = "Deployed-sheets-key-0123456789abcdefghi";
    const char typed[] = "Typed-sheets-key-0123456789abcdefghijkl";
    Options().SetString(CloudOption::SheetsKey, deployed);
    OptsDb()->KeepOutOfFile({});
    ASSERT_TRUE(OptsDb()->SaveOptions());
    Options().SetString(CloudOption::SheetsKey, "");
    ASSERT_TRUE(OptsDb()->LoadOptions());

    TakeSecretOptions(Options());
    EXPECT_EQ(m_store->secrets["option-10971"], deployed);
    EXPECT_EQ(Options().GetStringValue(CloudOption::SheetsKey), deployed);
    EXPECT_EQ(FilesHolding(DataFolderOfOptions(), deployed), std::vector<wxString>{});

    Options().SetString(CloudOption::SheetsKey, typed);
    KeepSecretOptions(Options());
    for (int save = 0; save < 3; ++save) Corekit::SaveOptions();
    EXPECT_EQ(m_store->secrets["option-10971"], typed);
    EXPECT_EQ(FilesHolding(DataFolderOfOptions(), typed), std::vector<wxString>{});
    EXPECT_EQ(FilesHolding(DataFolder(), typed), std::vector<wxString>{});
}

// An older build's options file, alone or with one copy, as a user's data folder holds them: only
// the files there are opened, and the toolkit logs nothing.
TEST_F(SecretOptions, PasswordsMoveOutOfTheFilesThereWithoutAnErrorForTheCopiesMissing) {
    for (const int files : {1, 2}) {
        SCOPED_TRACE(files);
        RemoveOptionsFiles();
        m_store->secrets.clear();
        Options().SetString(8734, kCloudPassword);
        OptsDb()->KeepOutOfFile({});
        for (int save = 0; save < files; ++save) ASSERT_TRUE(OptsDb()->SaveOptions());
        for (int n = 0; n <= 5; ++n) {
            wxString path;
            GetOptionsFileName(path, n);
            ASSERT_EQ(wxFileExists(path), n < files) << path;
        }
        ToolkitErrors errors;
        TakeSecretOptions(Options());
        EXPECT_EQ(testsupport::JoinedLines(errors.lines), "");
        EXPECT_EQ(FilesHolding(DataFolderOfOptions(), kCloudPassword), std::vector<wxString>{});
        EXPECT_EQ(m_store->secrets["option-8734"], kCloudPassword);
    }
}

// Without a session bus the desktop store is not there, at once and without a message; the
// passwords are then kept for the session.
TEST_F(SecretOptions, WithoutADesktopBusThePasswordsLastForTheSession) {
    testsupport::ScratchFolder runtime("kwrun");
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    const std::string savedAddress = address ? address : "", savedRuntime = runtimeDir ? runtimeDir : "";
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::setenv("XDG_RUNTIME_DIR", runtime.Path().utf8_str(), 1);
    const auto start = std::chrono::steady_clock::now();
    UseDesktopSecretStore();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (address) ::setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress.c_str(), 1);
    if (runtimeDir)
        ::setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_LT(elapsed, std::chrono::seconds(1));
    EXPECT_TRUE(SecretsLastForSessionOnly());
    SavePasswords();
    Options().SetString(8734, "");
    TakeSecretOptions(Options());
    wxString answered;
    Options().GetString(8734, answered);
    EXPECT_EQ(answered, kCloudPassword);
}
}  // namespace
