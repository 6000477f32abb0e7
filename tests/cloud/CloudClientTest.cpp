// The client end to end through libcurl against the stand-in: the bodies it sends, the login
// state, the idle step with its retries, and the replies it checks.
#include <wx/dialog.h>
#include <wx/ffile.h>
#include <wx/frame.h>

#include "cloud/CloudCountdown.h"
#include "cloud/CloudRating.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "documents/CloudFields.h"
#include "support/TestSupport.h"
#include "support/gui/WindowActions.h"
#include "tests/cloud/CloudFixture.h"

namespace cloud_client_test {
// Drives the real client against the loopback server and checks both the requests recorded there
// and the state left in the client. A test sets up its replies, queues a request or logs in, and
// then advances the client in one of two ways. PollUntil runs idle steps, which handle results and
// send retries; WaitFinished only waits, so a test can change the login state between a result's
// arrival and its handling. The retry countdown belongs to the client and not to a request, so
// failures of one request are still counted when the next one is handled.
wxString Text(int id) { return GetResourceString(Corekit::GetResource(), id); }

TEST_F(CloudClientTest, AFreshClientIsOfflineAndNeverRefreshes) {
    EXPECT_TRUE(client->IsOffline());
    EXPECT_FALSE(client->IsLoggedIn());
    // One hour ahead, far beyond the longest interval tested below, so it is being offline that
    // stops the refresh and not the time.
    testsupport::SetNowMs(testsupport::kTestNowMs + 3'600'000);
    EXPECT_FALSE(client->Poll());
    EXPECT_EQ(client->NextPollMs(), 0);
    EXPECT_FALSE(client->IsBusy());
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_EQ(client->GetStatusText(), "Connecting to Web Server...");
    EXPECT_EQ(client->GetQuotaText(), Text(CloudText::NotConnected));
}

TEST_F(CloudClientTest, TheRefreshIntervalFollowsTheOption) {
    const struct {
        int minutes;
        // An option of 0 is raised to one minute, so the client can't refresh without pause.
        long long seconds;
    } cases[] = {{0, 60}, {1, 60}, {2, 120}, {5, 300}};
    client->SetOffline(false, false);
    for (const auto& c : cases) {
        Corekit::GetOptions().SetInt(CloudOption::RefreshMinutes, c.minutes);
        // One millisecond past the due time. The next due time counts from this moment: with 5
        // minutes it becomes now + 300000.
        const long long now = client->NextPollMs() + 1;
        testsupport::SetNowMs(now);
        EXPECT_TRUE(client->Poll()) << c.minutes;
        EXPECT_EQ(client->NextPollMs(), now + c.seconds * 1000) << c.minutes;
        // Not yet due: nothing happens.
        EXPECT_FALSE(client->Poll()) << c.minutes;
    }
    // No Cloud view is open: the refresh only moved on, nothing was sent.
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(CloudClientTest, BodiesCarryTheCredentialsOnlyWhereTheTypeSaysSo) {
    ASSERT_TRUE(LogIn());
    account->Serve("/GetRecipes.php", [](const auto&) { return testsupport::Reply{200, "Success\n250\n"}; });
    server->Handle("/DSearch.php", testsupport::Reply{200, "Success\n0\n0\n"});
    client->Queue(std::make_unique<CloudRequest>(1, "/GetRecipes.php"));
    auto search = std::make_unique<CloudRequest>(11, "/DSearch.php");
    search->SetPostFields({"term", "rated"}, {"pale ale", "0"});
    client->Queue(std::move(search));
    // The server records a request before the client has handled its reply, so the wait also needs
    // the client to be idle.
    ASSERT_TRUE(PollUntil([this] { return RequestsTo("/GetRecipes.php").size() == 1 && RequestsTo("/DSearch.php").size() == 1 && !client->IsBusy(); }));
    // The space and the "&" inside the password are escaped; a bare "&" would end the field early.
    // The closing "&" lets a request's own fields follow directly, as in the rating's body.
    EXPECT_EQ(RequestsTo("/Login.php").at(0).body, "uname=brewer&password=s3cret%20pass%26word&");
    EXPECT_EQ(RequestsTo("/GetRecipes.php").at(0).body, "uname=brewer&password=s3cret%20pass%26word&");
    // A search is anonymous even when the user is logged in.
    EXPECT_EQ(RequestsTo("/DSearch.php").at(0).body, "term=pale%20ale&rated=0");
    for (const auto& request : server->Requests()) EXPECT_EQ(request.method, "POST") << request.path;
}

// A rating dialog left at the lowest stars (index 0) sends "stars" 1: the service counts from 1.
TEST_F(CloudProgramTypesTest, TheLowestRatingIsSentAsOneStar) {
    account->Serve("/RateRecipe.php", [](const auto&) { return testsupport::Reply{200, "Success\n"}; });
    ASSERT_TRUE(LogIn());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "cloud");
    {
        // The runner answers the modal dialog, so it must be in place before RateRecipe opens one;
        // the block ends it right afterwards.
        testsupport::ScriptedRunner runner([](wxDialog& dialog) {
            for (wxWindow* child : dialog.GetChildren())
                if (auto* pane = dynamic_cast<SPanel*>(child)) testsupport::Choose(pane, CloudRatingField::Stars, 0);
            return SPanel::kOkId;
        });
        BCommand cmd;
        cmd.frame = frame;
        cmd.db = &doc->GetDb();
        client->RateRecipe(&cmd, 42);
    }
    // A wxWidgets top-level window is closed with Destroy, not delete, so that events still
    // pending for it can be dealt with.
    frame->Destroy();
    ASSERT_TRUE(PollUntil([this] { return !client->HasOpenRequests(); }));
    ASSERT_EQ(RequestsTo("/RateRecipe.php").size(), 1u);
    // The untouched title and comment are sent as empty fields, not left out.
    EXPECT_EQ(RequestsTo("/RateRecipe.php")[0].body, "uname=brewer&password=s3cret%20pass%26word&id=42&stars=1&title=&comment=");
}

TEST_F(CloudClientTest, AnAnonymousResultIsHandledWhileOffline) {
    server->Handle("/DSearch.php", testsupport::Reply{200, "Success\n0\n0\n"});
    client->Queue(std::make_unique<CloudRequest>(11, "/DSearch.php"));
    // No idle step runs here, so the result is still unhandled when the offline state is checked.
    ASSERT_TRUE(WaitFinished());
    EXPECT_TRUE(client->IsOffline());
    // Handled: the success shows for the step and the silent finish clears it.
    client->Poll();
    EXPECT_EQ(client->GetStatusText(), "");
    EXPECT_FALSE(client->Transfers().PeekFinished());
}

TEST_F(CloudClientTest, ANonAnonymousResultArrivingOfflineIsDiscarded) {
    account->Serve("/GetFolders.php", [](const auto&) { return testsupport::Reply{200, "Success\n"}; });
    ASSERT_TRUE(LogIn());
    client->Queue(std::make_unique<CloudRequest>(19, "/GetFolders.php"));
    ASSERT_TRUE(WaitFinished());
    // The logout falls between the arrival of the result and the idle step that would have handled
    // it.
    client->Logout();
    const wxString status = client->GetStatusText();
    // Poll answers false although it removes the result. Discarding is not a failure either, so
    // the countdown stays full.
    EXPECT_FALSE(client->Poll());
    EXPECT_EQ(client->GetStatusText(), status);
    EXPECT_EQ(client->RetriesLeft(), kCloudRetries);
    EXPECT_FALSE(client->Transfers().PeekFinished());
}

TEST_F(CloudClientTest, ATransferFailingEveryTimeIsSentSixTimesMoreThenLogsOut) {
    ASSERT_TRUE(LogIn());
    // Closing the connection without a reply makes libcurl report a failed transfer, which takes
    // the retry path; an "Error" reply would be a finished transfer.
    server->Handle("/GetFolders.php", testsupport::Reply{.closeWithoutReply = true});
    client->Queue(std::make_unique<CloudRequest>(19, "/GetFolders.php"));
    ASSERT_TRUE(PollUntil([this] { return client->IsOffline(); }));
    // The first send plus six repeats.
    EXPECT_EQ(RequestsTo("/GetFolders.php").size(), 7u);
    EXPECT_FALSE(client->IsLoggedIn());
    // The countdown has started over with one step already taken, unlike the anonymous give-up
    // below, which stays at -2.
    EXPECT_EQ(client->RetriesLeft(), kCloudRetries - 1);
    EXPECT_EQ(client->GetStatusText(), Text(CloudText::LoggedOut));
    // The given-up result is discarded at the next step, and nothing is sent again.
    ASSERT_TRUE(client->Transfers().PeekFinished());
    // The client is offline by now, so this result of a type that needs a login is dropped and not
    // retried.
    EXPECT_FALSE(client->Poll());
    EXPECT_FALSE(client->Transfers().IsBusy());
    EXPECT_EQ(RequestsTo("/GetFolders.php").size(), 7u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CloudClientTest, ASuccessAfterAnAnonymousGiveUpIsHandled) {
    // Seven failed results of a shared recipe use the countdown up; the login that follows
    // succeeds and must still count.
    server->Handle("/DGetRecipe.php", testsupport::Reply{.closeWithoutReply = true});
    // Online but not logged in: an anonymous request needs no session.
    client->SetOffline(false, false);
    client->Queue(std::make_unique<CloudRequest>(12, "/DGetRecipe.php"));
    // An anonymous give-up does not log out, so the countdown value is what shows that it has
    // happened.
    ASSERT_TRUE(PollUntil([this] { return client->RetriesLeft() == -2; }));
    EXPECT_EQ(RequestsTo("/DGetRecipe.php").size(), 7u);
    ASSERT_TRUE(LogIn());
    // The success is accepted although the countdown was below zero, and it fills the countdown
    // again.
    EXPECT_EQ(client->RetriesLeft(), kCloudRetries);
    EXPECT_FALSE(client->IsOffline());
}

TEST_F(CloudClientTest, ASuccessInBetweenResetsTheCountdown) {
    ASSERT_TRUE(LogIn());
    int calls = 0;
    account->Serve("/GetFolders.php", [&calls](const auto&) {
        // Calls 1 to 3 fail and the fourth succeeds, which stays within the repeats allowed.
        return ++calls < 4 ? testsupport::Reply{.closeWithoutReply = true} : testsupport::Reply{200, "Success\n"};
    });
    client->Queue(std::make_unique<CloudRequest>(19, "/GetFolders.php"));
    // Both halves are needed: the countdown is also full before the first failure, and the fourth
    // call is counted before the client has handled its reply.
    ASSERT_TRUE(PollUntil([&] { return calls == 4 && client->RetriesLeft() == kCloudRetries; }));
    EXPECT_TRUE(client->IsLoggedIn());
}

TEST_F(CloudClientTest, LoginRepliesSetTheQuotaOrLogOut) {
    // All three share the server id 1, so the "3" in the quota text counts entries and not
    // distinct ids.
    for (const char* name : {"Porter", "Mild", "Saison"}) cloudrecords::NewCloudEntry(doc->GetDb(), name, 1, 0);
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(client->GetQuotaAllowance(), "250");
    EXPECT_EQ(client->GetQuotaText(), "3 of 250 used");
    EXPECT_TRUE(messages.empty());

    // Wrong credentials: the service says so, the user is told, the user name goes.
    client->Logout();
    SetOption(CloudOption::Password, "wrong");
    // True only means that the login was started; the refusal comes with the reply.
    EXPECT_TRUE(client->Login());
    // Waits for the message, because the client is already logged out and its login state would
    // end the wait at once.
    ASSERT_TRUE(PollUntil([this] { return !messages.empty(); }));
    EXPECT_EQ(messages, std::vector<wxString>{"Message: " + Text(CloudText::LoginFailed)});
    EXPECT_FALSE(client->IsLoggedIn());
    EXPECT_TRUE(client->IsOffline());
    EXPECT_EQ(Corekit::GetOptions().GetStringValue(CloudOption::User), "");
    // A refused login leaves the earlier allowance in place.
    EXPECT_EQ(client->GetQuotaText(), "3 of 250 used");
}

// Every type of the protocol table has its handler now; one the table does not know still
// finishes without a word.
TEST_F(CloudClientTest, ATypeWithoutAHandlerFinishesSilently) {
    account->Serve("/Unknown.php", [](const auto&) { return testsupport::Reply{200, "Error\nNo such script"}; });
    ASSERT_TRUE(LogIn());
    client->Queue(std::make_unique<CloudRequest>(99, "/Unknown.php"));
    // An idle client alone would not prove that the request was ever sent.
    ASSERT_TRUE(PollUntil([this] { return RequestsTo("/Unknown.php").size() == 1 && !client->IsBusy(); }));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(client->IsLoggedIn());
}

TEST_F(CloudClientTest, APollFromInsideAReplyHandlersMessageBoxDoesNothing) {
    SetOption(CloudOption::Password, "wrong");
    account->Serve("/GetFolders.php", [](const auto&) { return testsupport::Reply{200, "Success\n"}; });
    std::vector<bool> nested;
    std::vector<bool> finishedWaiting;
    // Runs inside the message box hook, while the outer Poll is still handling the login reply.
    onMessage = [&] {
        finishedWaiting.push_back(client->Transfers().PeekFinished() != nullptr);
        nested.push_back(client->Poll());
        finishedWaiting.push_back(client->Transfers().PeekFinished() != nullptr);
    };
    client->Login();
    // With the result already waiting, the single Poll below is the one that handles it and opens
    // the box.
    ASSERT_TRUE(WaitFinished());
    client->Poll();
    // The single element also shows that only one box appeared; the nested call answers true
    // without doing any work.
    EXPECT_EQ(nested, std::vector<bool>{true});
    EXPECT_EQ(finishedWaiting.size(), 2u);
    // Whatever was waiting before the nested call is still waiting after it.
    EXPECT_EQ(finishedWaiting.front(), finishedWaiting.back());
}
}  // namespace

namespace cloud_client_test {
TEST_F(CloudClientTest, TheProxySettingsGoOnEveryTypesRequest) {
    const struct {
        const char* user;
        const char* password;
        const char* expected;
    } cases[] = {{"", "", ""}, {"proxyuser", "", "proxyuser"}, {"proxyuser", "Pr0xy pw", "proxyuser:Pr0xy pw"}, {"", "Pr0xy pw", ""}};
    SetOption(CloudOption::Proxy, "127.0.0.1:3128");
    for (const auto& c : cases) {
        SetOption(CloudOption::ProxyUser, c.user);
        SetOption(CloudOption::ProxyPassword, c.password);
        // One type that carries credentials and one anonymous type: the proxy applies to both.
        for (int type : {1, 11}) {
            // Filled in directly and never queued, which is why the server has seen nothing at the
            // end.
            CloudRequest request(type, "/x.php");
            client->AddCredentials(request);
            EXPECT_EQ(request.proxy, "127.0.0.1:3128") << type;
            EXPECT_EQ(request.proxyUserPassword, c.expected) << type << " " << c.user << " " << c.password;
            EXPECT_EQ(request.anonymous, type == 11);
        }
    }
    // A login the user cancels adds neither credentials nor proxy.
    SetOption(CloudOption::Password, "");
    CloudRequest folders(19, "/GetFolders.php");
    client->AddCredentials(folders);
    EXPECT_EQ(folders.body, "");
    // The proxy option is still set, so an empty value shows that AddCredentials stopped before
    // reaching it.
    EXPECT_EQ(folders.proxy, "");
    EXPECT_TRUE(client->IsOffline());
    EXPECT_TRUE(server->Requests().empty());
}
}  // namespace
