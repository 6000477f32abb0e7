// The cloud login page as the client's login asks for it: the user types the account into the
// real page and ends it; the client then logs in against the loopback stand-in of the service.
#include <chrono>
#include <thread>
#include <wx/textctrl.h>

#include "app/KWOptionsRun.h"
#include "cloud/CloudClient.h"
#include "cloud/CloudLoginHook.h"
#include "cloud/CloudSettings.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBoxHook.h"
#include "support/ScratchFolder.h"
#include "tests/app/OptionsDialogFixture.h"
#include "tests/cloud/CloudStandIn.h"

using namespace std::chrono_literals;

namespace cloud_login_test {
// One scripted visit to the login page: the text for its two fields and the id that ends it.
struct Typing {
    wxString user;
    wxString password;
    int end;  // the button that ends the page
};

class CloudLoginTest : public OptionsDialogTest {
protected:
    void SetUp() override {
        OptionsDialogTest::SetUp();
        standIn = std::make_unique<testsupport::CloudStandIn>(m_scratch.Path(), testsupport::LoopbackServer::Limits{30, 30s});
        // The account starts empty, so a user name found in the options afterwards came from the
        // page.
        Options().SetString(CloudOption::User, "");
        Options().SetString(CloudOption::Password, "");
        // Message boxes are recorded and answered with 4 (wxOK), so a refused login can't block
        // the test and its text can be checked.
        SetMessageBoxHook([this](const wxString& message, const wxString&, int) {
            messages.push_back(message);
            return 4;
        });
        SetCloudLoginHook([this] { return ShowCloudLoginDialog(DocDb()); });
        SetModalRunner([this](wxDialog& shown) {
            // The cast is to a reference: a dialog of another type throws instead of being typed
            // into.
            auto& dialog = dynamic_cast<KWOptions&>(shown);
            titles.push_back(dialog.GetTitle());
            // No modal loop runs here, so the dialog's initialization is started by hand. It comes
            // before the typing, since filling the controls afterwards could overwrite the typed
            // text.
            dialog.InitDialog();
            // The title was pushed just above, so the first page has size 1 and takes typings[0].
            // A page beyond the scripted ones throws out of range.
            const Typing typing = typings.at(titles.size() - 1);
            for (auto [field, text] : {std::pair{OptsField::CloudUser, typing.user}, {OptsField::CloudPassword, typing.password}})
                if (auto* control = dynamic_cast<wxTextCtrl*>(Control(dialog.GetCurrentPage(), field)))
                    control->SetValue(text);
                else
                    ADD_FAILURE() << "no control for field " << field;
            // Closing has no button to click: the page's data is transferred directly and the id
            // itself is the result. Other ends click their button and return what the dialog set.
            if (typing.end == SPanel::kCloseId)
                dialog.GetCurrentPage()->TransferData(true);
            else
                Click(dialog, typing.end);
            return typing.end == SPanel::kCloseId ? SPanel::kCloseId : dialog.GetReturnCode();
        });
        client = std::make_unique<CloudClient>(*m_document);
    }
    void TearDown() override {
        client.reset();
        standIn.reset();
        SetCloudLoginHook(nullptr);
        SetMessageBoxHook(nullptr);
        OptionsDialogTest::TearDown();
    }

    // Checks the condition before each poll, so one that already holds returns true without
    // polling. It sleeps only when a poll answers false, and gives up with false after ten
    // seconds.
    bool PollUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            if (!client->Poll()) std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    std::vector<testsupport::RecordedRequest> RequestsTo(const std::string& path) const { return standIn->RequestsTo(path); }

    testsupport::ScratchFolder m_scratch{"kwlogin"};
    std::unique_ptr<testsupport::CloudStandIn> standIn;
    std::unique_ptr<CloudClient> client;
    std::vector<Typing> typings;
    std::vector<wxString> titles;
    std::vector<wxString> messages;
};

TEST_F(CloudLoginTest, GoodCredentialsShowTheQuota) {
    typings = {{"brewer", "s3cret pass&word", SPanel::kOkId}};
    ASSERT_TRUE(client->Login());
    EXPECT_EQ(titles, std::vector<wxString>{"Cloud Login"});
    // A message ends the wait too, so a refusal fails at the next check instead of after the full
    // timeout.
    ASSERT_TRUE(PollUntil([this] { return client->IsLoggedIn() || !messages.empty(); }));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(client->GetQuotaText(), "0 of 250 used");
    EXPECT_EQ(Options().GetStringValue(CloudOption::User), "brewer");
    // The password went to the secret store; the options file never holds it.
    EXPECT_EQ(m_store->secrets.size(), 1u);
    wxString optionsFile;
    GetOptionsFileName(optionsFile, 0);
    if (wxFileExists(optionsFile)) {
        const std::string bytes = testsupport::ReadBytes(optionsFile);
        EXPECT_EQ(bytes.find("s3cret"), std::string::npos);
    }
}

TEST_F(CloudLoginTest, AnEndOtherThanCancelStoresTheAccount) {
    typings = {{"brewer", "s3cret pass&word", SPanel::kCloseId}};
    ASSERT_TRUE(client->Login());
    ASSERT_TRUE(PollUntil([this] { return client->IsLoggedIn() || !messages.empty(); }));
    EXPECT_EQ(client->GetQuotaText(), "0 of 250 used");
}

TEST_F(CloudLoginTest, BadCredentialsAreRefusedAndTheUserNameCleared) {
    typings = {{"brewer", "not it", SPanel::kOkId}};
    ASSERT_TRUE(client->Login());
    ASSERT_TRUE(PollUntil([this] { return !messages.empty(); }));
    EXPECT_EQ(messages, std::vector<wxString>{GetResourceString(Corekit::GetResource(), CloudText::LoginFailed)});
    EXPECT_FALSE(client->IsLoggedIn());
    EXPECT_TRUE(client->IsOffline());
    EXPECT_EQ(Options().GetStringValue(CloudOption::User), "");
    EXPECT_FALSE(client->Transfers().IsBusy());
}

TEST_F(CloudLoginTest, CancelLogsOutAndClearsTheQueues) {
    standIn->account.Serve("/GetFolders.php", [](const auto&) { return testsupport::Reply{200, "Success\n"}; });
    typings = {{"brewer", "s3cret pass&word", SPanel::kCancelId}};
    client->SetOffline(false, false);
    // A request that needs a login: the page is cancelled, the request still goes, without
    // credentials, and its result is discarded.
    client->Queue(std::make_unique<CloudRequest>(19, "/GetFolders.php"));
    // Queue itself brought up the page; nothing has been polled yet.
    EXPECT_EQ(titles.size(), 1u);
    EXPECT_FALSE(client->IsLoggedIn());
    EXPECT_TRUE(client->IsOffline());
    EXPECT_EQ(Options().GetStringValue(CloudOption::User), "");
    ASSERT_TRUE(PollUntil([this] { return RequestsTo("/GetFolders.php").size() == 1 && client->Transfers().PeekFinished(); }));
    EXPECT_EQ(RequestsTo("/GetFolders.php")[0].body, "");
    EXPECT_TRUE(RequestsTo("/Login.php").empty());
    // A finished transfer was still waiting when the wait ended; this poll answers false for it
    // and leaves nothing busy.
    EXPECT_FALSE(client->Poll());
    EXPECT_FALSE(client->Transfers().IsBusy());
    EXPECT_TRUE(messages.empty());
}
}  // namespace
