// The document's web fetches on the real client against the stand-in: where sources go, https
// only, error pages and failed moves storing nothing, the version check through the queue, the
// news and the add-ons.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "brewing/HopsSchema.h"
#include "cloud/CloudWebFetches.h"
#include "documents/AddOnFiles.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/Questions.h"
#include "documents/ProgramVersion.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/cloud/CloudFixture.h"
#include "tests/cloud/WebFilesStandIn.h"
#include "tests/documents/LibraryFixture.h"

using testsupport::Answers;

namespace web_fetch_test {

TEST(WebFetchAddressTest, SourcesResolveToHttpsAddressesOnly) {
    const wxString service = "https://svc.test";
    const wxString folder = "https://files.test/download/";
    const struct {
        const char* source;
        wxString service, folder;
        const char* address;  // empty: refused
    } cases[] = {
        {"/News/news.txt", service, folder, "https://svc.test/News/news.txt"},
        {"https://other.test/x/y.zip", service, folder, "https://other.test/x/y.zip"},
        {"y.zip", service, folder, "https://files.test/download/y.zip"},
        {"http://other.test/y.zip", service, folder, ""},
        {"HTTPS://other.test/y.zip", service, folder, "https://files.test/download/HTTPS://other.test/y.zip"},
        {"ftp://other.test/y.zip", service, folder, "https://files.test/download/ftp://other.test/y.zip"},
        {"", service, folder, ""},
        {"/News/news.txt", "http://svc.test", folder, ""},
        {"y.zip", service, "http://files.test/download/", ""},
        {"y.zip", service, "https://files.test/download", ""},
        {"y.zip", service, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebFetch::Address(c.source, c.service, c.folder), c.address) << c.source << " " << c.service << " " << c.folder;
}

// A transfer's own failure code is passed on whatever the status, as 28 with status 200 stays 28.
// Only a transfer that ended with 0 is judged by its status: 399 still passes, and from 400 on the
// result is 22.
TEST(WebFetchAddressTest, ErrorStatusesFailTheFetch) {
    const struct {
        int transfer;
        long status;
        int result;
    } cases[] = {{0, 200, 0}, {0, 304, 0}, {0, 399, 0}, {0, 400, 22}, {0, 404, 22}, {0, 500, 22}, {7, 0, 7}, {28, 200, 28}};
    for (const auto& c : cases) EXPECT_EQ(WebFetch::Result(c.transfer, c.status), c.result) << c.transfer << " " << c.status;
}

class WebFetchTest : public CloudClientTest {
protected:
    void SetUp() override {
        CloudClientTest::SetUp();
        // The web files are served through the base fixture's server, so they are made after it
        // and, in TearDown, dropped before it.
        web = std::make_unique<testsupport::WebFiles>(*server);
        m_updates = DataFolder() + "Updates/";
    }
    void TearDown() override {
        web.reset();
        CloudClientTest::TearDown();
    }

    // Every file under the folder, by its path.
    static std::vector<wxString> FilesUnder(const wxString& folder) {
        wxArrayString found;
        // A folder that does not exist gives an empty list, so callers need not create it first.
        // Only files are listed, and an empty subfolder does not show.
        if (wxDirExists(folder)) wxDir::GetAllFiles(folder, &found, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        // The order of a directory walk is not fixed. Sorting keeps the joined lists in failure
        // messages the same from run to run.
        found.Sort();
        return {found.begin(), found.end()};
    }
    // What the data folder holds outside Updates/, with the transfer files left in the working
    // folder (which other programs' report previews share while the tests run side by side).
    std::vector<wxString> FilesOutsideUpdates() const {
        std::vector<wxString> outside;
        // Files ending in .kwmx or .xml are passed over, and so is the working folder should it
        // lie inside the data folder. The second loop looks there for transfer files alone.
        for (const wxString& path : FilesUnder(DataFolder()))
            if (!path.StartsWith(m_updates) && !path.EndsWith(".kwmx") && !path.EndsWith(".xml") &&
                !path.StartsWith(m_working))
                outside.push_back(path);
        for (const wxString& path : FilesUnder(m_working)) {
            const wxString name = wxFileName(path).GetFullName();
            if (name.StartsWith("dl") || name.StartsWith("ul") || name.EndsWith(".part")) outside.push_back(path);
        }
        return outside;
    }
    // The version check asked for, run through the queue until its answer was handled.
    void CheckVersion(bool asked) {
        // Counted before asking, because the queue is idle at that moment too: without a new
        // request to wait for, the poll below could end before the check had even started.
        const size_t before = RequestsTo(testsupport::kVersionFilePath).size();
        doc->RequestVersionCheck(asked);
        SCurl& transfers = client->Transfers();
        // Handled: asked for, nothing waiting, in flight or finished any more (retries included).
        ASSERT_TRUE(PollUntil([&] {
            // The request count shows that the check reached the server, and the three queue
            // conditions that its answer has been taken out. Each covers a different stage, so
            // dropping one could let the test look at the messages too early.
            return RequestsTo(testsupport::kVersionFilePath).size() > before && !transfers.PeekFinished() &&
                   !transfers.IsBusy() && transfers.RunningWorkers() == 0;
        }));
    }

    std::unique_ptr<testsupport::WebFiles> web;
    wxString m_updates;
};

TEST_F(WebFetchTest, NamesAreKeptInUpdatesOrRefusedBeforeAnyRequest) {
    web->ServeDownload("y.zip", "relative");
    web->Serve("/x/y.zip", "address");
    const std::string base = server->Url("");
    // The same server's port under plain http, so the refused cases differ from the accepted ones
    // in the scheme only.
    const std::string httpBase = "http://127.0.0.1:" + std::to_string(server->Port());
    const struct {
        std::string source;
        const char* keptAs;  // null: refused, nothing requested
        const char* bytes;
    } cases[] = {
        {"y.zip", "y.zip", "relative"},
        {base + "/x/y.zip", "y.zip", "address"},
        {"../x", nullptr, ""},
        {"a/b", nullptr, ""},
        {"a\\b", nullptr, ""},
        {"..", nullptr, ""},
        {".", nullptr, ""},
        {"", nullptr, ""},
        {httpBase + "/x/y.zip", nullptr, ""},
        {httpBase + "/download/y.zip", nullptr, ""},
    };
    // Sources are given as a list or a user might: a bare name, a full address, and names with
    // separators or dots. A full address is kept under its last part, so /x/y.zip becomes y.zip in
    // Updates, while a/b is refused and not shortened to b.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const size_t requests = server->Requests().size();
        wxString path;
        EXPECT_EQ(doc->DownloadFile(wxString::FromUTF8(c.source), path, wxString()), c.keptAs != nullptr);
        if (c.keptAs) {
            EXPECT_EQ(path, m_updates + c.keptAs);
            EXPECT_EQ(testsupport::ReadBytes(path), c.bytes);
            // Both accepted cases store y.zip. Removing it lets the second prove its own download
            // and lets the check below expect an empty folder.
            wxRemoveFile(path);
        } else {
            // A refusal has to come before the network is used, so the server's count must not
            // move.
            EXPECT_EQ(server->Requests().size(), requests);
        }
        EXPECT_EQ(testsupport::JoinedLines(FilesUnder(m_updates)), "");
        EXPECT_EQ(testsupport::JoinedLines(FilesOutsideUpdates()), "");
    }
    // A download folder that is not https sends nothing either.
    SetOption(CloudOption::DownloadFolder, wxString::FromUTF8(httpBase + "/download/"));
    const size_t requests = server->Requests().size();
    wxString path;
    EXPECT_FALSE(doc->DownloadFile("y.zip", path, wxString()));
    EXPECT_EQ(server->Requests().size(), requests);
}

TEST_F(WebFetchTest, ErrorPagesStoreNothingAndAreNotTakenAsData) {
    // Each error status on each fetch: the download keeps the earlier copy whole, the text and the
    // add-on list come back failed and empty, the news is neither shown nor counted as seen.
    const wxString earlier = m_updates + "kept.zip";
    const wxString news = m_updates + "news.txt";
    BData& options = Corekit::GetOptions();
    for (const long status : {403L, 404L, 500L, 503L}) {
        SCOPED_TRACE(status);
        // The body would pass as real data: 9 is a newer news serial than the 4 set below, and the
        // second line is a complete add-on entry. Only the status can keep it from being used.
        const testsupport::Reply errorPage{.status = static_cast<int>(status), .body = "9\nHops|hops.kwmx|7403\n"};
        web->Serve("/download/kept.zip", errorPage);
        web->Serve(testsupport::kAddOnListPath, errorPage);
        web->Serve(testsupport::kNewsFilePath, errorPage);
        ASSERT_TRUE(wxFileName::Mkdir(m_updates, 0755, wxPATH_MKDIR_FULL) || wxDirExists(m_updates));
        // Written anew in each round, as the file is removed at the end of the one before.
        testsupport::WriteBytes(earlier, "the copy downloaded before");

        wxString path;
        EXPECT_FALSE(doc->DownloadFile("kept.zip", path, wxString()));
        EXPECT_EQ(testsupport::ReadBytes(earlier), "the copy downloaded before");

        wxString text = "unchanged";
        // The client is also called directly, beneath the document: the result is 22 for each of
        // these statuses, and the caller's string keeps its old value.
        EXPECT_EQ(client->FetchText("/download/kept.zip", text), 22);
        EXPECT_EQ(text, "unchanged");
        // The target is the existing file itself, so this would fail if the error page were
        // written straight over it or the old copy were removed before the fetch was known to be
        // good.
        EXPECT_EQ(client->FetchFile("/download/kept.zip", earlier), 22);
        EXPECT_EQ(testsupport::ReadBytes(earlier), "the copy downloaded before");

        std::vector<wxString> names, files;
        std::vector<int> categories;
        EXPECT_FALSE(doc->GetAddOnList(names, files, categories));
        EXPECT_TRUE(names.empty());

        Answers().Reset();
        options.SetInt(9912, 4);
        // A draw of 0 makes the news check run. With a draw that skips it, the expectations below
        // would hold without anything being fetched.
        testsupport::ScriptDraws({0});
        EXPECT_FALSE(doc->CheckNews(11));
        EXPECT_EQ(options.GetInt(9912), 4);
        EXPECT_TRUE(Answers().Asked().empty());
        EXPECT_FALSE(wxFileExists(news));

        wxRemoveFile(earlier);
        EXPECT_EQ(testsupport::JoinedLines(FilesUnder(m_updates)), "");
        EXPECT_EQ(testsupport::JoinedLines(FilesOutsideUpdates()), "");
    }
}

TEST_F(WebFetchTest, FailedMovesStoreNothing) {
    // The server's answer is good, so the fetch succeeds and the failure comes only when the file
    // is to take its place in Updates, where a folder already has its name.
    web->ServeDownload("y.zip", "content");
    // A folder where the file is to be stored: no file at all, the folder stays as it was, empty.
    ASSERT_TRUE(wxFileName::Mkdir(m_updates + "y.zip", 0755, wxPATH_MKDIR_FULL));
    wxString path;
    EXPECT_FALSE(doc->DownloadFile("y.zip", path, wxString()));
    // The listing holds files only, so the empty folder does not appear in it and is checked for
    // separately on the next line.
    EXPECT_EQ(testsupport::JoinedLines(FilesUnder(m_updates)), "");
    EXPECT_TRUE(wxDirExists(m_updates + "y.zip"));
    // The fetched bytes must not stay behind under a temporary name when the move fails.
    EXPECT_EQ(testsupport::JoinedLines(FilesOutsideUpdates()), "");
}

TEST_F(WebFetchTest, VersionCheckAnswersThroughTheQueue) {
    const std::string own = kProgramVersionText;
    // The reply's first line is the version and the rest is the page to show, with its line breaks
    // taken out. Versions are compared as text, not as numbers: 10_00_000 gets the same answer as
    // an equal version. Automatic checks show only a newer version, while asked ones also report
    // that there is none or that the fetch failed.
    const struct {
        const char* name;
        testsupport::Reply reply;
        bool asked;
        QuestionKind kind;  // Text: nothing is shown
        wxString message;
    } cases[] = {
        {"newer, automatic", {.body = "3_00_001\r\n<p>New</p>\n<p>out</p>\n"}, false, QuestionKind::Html, "<p>New</p><p>out</p>"},
        {"newer middle group", {.body = "3_01_000\n<p>1</p>"}, true, QuestionKind::Html, "<p>1</p>"},
        {"newer first digit", {.body = "4_00_000\n<p>4</p>"}, true, QuestionKind::Html, "<p>4</p>"},
        {"same, asked", {.body = own + "\r\n<p>old</p>"}, true, QuestionKind::Message, "Kettlewise: " + ResourceText(8335)},
        {"two-digit first group, asked", {.body = "10_00_000\n<p>x</p>"}, true, QuestionKind::Message, "Kettlewise: " + ResourceText(8335)},
        {"same, automatic", {.body = own + "\r\n<p>old</p>"}, false, QuestionKind::Text, ""},
        // An error page sorts after every digit; it is a failed fetch, not a newer version.
        {"error page, automatic", {.status = 404, .body = "<html>Not found</html>"}, false, QuestionKind::Text, ""},
        {"error page, asked", {.status = 404, .body = "<html>Not found</html>"}, true, QuestionKind::Html, ResourceText(9907)},
        {"no answer, automatic", {.closeWithoutReply = true}, false, QuestionKind::Text, ""},
        {"no answer, asked", {.closeWithoutReply = true}, true, QuestionKind::Html, ResourceText(9907)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answers().Reset();
        messages.clear();
        web->Serve(testsupport::kVersionFilePath, c.reply);
        // The dialog opens while the queue is being polled inside CheckVersion, so its answer has
        // to be waiting before the check starts.
        if (c.kind == QuestionKind::Html) Answers().Queue(QuestionKind::Html, 4);
        CheckVersion(c.asked);
        if (c.kind == QuestionKind::Message) {
            EXPECT_EQ(messages, std::vector<wxString>{c.message});
        } else {
            EXPECT_TRUE(messages.empty());
        }
        // This stops the test when the count is wrong, since the next line reads the first entry.
        ASSERT_EQ(Answers().Asked().size(), c.kind == QuestionKind::Html ? 1u : 0u);
        if (c.kind == QuestionKind::Html) EXPECT_EQ(Answers().Asked()[0].message, c.message);
        // The reply file goes with its transfer.
        EXPECT_EQ(testsupport::JoinedLines(FilesOutsideUpdates()), "");
    }
}

TEST_F(WebFetchTest, NewsIsDrawnDownloadedAndShownOnce) {
    BData& options = Corekit::GetOptions();
    const wxString saved = m_updates + "news.txt";
    // The rows follow the steps of a check: the draw, the download, the serial on the first line,
    // then the page. Serial 5 after 4 is shown and remembered, and its file is removed. Serial 5
    // after 5 is not shown, and its file stays. A serial without a page, 7 after 6, is remembered
    // and reported as shown although no dialog opens. A first line that is no number leaves the
    // last serial alone.
    const struct {
        const char* name;
        int draw;  // the check runs one start in eleven
        int lastShown;
        testsupport::Reply reply;
        bool shown;
        int lastAfter;
        const char* html;  // null: no dialog
        bool fileStays;
    } cases[] = {
        {"not drawn", 3, 4, {.body = "5\n<p>Brew day</p>"}, false, 4, nullptr, false},
        {"newer", 22, 4, {.body = "5\r\n<p>Brew day</p>"}, true, 5, "<p>Brew day</p>", false},
        {"same serial", 0, 5, {.body = "5\n<p>Brew day</p>"}, false, 5, nullptr, true},
        {"not a number", 11, 0, {.body = "five\n<p>x</p>"}, false, 0, nullptr, false},
        {"serial only", 0, 6, {.body = "7\n"}, true, 7, nullptr, false},
        {"error page", 0, 0, {.status = 404, .body = "9\n<p>not news</p>"}, false, 0, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answers().Reset();
        options.SetInt(9912, c.lastShown);
        web->Serve(testsupport::kNewsFilePath, c.reply);
        testsupport::ScriptDraws({c.draw});
        const size_t requests = RequestsTo(testsupport::kNewsFilePath).size();
        if (c.html) Answers().Queue(QuestionKind::Html, 4);
        EXPECT_EQ(doc->CheckNews(11), c.shown);
        // Each check takes exactly one draw, whether or not it goes on to download.
        EXPECT_EQ(testsupport::ScriptedDrawsTaken(), 1);
        // The download happens when the draw divides by the number passed in: 0, 11 and 22 ask the
        // server, 3 does not.
        EXPECT_EQ(RequestsTo(testsupport::kNewsFilePath).size(), requests + (c.draw % 11 == 0 ? 1 : 0));
        EXPECT_EQ(options.GetInt(9912), c.lastAfter);
        ASSERT_EQ(Answers().Asked().size(), c.html ? 1u : 0u);
        if (c.html) {
            EXPECT_EQ(Answers().Asked()[0].message, c.html);
            EXPECT_EQ(Answers().Asked()[0].caption, ResourceText(8246));
        }
        EXPECT_EQ(wxFileExists(saved), c.fileStays);
        // The file left by the equal serial would otherwise still be there for the next case,
        // which expects none.
        if (wxFileExists(saved)) wxRemoveFile(saved);
    }
    // Asked with 1, every draw downloads.
    testsupport::ScriptDraws({7});
    const size_t requests = RequestsTo(testsupport::kNewsFilePath).size();
    // 7 would be skipped with 11 but divides by 1. The server still gives the last case's 404, so
    // the return value is left aside and only the request is counted.
    doc->CheckNews(1);
    EXPECT_EQ(RequestsTo(testsupport::kNewsFilePath).size(), requests + 1);
}

TEST_F(WebFetchTest, AddOnListLinesFromTheStandIn) {
    // A missing category, or one that is no number, becomes 0, and fields after the third are
    // ignored. The last line may lack its line end if it has all three fields, as Hops does in the
    // first case. With two fields and no line end, as Yeasts in the second, it is dropped.
    const struct {
        const char* list;
        std::vector<wxString> names;
        std::vector<int> categories;
    } cases[] = {
        {"Yeasts|yeast.kwmx\nHops|hops.kwmx|7403", {"Yeasts", "Hops"}, {0, 7403}},
        {"Hops|hops.kwmx|7403\nYeasts|yeast.kwmx", {"Hops"}, {7403}},
        {"a|b|c|d\n", {"a"}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        web->Serve(testsupport::kAddOnListPath, c.list);
        std::vector<wxString> names, files;
        std::vector<int> categories;
        EXPECT_TRUE(doc->GetAddOnList(names, files, categories));
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(categories, c.categories);
    }
}

TEST_F(WebFetchTest, HopsAddOnFromTheListInstallsAndIsRemoved) {
    const wxString made = m_scratch.Path() + "made.kwmx";
    WriteHops(*doc, made, {"Standin Alpha", "Standin Beta"});
    // The two lines end differently, \r\n and \n, and both must parse: a carriage return left on
    // 7403 must not spoil the category.
    web->Serve(testsupport::kAddOnListPath, "Hops of the stand-in|standin-hops.kwmx|7403\r\nStyles|styles.kwmx|7428\n");
    web->ServeDownload("standin-hops.kwmx", testsupport::ReadBytes(made));
    std::vector<wxString> names, files;
    std::vector<int> categories;
    ASSERT_TRUE(doc->GetAddOnList(names, files, categories));
    EXPECT_EQ(names, (std::vector<wxString>{"Hops of the stand-in", "Styles"}));
    EXPECT_EQ(categories, (std::vector<int>{HopsField::TypeId, 7428}));
    wxString path;
    // The name goes from the list to the download unchanged. Being relative, it is looked up in
    // the download folder, where the file was served above.
    ASSERT_TRUE(doc->DownloadFile(files[0], path, wxString()));
    EXPECT_EQ(path, m_updates + "standin-hops.kwmx");
    // Reads the library anew at each call, so the same lambda serves before the install, after it
    // and after the removal.
    auto count = [&] {
        const std::vector<wxString> hops = HopNames(*doc);
        return std::count_if(hops.begin(), hops.end(), [](const wxString& n) { return n.StartsWith("Standin "); });
    };
    // Writing the add-on file must not have left its hops in the library, or the counts below
    // would be off from the start.
    ASSERT_EQ(count(), 0);
    // A hop of the brewer's own stays through the removal.
    BData own(&doc->GetDb(), doc->GetDb().NewRecordById(HopsField::TypeId));
    own.SetString(HopsField::Name, "Standin Own");
    own.SetString(HopsField::Origin, "the brewer's garden");
    // Adding the record to the hops table makes it part of the library. Its name shares the prefix
    // of the add-on's hops, so count() includes it and a removal going by that prefix would be
    // noticed.
    Root(*doc, HopsField::TypeId).TableAddItem(own.GetId());
    // Taken with the brewer's own hop already in and the add-on not yet, which is the state the
    // removal has to bring back.
    const size_t library = HopNames(*doc).size();
    ASSERT_TRUE(doc->InstallAddOn(path, HopsField::TypeId, true));
    // Two hops from the add-on and the brewer's own make 3. After the removal only the own one is
    // left, so the count is 1.
    EXPECT_EQ(count(), 3);
    ASSERT_TRUE(doc->InstallAddOn(path, HopsField::TypeId, false));
    EXPECT_EQ(count(), 1);
    // Only the add-on's records went: the rest of the library is as it was.
    EXPECT_EQ(HopNames(*doc).size(), library);
}

TEST_F(WebFetchTest, AddOnOfEveryLibraryTypeInstallsAndGoes) {
    const wxString made = m_scratch.Path() + "made.kwmx";
    // Each round builds an add-on of one record, serves it, and takes it through download, install
    // and removal. The walk starts at index 1, so the first category is not tried.
    for (size_t k = 1; k < kAddOnCategories.size(); ++k) {
        const int type = kAddOnCategories[k];
        SCOPED_TRACE(type);
        BData library = Root(*doc, type);
        ASSERT_TRUE(library.IsTable());
        // The type number in the name keeps each round's record apart from those of the other
        // types when it is searched for.
        const wxString name = wxString::Format("Standin add-on record %d", type);
        BData table(&doc->GetDb(), doc->GetDb().NewTable(type, type, L"Add-on", true, 16));
        BData record(&doc->GetDb(), doc->GetDb().NewRecordById(type));
        record.SetName(name);
        table.TableAppend(record.GetId());
        ASSERT_TRUE(table.WriteTableFile(made));
        // The table was needed only to write the file. It is deleted before the library is counted
        // and the add-on is installed from the downloaded copy.
        table.Delete();
        const std::string file = wxString::Format("addon-%d.kwmx", type).ToStdString();
        web->ServeDownload(file, testsupport::ReadBytes(made));
        wxString path;
        ASSERT_TRUE(doc->DownloadFile(file, path, wxString()));
        const int before = library.TableSize();
        ASSERT_TRUE(doc->InstallAddOn(path, type, true));
        EXPECT_NE(library.FindItemByName(name), 0);
        ASSERT_TRUE(doc->InstallAddOn(path, type, false));
        // FindItemByName gives 0 when no item has the name. The size is compared as well, because
        // a removal that took some other record along would still pass this line.
        EXPECT_EQ(library.FindItemByName(name), 0);
        EXPECT_EQ(library.TableSize(), before);
    }
}

TEST_F(WebFetchTest, NewsDialogLooksRight) {
    // With 0 as the last serial shown, the serial 3 served below counts as newer and the dialog
    // opens.
    Corekit::GetOptions().SetInt(9912, 0);
    web->Serve(testsupport::kNewsFilePath,
               "3\n<h3>Brew day at the stand-in</h3><p>A new <b>hops</b> add-on is out: open the add-ons page.</p>");
    testsupport::ScriptDraws({0});
    wxString title;
    bool saved = false;
    // The real dialog, looked at before it is closed: nothing answers in its place.
    const QuestionHook questions = SetQuestionHook(nullptr);
    // The runner stands in for the dialog's modal loop, so the test does not wait for a click. The
    // dialog is shown and updated to have it painted before the screenshot, and the title is
    // copied here, while the dialog surely exists.
    SetModalRunner([&](wxDialog& dialog) {
        dialog.Show();
        dialog.Update();
        title = dialog.GetTitle();
        saved = testsupport::SaveScreenshot(&dialog, wxGetCwd() + "/screenshots/cloud-news.png");
        dialog.Hide();
        return wxID_OK;
    });
    // The result is kept and checked later, so that the runner and the question hook are put back
    // first. The runner holds references to this test's local variables and must not outlive them.
    const bool shown = doc->CheckNews(11);
    SetModalRunner(nullptr);
    SetQuestionHook(questions);
    EXPECT_TRUE(shown);
    EXPECT_EQ(title, ResourceText(8246));
    EXPECT_TRUE(saved);
}

}  // namespace
