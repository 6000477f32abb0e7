// What the document asks of the client, end to end: recipe uploads with their body file, the
// edit lock's synchronous posts, the lists' refresh, and the cloud folder lookups.
#include <sys/stat.h>

#include <wx/dir.h>
#include <wx/ffile.h>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "documents/CloudFields.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"
#include "support/TestSupport.h"
#include "tests/cloud/CloudFixture.h"

namespace document_requests_test {
// A folder that does not exist gives an empty list. Without wxDIR_DIRS the search stays in the
// folder itself, and the names come back with their path, so they can go straight to lstat.
std::vector<wxString> FilesIn(const wxString& folder, const wxString& pattern) {
    wxArrayString files;
    if (wxDirExists(folder)) wxDir::GetAllFiles(folder, &files, pattern, wxDIR_FILES | wxDIR_HIDDEN);
    return {files.begin(), files.end()};
}

class DocumentRequestsTest : public CloudClientTest {
protected:
    BData Entry(const char* name, int serverId) { return cloudrecords::NewCloudEntry(doc->GetDb(), name, serverId, 0); }
};

TEST_F(DocumentRequestsTest, AnUploadSendsItsBodyFileWithTheCredentialsLast) {
    std::string received;
    account->Serve("/AddRecipe.php", [&received](const testsupport::RecordedRequest& request) {
        received = request.body;
        // The reply has the form that EntryRepliesTest reads back: the status, then the entry's id
        // on the service, then its time there.
        return testsupport::Reply{200, "Success\n77\n2026-03-02 08:00:00\n"};
    });
    ASSERT_TRUE(LogIn());
    const BData entry = Entry("Amber Waves", 0);
    ASSERT_TRUE(doc->UploadRecipe(&doc->GetDb(), entry.GetId()));

    // While queued, the body is a file of the working folder that only the user may read.
    const auto bodies = FilesIn(m_working, "ul*.txt");
    ASSERT_EQ(bodies.size(), 1u);
    struct stat info {};
    // lstat does not follow links, so a symbolic link in place of the body file would fail the
    // regular file check instead of passing with its target's mode.
    ASSERT_EQ(::lstat(bodies[0].fn_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Handled once the body file is gone with its request.
    ASSERT_TRUE(PollUntil([&] { return !received.empty() && FilesIn(m_working, "ul*.txt").empty(); }));
    // The recipe text comes last in the body. Names are gathered up to this mark, which keeps the
    // text itself out of the count.
    const size_t kwmx = received.find("&kwmx=");
    ASSERT_NE(kwmx, std::string::npos);
    std::vector<std::string> names;
    // Each round takes one pair and steps over its ampersand. In id=0&name=x&kwmx= the mark is at
    // 11: the first pair ends at 4, the second runs from 5 to 11, and start becomes 12, which ends
    // the loop.
    for (size_t start = 0; start < kwmx;) {
        const size_t end = std::min(received.find('&', start), kwmx);
        const std::string pair = received.substr(start, end - start);
        names.push_back(pair.substr(0, pair.find('=')));
        start = end + 1;
    }
    // The 26 names put the credentials at 24 and 25, directly before the recipe text. A field
    // added to the upload changes this count and both positions.
    ASSERT_EQ(names.size(), 26u);
    EXPECT_EQ(names.front(), "id");
    EXPECT_EQ(names[24], "uname");
    EXPECT_EQ(names[25], "password");
    const auto fields = testsupport::DecodeForm(received);
    EXPECT_EQ(fields.at("name"), "Amber Waves");
    EXPECT_EQ(fields.at("uname"), "brewer");
    EXPECT_NE(fields.at("kwmx").find("Amber Waves"), std::string::npos);
    // The document's copy went when it was copied.
    EXPECT_TRUE(FilesIn(wxFileName::GetTempDir(), "kwupload*").empty());
}

TEST_F(DocumentRequestsTest, TheEditLockAgainstTheService) {
    // The time-out is set on the class, not on one document, so the last line of the test sets it
    // to 30 seconds for whatever runs later in the process.
    KWDocument::SetCloudLockTimeout(300ms);
    const BData entry = Entry("Locked Lager", 42);
    ASSERT_TRUE(doc->StartCloudEdit(entry));
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(RequestsTo("/StartEdit.php").size(), 1u);
    // The start names the entry by its service id and adds the modification time, with its space
    // and colons escaped. The cancel below sends the id without a time.
    EXPECT_EQ(RequestsTo("/StartEdit.php")[0].body,
              "uname=brewer&password=s3cret%20pass%26word&id=42&mtime=2026-03-01%2010%3a00%3a00");
    EXPECT_TRUE(doc->CancelCloudEdit(entry));
    EXPECT_EQ(RequestsTo("/CancelEdit.php").at(0).body, "uname=brewer&password=s3cret%20pass%26word&id=42");

    // A refusal is shown as the service sent it.
    account->SetLockReply("Recipe is being edited on another computer");
    EXPECT_FALSE(doc->StartCloudEdit(entry));
    // Comparing the whole list also shows that the cancel before it put up no message.
    EXPECT_EQ(messages, std::vector<wxString>{"Message: Recipe is being edited on another computer"});

    // A service that never answers is ended by the time-out.
    messages.clear();
    // The delay of 5 seconds is longer than the 3 seconds allowed below, so a call that waited for
    // this reply would fail the check. Passing means that the 300 ms limit ended it.
    server->Handle("/StartEdit.php", testsupport::Reply{.delay = 5s});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(doc->StartCloudEdit(entry));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(messages,
              std::vector<wxString>{"Message: " + GetResourceString(Corekit::GetResource(), CloudText::NoAnswer)});
    KWDocument::SetCloudLockTimeout(30s);
}

TEST_F(DocumentRequestsTest, RefreshingAsksForFoldersAndRecipes) {
    account->Serve("/GetFolders.php", [](const auto&) { return testsupport::Reply{200, "Success\n"}; });
    account->Serve("/GetRecipes.php", [](const auto&) { return testsupport::Reply{200, "Success\n250\n"}; });
    ASSERT_TRUE(LogIn());
    client->RequestFoldersAndRecipes(testsupport::kTestNowMs + 90'000);
    // The next poll time is checked before the client is polled again, so it must be set by the
    // call itself and not by a reply.
    EXPECT_EQ(client->NextPollMs(), testsupport::kTestNowMs + 90'000);
    ASSERT_TRUE(PollUntil([this] { return RequestsTo("/GetRecipes.php").size() == 1 && RequestsTo("/GetFolders.php").size() == 1; }));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentRequestsTest, CloudFoldersAreFoundByTheirServiceId) {
    const BData hops = cloudrecords::NewCloudFolder(doc->GetDb(), "Hoppy", 3);
    cloudrecords::NewCloudFolder(doc->GetDb(), "Dark", 9, 3);
    const BData folders(&doc->GetDb(), doc->GetDb().GetTable(CloudFolderField::TypeId));
    // The handles are read from the folder table in the order of creation, so the expected values
    // do not come from the lookup under test.
    const int hoppy = folders.TableGetAt(0);
    const int dark = folders.TableGetAt(1);
    const struct {
        int id;
        int handle;
    } cases[] = {{3, hoppy}, {9, dark}, {4, 0}, {0, 0}};
    // A nonzero id must give the handle of its own folder, the second one included. The unknown id
    // 4 and the id 0 both give 0, as does a null database below.
    for (const auto& c : cases) EXPECT_EQ(client->FindCloudFolder(&doc->GetDb(), c.id), c.handle) << c.id;
    EXPECT_EQ(client->FindCloudFolder(nullptr, 3), 0);
    // The id becomes the current folder even with both pointers null.
    client->ShowCloudFolder(nullptr, nullptr, 9);
    EXPECT_EQ(client->CurrentFolder(), 9);
}
}  // namespace

namespace document_requests_test {
// The document's commands as they arrive, with the reply file each names read at once.
class FetchingDocument : public KWDocument {
public:
    using KWDocument::KWDocument;
    // The reply is copied here, while the command is being delivered, so the test does not depend
    // on the file still being there afterwards. Returning false reports the command as not
    // handled.
    bool ProcessCommand(BCommand* cmd) override {
        arrived.push_back({cmd->commandId, cmd->transferResult, testsupport::ReadBytes(cmd->argument)});
        return false;
    }
    struct Arrival {
        int id;
        int result;
        std::string reply;
    };
    std::vector<Arrival> arrived;
};

class FetchTest : public CloudClientTest {};

TEST_F(FetchTest, AFetchIsAGetToTheCallersAddressWhoseReplyReachesTheCommand) {
    // A second document in its own folder, with its own client, receives the command, because the
    // fixture's document does not record arrivals.
    FetchingDocument fetching(DocumentBuilders{}, m_scratch.Path() + "fetching/");
    CloudClient fetcher(fetching);
    server->Handle("/Updates/version.txt", testsupport::Reply{200, "3_01_000\n"});
    auto cmd = std::make_unique<BCommand>();
    cmd->commandId = 9452;
    // release() gives up the test's ownership, so the command must not be touched here after the
    // call. Its id is checked on the copy made on arrival.
    fetcher.Fetch(wxString(server->Url("")), "/Updates/version.txt", cmd.release());
    // A fetch takes the client out of the offline state without a login, whereas a search leaves
    // it offline.
    EXPECT_FALSE(fetcher.IsOffline());
    const auto until = std::chrono::steady_clock::now() + 10s;
    // This client needs its own polling loop. It sleeps only when Poll returns false, and the
    // limit of 10 seconds turns a lost reply into a failed size check instead of a hang.
    while (fetching.arrived.empty() && std::chrono::steady_clock::now() < until)
        if (!fetcher.Poll()) std::this_thread::sleep_for(2ms);
    ASSERT_EQ(fetching.arrived.size(), 1u);
    EXPECT_EQ(fetching.arrived[0].id, 9452);
    EXPECT_EQ(fetching.arrived[0].result, 0);
    EXPECT_EQ(fetching.arrived[0].reply, "3_01_000\n");
    const auto requests = RequestsTo("/Updates/version.txt");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].body, "");
}

TEST_F(DocumentRequestsTest, DownloadsAnswerTheTextOrKeepTheFile) {
    server->Handle("/News/news.txt", testsupport::Reply{200, "Brew day news\n"});
    wxString text;
    EXPECT_EQ(client->Download(wxString(server->Url("/News/news.txt")), {}, text, false), 0);
    EXPECT_EQ(text, "Brew day news\n");
    wxString path;
    // With the last argument true, the same parameter returns the path of a file holding the
    // reply. That file is left to the caller, hence its removal below.
    EXPECT_EQ(client->Download(wxString(server->Url("/News/news.txt")), {}, path, true), 0);
    EXPECT_EQ(testsupport::ReadBytes(path), "Brew day news\n");
    wxRemoveFile(path);
    // Nothing listens there: a failure code and the error text.
    EXPECT_NE(client->Download("https://127.0.0.1:1/News/news.txt", {}, text, false), 0);
    EXPECT_EQ(text, "Error executing server script");
}
}  // namespace
