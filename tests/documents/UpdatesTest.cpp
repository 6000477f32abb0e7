// The version check, the kept installer and the news, answered by a scripted web.
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBox.h"
#include "documents/NewsFile.h"
#include "documents/ProgramVersion.h"
#include "documents/VersionCompare.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/DocumentFixture.h"
#include "tests/documents/UpdatesFakeWeb.h"

using testsupport::Answers;

namespace updates_test {

// Exercises the version comparison and the news parser as plain functions, and in between drives a
// document's version check, installer download and news through its public calls. Each UpdatesTest
// case gets a fresh document whose cloud is a FakeWeb, which records requests and serves scripted
// files. FakeWeb only queues a later fetch, so a test that needs its result builds the finished
// answer command itself and gives it to ProcessCommand. Dialog answers are scripted before the
// call under test, and what was shown is read back afterwards.
TEST(VersionCompareTest, FirstLineComparedAsTextWithTheBuiltInVersion) {
    // Text order rather than number order decides: "10_00_000" is older than "2_05_013" because
    // '1' sorts before '2', and "3" is newer without any further parts. An added digit makes a
    // version newer, an added letter does not. A leading line break leaves the first line empty,
    // which is never newer.
    const struct {
        const char* file;
        bool newer;
    } cases[] = {
        {"2_05_014", true},     {"2_05_013", false},          {"2_05_012", false},
        {"2_10_000", true},     {"3", true},                  {"2_05_013a", false},
        {"2_05_0130", true},    {"2_05_013\r", false},        {"2_05_014\r\n<p>new</p>\n", true},
        {"10_00_000", false},   {"", false},                  {"\n2_05_014", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsNewerVersion(c.file, "2_05_013"), c.newer) << c.file;
    // The version line is dropped and the remaining lines are joined without their line breaks.
    EXPECT_EQ(VersionAnnouncement("2_05_014\r\n<p>a</p>\n<p>b</p>\n"), "<p>a</p><p>b</p>");
}

TEST(VersionCompareTest, OnlyPlainVersionTextsNameAFile) {
    for (const char* text : {"3_01_000", "3.1.0", "v3"}) EXPECT_TRUE(IsPlainVersionText(text)) << text;
    // Empty text, path separators, spaces and non-ASCII letters are all refused, because an
    // accepted version becomes part of the installer's file name. FromUTF8 turns the last two
    // bytes of the final case into one accented letter.
    for (const char* text : {"", "../3", "3/1", "a b", "3\\1", "3\xc3\xa9"})
        EXPECT_FALSE(IsPlainVersionText(wxString::FromUTF8(text))) << text;
}

class UpdatesTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc = MakeDocument();
        doc->SetCloud(&web);
    }
    void TearDown() override {
        // The document holds the address of web, so it is destroyed while web still exists, and
        // before the base fixture is torn down.
        doc.reset();
        DocumentTest::TearDown();
    }

    // A fetch answer as the cloud layer hands it to the dispatcher.
    BCommand* Answer(int commandId, int result, const wxString& file, bool asked) {
        auto* cmd = new BCommand;
        cmd->commandId = commandId;
        cmd->document = doc.get();
        // Zero means the transfer succeeded; any other value used in these tests stands for a
        // failure.
        cmd->transferResult = result;
        cmd->argument = file;
        cmd->userAsked = asked ? 1 : 0;
        return cmd;
    }
    wxString Scratch(const wxString& name, const std::string& bytes) {
        const wxString path = DataFolder() + name;
        testsupport::WriteBytes(path, bytes);
        return path;
    }

    // Declared before doc, so that it also outlives the document when members are destroyed in
    // reverse order.
    FakeWeb web;
    std::unique_ptr<KWDocument> doc;
};

TEST_F(UpdatesTest, VersionCheckAsksTheWebAndCarriesWhoAsked) {
    doc->CheckForUpdates(false);
    // The same check started as a command counts as asked by the user, while
    // CheckForUpdates(false) is the automatic one. Both request the same file and differ only in
    // userAsked, which the later answer needs to decide whether to speak up.
    auto* asked = new BCommand;
    asked->commandId = 8336;
    ASSERT_TRUE(doc->ProcessCommand(asked));
    ASSERT_EQ(web.queued.size(), 2u);
    EXPECT_EQ(web.requests, (std::vector<wxString>{"/Updates/new_version_mac64.txt", "/Updates/new_version_mac64.txt"}));
    EXPECT_EQ(web.queued[0]->commandId, 8960);
    EXPECT_EQ(web.queued[0]->userAsked, 0);
    EXPECT_EQ(web.queued[0]->db, &doc->GetDb());
    EXPECT_EQ(web.queued[1]->userAsked, 1);

    // Without the cloud layer nothing is sent and nothing is left behind.
    doc->SetCloud(nullptr);
    doc->CheckForUpdates(true);
    EXPECT_EQ(web.requests.size(), 2u);
}

TEST_F(UpdatesTest, VersionAnswerTellsOnlyWhoAskedUnlessThereIsNews) {
    // Built from the program's own version text, so this case stays "same" when the version
    // changes.
    const std::string same = std::string(kProgramVersionText) + "\r\n<p>old</p>\n";
    const std::string newer = "9_99_999\r\n<p>Version 9</p>\n<p>is out</p>\n";
    const struct {
        const char* name;
        int result;
        std::string file;
        bool asked;
        QuestionKind kind;  // Text: nothing is shown
        wxString message, caption;
    } cases[] = {
        {"automatic, failed", 7, newer, false, QuestionKind::Text, "", ""},
        {"asked, failed", 7, newer, true, QuestionKind::Html, ResourceText(9907), "Kettlewise"},
        {"automatic, newer", 0, newer, false, QuestionKind::Html, "<p>Version 9</p><p>is out</p>", ResourceText(8246)},
        {"asked, same", 0, same, true, QuestionKind::Message, ResourceText(8335), "Kettlewise"},
        {"automatic, same", 0, same, false, QuestionKind::Text, "", ""},
        {"asked, empty file", 0, "", true, QuestionKind::Message, ResourceText(8335), "Kettlewise"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answers().Reset();
        // Quiet cases queue no answer, since they expect no dialog at all.
        if (c.kind != QuestionKind::Text) Answers().Queue(c.kind, 4);
        EXPECT_TRUE(doc->ProcessCommand(Answer(8960, c.result, Scratch("version.txt", c.file), c.asked)));
        if (c.kind == QuestionKind::Text) {
            EXPECT_TRUE(Answers().Asked().empty());
            continue;
        }
        ASSERT_EQ(Answers().Asked().size(), 1u);
        EXPECT_EQ(Answers().Asked()[0].message, c.message);
        EXPECT_EQ(Answers().Asked()[0].caption, c.caption);
    }
}

TEST_F(UpdatesTest, DownloadedInstallerIsKeptAndNeverRun) {
    wxString reports;
    GetReportsDir(reports);
    // The full flag also creates missing parent folders.
    wxFileName::Mkdir(reports, 0755, wxPATH_MKDIR_FULL);
    const struct {
        const char* name;
        int result;
        size_t size;
        wxString version;
        wxString keptAs;  // empty: the download failed
    } cases[] = {
        {"good", 0, 20'000, "3_01_000", "Kettlewise3_01_000.dmg"},
        {"version naming a folder", 0, 20'000, "../../escape", "Kettlewise.dmg"},
        {"too small", 0, 9'999, "3_01_000", ""},
        {"transfer failed", 5, 20'000, "3_01_000", ""},
    };
    // Success needs both a zero result and enough bytes: 9,999 bytes fail although the transfer
    // reported 0. A version that is not plain text does not stop the download from being kept; it
    // is just left out of the name, so "../../escape" gives "Kettlewise.dmg" inside the reports
    // folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answers().Reset();
        const wxString downloaded = Scratch("installer.part", std::string(c.size, 'x'));
        auto* cmd = Answer(8962, c.result, downloaded, true);
        cmd->newName = c.version;
        Answers().Queue(c.keptAs.empty() ? QuestionKind::Html : QuestionKind::Message, 4);
        EXPECT_TRUE(doc->ProcessCommand(cmd));
        ASSERT_EQ(Answers().Asked().size(), 1u);
        const Question& told = Answers().Asked()[0];
        if (c.keptAs.empty()) {
            EXPECT_EQ(told.message, ResourceText(9907));
            // A failed download is reported but its file stays where it was.
            EXPECT_TRUE(wxFileExists(downloaded));
            continue;
        }
        const wxString kept = reports + c.keptAs;
        EXPECT_TRUE(wxFileExists(kept));
        // The installer is moved, not copied.
        EXPECT_FALSE(wxFileExists(downloaded));
        // Only an OK: the user is told where the installer lies and nothing asks to run it.
        EXPECT_EQ(told.style & (MessageBoxStyle::Yes | MessageBoxStyle::No), 0);
        EXPECT_TRUE(told.message.Contains(kept)) << told.message;
        wxRemoveFile(kept);
    }
}

TEST_F(UpdatesTest, NewsIsShownOnceAndOnlyWhenItsSerialGrows) {
    BData& options = Corekit::GetOptions();
    const wxString saved = DataFolder() + "Updates/news.txt";
    const struct {
        const char* name;
        int lastShown;
        std::string file;
        bool shown;
        int lastAfter;
        const char* html;  // null: no dialog
    } cases[] = {
        {"newer", 4, "5\r\n<p>Brew day</p>", true, 5, "<p>Brew day</p>"},
        {"same serial", 5, "5\n<p>Brew day</p>", false, 5, nullptr},
        {"not a number", 0, "five\n<p>x</p>", false, 0, nullptr},
        {"serial only", 6, "7\n", true, 7, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answers().Reset();
        // The last serial shown lives in the shared options, so each case sets its own starting
        // value.
        options.SetInt(9912, c.lastShown);
        web.files["/News/news.txt"] = c.file;
        if (c.html) Answers().Queue(QuestionKind::Html, 4);
        // True means the serial advanced, not that a dialog appeared: "serial only" goes from 6 to
        // 7 with no text to show.
        EXPECT_EQ(doc->CheckNews(1), c.shown);
        EXPECT_EQ(options.GetInt(9912), c.lastAfter);
        ASSERT_EQ(Answers().Asked().size(), c.html ? 1u : 0u);
        if (c.html) {
            EXPECT_EQ(Answers().Asked()[0].message, c.html);
            EXPECT_EQ(Answers().Asked()[0].caption, ResourceText(8246));
        }
        // A news file kept for a serial already shown waits for the next download.
        EXPECT_EQ(wxFileExists(saved), std::string(c.name) == "same serial");
        // Removed so that the next case starts without a kept file.
        if (wxFileExists(saved)) wxRemoveFile(saved);
    }
    // With nothing scripted the fake fetch returns 22, and a failed fetch counts as no news.
    web.files.clear();
    EXPECT_FALSE(doc->CheckNews(1));
}

TEST(NewsFileTest, FirstLineIsTheSerialAndTheRestBoundedHtml) {
    // The serial may carry a sign and needs no line break after it, but a space before it or a
    // letter after it makes the file unreadable. 999,999,999 is the largest serial accepted here.
    // Text beyond kNewsBytes is cut off rather than refused, so the last case loses its 50 extra
    // bytes.
    const struct {
        std::string bytes;
        bool read;
        long long serial;
        std::string html;
    } cases[] = {
        {"12\r\n<p>x</p>", true, 12, "<p>x</p>"},
        {"-3\n", true, -3, ""},
        {"+7", true, 7, ""},
        {"999999999\n<b>", true, 999'999'999, "<b>"},
        {"1000000000\n<b>", false, 0, ""},  // beyond what the option holds
        {"\n5\n", false, 0, ""},
        {"", false, 0, ""},
        {"-\n", false, 0, ""},
        {"5a\n<p>", false, 0, ""},
        {" 5\n<p>", false, 0, ""},
        {"1\n" + std::string(kNewsBytes + 50, 'h'), true, 1, std::string(kNewsBytes, 'h')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 20));
        NewsFile news;
        ASSERT_EQ(ReadNewsFile(c.bytes, news), c.read);
        // After a refusal only the return value is checked, not what news holds.
        if (!c.read) continue;
        EXPECT_EQ(news.serial, c.serial);
        EXPECT_EQ(news.html, c.html);
    }
}

}  // namespace
