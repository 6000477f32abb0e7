// Whole starts and exits of the program on scratch folders: the first start, a start over a
// lock file left behind, the save flag, the money format and the command line.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <vector>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/splitter.h>

#include "brewing/HopsSchema.h"
#include "brewing_ui/SwatchBitmaps.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Settings.h"
#include "corekit/ui/SView.h"
#include "support/Screenshot.h"
#include "tests/app/AppFixture.h"

namespace app_start_test {
using apptest::AppTest;
using apptest::Option;
using apptest::SetOption;
using testsupport::Answers;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

const std::string kLockBytes("\x01\x00\x00\x00", 4);

class AppStartTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetOption(9944, 0);  // the welcome notice has a test of its own
    }
    wxString Data(const wxString& name = {}) const { return AppDataFolder() + name; }

    // The table files of the data folder with their bytes, by name.
    std::map<wxString, std::string> TableFiles() const {
        std::map<wxString, std::string> files;
        wxArrayString paths;
        wxDir::GetAllFiles(Data(), &paths, "*.kwmx", wxDIR_FILES);
        for (const wxString& path : paths) files[wxFileName(path).GetFullName()] = ReadBytes(path);
        return files;
    }
    // The names of the table files that were added, removed or rewritten since `before`.
    std::vector<std::string> ChangedTableFiles(const std::map<wxString, std::string>& before) const {
        const std::map<wxString, std::string> after = TableFiles();
        std::vector<std::string> changed;
        for (const auto& [name, bytes] : before)
            if (auto it = after.find(name); it == after.end() || it->second != bytes) changed.push_back(name.ToStdString());
        for (const auto& [name, bytes] : after)
            if (!before.count(name)) changed.push_back(name.ToStdString());
        return changed;
    }
    // The names of the files of `before` whose records a load would no longer read back alike. A
    // save writes the handle of the run's log list too, numbered anew in every run and never
    // read, so a table saved again with the same records still differs there.
    std::vector<std::string> TablesReadingDifferently(const std::map<wxString, std::string>& before) const {
        static const std::regex logListHandle("<TxTable>[0-9]*</TxTable>");
        const auto readBack = [](const std::string& bytes) { return std::regex_replace(bytes, logListHandle, ""); };
        const std::map<wxString, std::string> after = TableFiles();
        std::vector<std::string> differing;
        for (const auto& [name, bytes] : before)
            if (auto it = after.find(name); it == after.end() || readBack(it->second) != readBack(bytes))
                differing.push_back(name.ToStdString());
        return differing;
    }

    // A first run that leaves a library, then the settings as a later start finds them.
    void RunOnce() {
        ASSERT_TRUE(Start());
        Idle();
        CloseAndExit();
        TearDown();
        SetUp();
    }
};

TEST_F(AppStartTest, FirstStartSettlesTheFolderLocksItAndShowsTheFrameAtItsFirstIdle) {
    SetOption(9944, 1);
    ASSERT_TRUE(Start());
    wxString directory, installed;
    EXPECT_TRUE(GetSetting("Directory", directory));
    EXPECT_EQ(directory, Data());
    EXPECT_EQ(ReadBytes(Data("InUse.lck")), kLockBytes);
    EXPECT_FALSE(GetSetting("Installed", installed)) << "installed only once the library exists";

    KWFrame* main = MainFrame();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(App().frames.size(), 1u);
    EXPECT_EQ(App().GetTopWindow(), main);
    EXPECT_EQ(App().document->frame, main);
    EXPECT_FALSE(main->IsShown()) << "hidden until the event loop runs";

    Answers().Queue(QuestionKind::Html, 4);  // the welcome notice
    Idle();
    EXPECT_TRUE(main->IsShown());
    testsupport::SaveScreenshot(main, "screenshots/main-frame-first-start.png");
    // The recipe list was split before the window had its size; shown, it takes its stored share
    // of the height above the preview.
    SView* recipes = main->GetActiveView();
    ASSERT_TRUE(recipes && recipes->splitter && recipes->splitter->IsSplit());
    EXPECT_NEAR(recipes->splitter->GetSashPosition(), recipes->splitter->GetClientSize().y * Option(7528) / 1000, 2);
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(9945));

    CloseAndExit();
    EXPECT_FALSE(wxFileExists(Data("InUse.lck")));
    EXPECT_TRUE(wxFileExists(Data("opts.xml")));
    EXPECT_TRUE(wxFileExists(Data("Recipe.kwmx")));
    EXPECT_TRUE(GetSetting("Installed", installed));
    EXPECT_EQ(installed, "true");
    EXPECT_NE(ReadBytes(AppDataFolder() + "Kettlewise3.txt").find("Installed=true"), std::string::npos);
}

// The toolkit of a fresh process reads BMP files only. The document loads its 37 SRM and 33
// colour-choice swatches while it starts, before any icon is looked up: the start registers the
// image handlers before that, and every swatch is a picture.
// Every start offers the built-in reports, even when its options database is made where the
// last one was (the allocator hands a freed block straight back): the recipe prints. Every page
// and dialog the layers attach to is there: the start reports no fault.
TEST_F(AppStartTest, EveryStartOnItsOwnOptionsOffersTheBuiltInReports) {
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        testsupport::Failures().Clear();
        ASSERT_TRUE(Start());
        EXPECT_TRUE(testsupport::Failures().assertions.empty())
            << testsupport::JoinedLines(testsupport::Failures().assertions);
        std::vector<wxString> names;
        Corekit::GetReportNames("Recipe", names);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), "Recipe");
        CloseAndExit();
        TearDown();
        SetUp();
    }
}

TEST_F(AppStartTest, EverySwatchLoadsInAProcessWithoutImageHandlersBeforeTheStart) {
    wxImage::CleanUpHandlers();
    wxImage::InitStandardHandlers();
    ASSERT_EQ(wxImage::FindHandler(wxBITMAP_TYPE_PNG), nullptr);
    ASSERT_TRUE(Start());
    for (int srm = 0; srm <= 36; ++srm) {
        const wxBitmap* swatch = GetSrmBitmap(srm);
        EXPECT_TRUE(swatch && swatch->IsOk()) << "SRM " << srm;
    }
    for (int choice = 0; choice <= 32; ++choice) {
        const wxBitmap* swatch = GetColorChoiceBitmap(choice * 100);
        EXPECT_TRUE(swatch && swatch->IsOk()) << "colour choice " << choice;
    }
    Idle();
    CloseAndExit();
}

// A lock file left by a crash: the question is asked; Cancel ends the start and leaves the
// file; OK starts without rewriting it, and the normal exit removes it.
TEST_F(AppStartTest, LockFileLeftBehindIsAskedAbout) {
    for (const int answer : {16, 4}) {
        wxFileName::Mkdir(Data(), 0700, wxPATH_MKDIR_FULL);
        WriteBytes(Data("InUse.lck"), "left by a crash");
        Answers().Queue(QuestionKind::Html, answer);
        EXPECT_EQ(Start(), answer == 4);
        ASSERT_EQ(Answers().Asked().size(), 1u);
        EXPECT_EQ(Answers().Asked()[0].message, ResourceText(9913));
        EXPECT_EQ(ReadBytes(Data("InUse.lck")), "left by a crash") << "its content is never touched";
        if (answer == 4) {
            Idle();
            CloseAndExit();
            EXPECT_FALSE(wxFileExists(Data("InUse.lck")));
        }
        TearDown();
        Answers().Reset();
        SetUp();
    }
}

// A restored backup clears the save flag: the exit writes neither options nor tables over the
// restored files, but still removes the lock file and marks the installation. (The start before
// it made its backup copies of what it loaded: those are the load's, not the exit's.)
TEST_F(AppStartTest, ExitWithoutTheSaveFlagWritesNothingButStillUnlocksAndMarksInstalled) {
    RunOnce();
    // The settings file without "Installed", as a restore may leave it.
    WriteBytes(AppDataFolder() + "Kettlewise3.txt", "Directory=" + std::string(Data().utf8_str()) + "\n");
    LoadSaveSettings(false);

    ASSERT_TRUE(Start());
    Idle();
    SetOption(8216, Option(8216) + 1);
    KWDocument& doc = *App().document;
    BData hops(&doc.GetDb(), doc.GetDb().GetTable(HopsField::TypeId));
    BData hop(&doc.GetDb(), doc.GetDb().NewRecordById(HopsField::TypeId));
    hop.SetString(HopsField::Name, "Changed after the restore");
    hops.TableAppend(hop.GetId());
    hops.SetDirty(true);
    const auto tables = TableFiles();
    const std::string options = ReadBytes(Data("opts.xml"));
    ASSERT_TRUE(tables.count("Hops.kwmx"));
    App().saveFlag = false;
    CloseAndExit();

    EXPECT_EQ(ChangedTableFiles(tables), std::vector<std::string>{});
    EXPECT_TRUE(ReadBytes(Data("opts.xml")) == options) << "opts.xml was written";
    EXPECT_FALSE(wxFileExists(Data("InUse.lck")));
    wxString installed;
    EXPECT_TRUE(GetSetting("Installed", installed));
}

// The first start stores the locale's money format; a later one applies the stored format,
// keeping the locale's symbol when the stored one is empty.
TEST_F(AppStartTest, MoneyFormatIsStoredOnceThenApplied) {
    NumberFormat& format = Corekit::Get().m_numberFormat;
    ASSERT_EQ(Option(8428), 0);
    format.currencySymbol = "$";  // a locale without a symbol of its own leaves this
    format.decimalPoint = ',';
    format.symbolBeforePositive = false;
    format.currencyDecimals = 3;
    ASSERT_TRUE(Start());
    EXPECT_EQ(Option(8428), 1);
    EXPECT_EQ(Corekit::GetOptions().GetStringValue(8425), "$");
    EXPECT_EQ(Option(8426), 1);
    EXPECT_EQ(Option(8427), 0);
    EXPECT_EQ(Option(9316), 3);
    TearDown();
    SetUp();

    format = NumberFormat();
    format.currencySymbol = L"\u20ac";  // the locale's
    SetOption(8428, 1);
    Corekit::GetOptions().SetString(8425, wxString());
    SetOption(8426, 1);
    SetOption(8427, 0);
    SetOption(9316, 1);
    ASSERT_TRUE(Start());
    EXPECT_EQ(format.currencySymbol, L"\u20ac");
    EXPECT_EQ(format.decimalPoint, ',');
    EXPECT_FALSE(format.symbolBeforePositive);
    EXPECT_FALSE(format.symbolBeforeNegative);
    EXPECT_EQ(format.currencyDecimals, 1);
    TearDown();
    SetUp();

    Corekit::GetOptions().SetString(8425, "CHF");
    SetOption(8428, 1);
    ASSERT_TRUE(Start());
    EXPECT_EQ(format.currencySymbol, "CHF");
    EXPECT_EQ(format.decimalPoint, '.');
}

// Only the first argument opens; files the desktop hands over before the main frame exists
// replace one another.
TEST_F(AppStartTest, StartupFileIsTheFirstArgumentOnly) {
    struct Case {
        std::vector<const char*> args;
        const char* want;
    };
    for (const Case& c : {Case{{"kettlewise"}, ""}, Case{{"kettlewise", "a.kwmx", "b.kwmx"}, "a.kwmx"}}) {
        std::vector<char*> argv;
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        App().argc = static_cast<int>(argv.size());
        App().argv.Init(App().argc, argv.data());
        ASSERT_TRUE(Start());
        EXPECT_EQ(StartupFileName(), c.want);
        TearDown();
        SetUp();
    }
    App().MacOpenFile("first.kwmx");
    App().MacOpenFile("second.kwmx");
    EXPECT_EQ(StartupFileName(), "second.kwmx");
}

// The data folder's Reports/ cannot be made (a plain file holds its name): the document reports
// it, the main frame closes at its first idle without ever showing, and the exit loses nothing.
TEST_F(AppStartTest, StartupFailureClosesTheFrameUnshownAndKeepsTheLibrary) {
    RunOnce();
    const auto tables = TableFiles();
    ASSERT_FALSE(tables.empty());
    wxFileName::Rmdir(Data("Reports"), wxPATH_RMDIR_RECURSIVE);
    WriteBytes(Data("Reports"), "not a folder");

    ASSERT_TRUE(Start());
    EXPECT_TRUE(KWDocument::StartupFailed());
    EXPECT_FALSE(testsupport::Failures().errors.empty()) << "the user was told";
    KWFrame* main = MainFrame();
    ASSERT_NE(main, nullptr);
    bool shown = false;
    main->Bind(wxEVT_SHOW, [&shown](wxShowEvent& event) {
        shown = shown || event.IsShown();
        event.Skip();
    });
    Idle();
    for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(App().frames.empty()) << "the main frame closed itself";
    Exit();
    EXPECT_EQ(TablesReadingDifferently(tables), std::vector<std::string>{});
}
}  // namespace
