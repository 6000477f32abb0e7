/*
 * Tests how the options file and the report tables beside it are loaded, backed up and saved. The
 * fixture points the "Directory" setting at a scratch data folder and makes a BOpts over a
 * resource database built in memory. Loading prefers the files in the data folder, then the
 * shipped opts.xml, then the defaults in the option records; saving keeps older copies as
 * opts1.xml to opts5.xml. The tests put files in place by hand, call BOpts and then look at its
 * values or at the files.
 */
#include <gtest/gtest.h>
#include <wx/dir.h>

#include "ResourceFixture.h"
#include "ScratchHome.h"
#include "corekit/services/BOpts.h"
#include "support/TestSupport.h"

namespace options_files_test {
using resfixture::Add;

constexpr int kBrewer = 9001;
constexpr int kBoil = 9002;

// A data folder and an options record of two options: a text and a number.
class OptionsFiles : public ScratchHome {
protected:
    void SetUp() override {
        // Has to come first: it sets m_root, and it clears the settings, which would otherwise
        // drop the "Directory" set below.
        ScratchHome::SetUp();
        Redirect("KW_RESOURCES_DIR", m_root + "res");
        wxMkdir(m_root + "res");
        m_data = m_root + "data/";
        wxMkdir(m_data);
        SetSetting("Directory", m_data);
        // brewer has no option type and is handled as text; type 1 makes boil_minutes a number.
        Add(m_res, BResource::kOptions, kBrewer, {{Fid::ResName, L"brewer"}, {BResource::kOptionDefault, L"nobody"}});
        Add(m_res, BResource::kOptions, kBoil,
            {{Fid::ResName, L"boil_minutes"}, {BResource::kOptionType, L"1"}, {BResource::kOptionDefault, L"60"}});
        resfixture::RemapAll(m_res);
        m_opts = std::make_unique<BOpts>(BData(&m_res, m_res.GetTable(BResource::kOptions)));
    }

    // The element names must equal the ResName of the records added in SetUp, since that is what
    // ties a value in the file to its option.
    static wxString Options(const wxString& brewer, int boil) {
        return wxString::Format("<Opts><brewer>%s</brewer>\n<boil_minutes>%d</boil_minutes>\n</Opts>\n", brewer, boil);
    }
    wxString Brewer() { return m_opts->GetOptions().GetStringValue(kBrewer); }
    int Boil() { return m_opts->GetOptions().GetInt(kBoil); }

    wxString m_data;
    BResource m_res;
    std::unique_ptr<BOpts> m_opts;
};

TEST_F(OptionsFiles, FirstStartTakesTheShippedOptionsOrTheDefaults) {
    // false says that no file was found; the options hold their defaults all the same.
    EXPECT_FALSE(m_opts->LoadAll());
    EXPECT_EQ(Brewer(), "nobody");
    EXPECT_EQ(Boil(), 60);
    WriteFile(m_root + "res/opts.xml", Options("shipped", 75));
    EXPECT_TRUE(m_opts->LoadAll());
    EXPECT_EQ(Brewer(), "shipped");
    EXPECT_EQ(Boil(), 75);
}

TEST_F(OptionsFiles, ADamagedFileFallsBackToTheNextGoodBackup) {
    struct Case {
        const char* name;
        wxString current;
    };
    const Case cases[] = {
        {"cut short", "<Opts><brewer>damaged</brewer>\n<boil_min"},
        {"empty", ""},
        {"not options at all", "\x01\x02 binary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(m_data + "opts.xml", c.current);
        // With opts1.xml missing, the search must step over a gap as well as the damaged file
        // before it reaches opts2.xml.
        wxRemoveFile(m_data + "opts1.xml");
        WriteFile(m_data + "opts2.xml", Options("from backup two", 90));
        EXPECT_TRUE(m_opts->LoadOptions());
        EXPECT_EQ(Brewer(), "from backup two");  // nothing of the damaged file is taken
        EXPECT_EQ(Boil(), 90);
    }
}

TEST_F(OptionsFiles, SaveRotatesTheBackupsAndLeavesNoTemporaryFile) {
    // The number marks each file's origin: 0 for the current one, n for backup n. After the save
    // opts1.xml must hold 0, and opts2.xml to opts5.xml must hold 1 to 4.
    WriteFile(m_data + "opts.xml", Options("current", 0));
    for (int n = 1; n <= 5; ++n) WriteFile(m_data + wxString::Format("opts%d.xml", n), Options("backup", n));
    m_opts->GetOptions().SetString(kBrewer, "new");
    ASSERT_TRUE(m_opts->SaveOptions());

    EXPECT_EQ(ReadFile(m_data + "opts1.xml"), Options("current", 0));
    for (int n = 2; n <= 5; ++n) EXPECT_EQ(ReadFile(m_data + wxString::Format("opts%d.xml", n)), Options("backup", n - 1));
    wxArrayString files;
    wxDir::GetAllFiles(m_data, &files);
    EXPECT_EQ(files.size(), 6u);  // opts.xml and five backups; the old opts5.xml is gone
    EXPECT_EQ(Mode(m_data + "opts.xml"), 0600);

    // Changed in memory only, so "new" can come back from nowhere but the saved file.
    m_opts->GetOptions().SetString(kBrewer, "changed");
    ASSERT_TRUE(m_opts->LoadOptions());
    EXPECT_EQ(Brewer(), "new");
}

TEST_F(OptionsFiles, ASaveThatCannotWriteChangesNothing) {
    // Folders settled earlier would still be used, so they are forgotten before the setting points
    // elsewhere.
    ResetFolders();
    SetSetting("Directory", m_root + "missing");
    EXPECT_FALSE(m_opts->SaveOptions());
    EXPECT_FALSE(wxDirExists(m_root + "missing"));
}
}  // namespace

namespace options_files_test {
// The report tables travel with the options: the default report of each record type and the
// user's own formats.
TEST_F(OptionsFiles, ReportTablesAreSavedAndTheUsersFormatsComeAfterTheSystemOnes) {
    // The 0 after the file name goes with the user's own format; the program's formats below pass
    // 1 there.
    m_opts->AddReportFormat("My Card", "Recipe", 1, "card.html", 0, 0);
    m_opts->SetCurrentReport("Recipe", 2);
    ASSERT_TRUE(m_opts->SaveAll());
    EXPECT_TRUE(wxFileExists(m_data + "rpts.bxml"));
    const std::string userFile = ReadFile(m_data + "urpts.bxml").ToStdString();
    EXPECT_NE(userFile.find("My Card"), std::string::npos);

    // The next run reads the files before it registers its own formats.
    auto next = std::make_unique<BOpts>(BData(&m_res, m_res.GetTable(BResource::kOptions)));
    EXPECT_TRUE(next->LoadAll());
    next->AddReportFormat("Recipe", "Recipe", 1, "recipe.html", 1, 0);
    next->AddReportFormat("Brew Sheet", "Recipe", 0, "brewsheet.txt", 1, 0);
    std::vector<wxString> names;
    next->GetReportNames("Recipe", names);
    // My Card was loaded before the other two were registered, yet it is listed last; the
    // program's formats keep their order of registration.
    EXPECT_EQ(names, (std::vector<wxString>{"Recipe", "Brew Sheet", "My Card"}));
    EXPECT_EQ(next->GetCurrentReport("Recipe"), 2);
}

TEST_F(OptionsFiles, MissingReportFilesLeaveTheTablesEmpty) {
    // A good options file makes LoadAll succeed, so only the report files are absent, and that
    // must not be reported as an error.
    WriteFile(m_data + "opts.xml", Options("someone", 30));
    EXPECT_TRUE(m_opts->LoadAll());
    std::vector<wxString> names;
    m_opts->GetReportNames("Recipe", names);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(testsupport::Failures().errors.empty());
}
}  // namespace
