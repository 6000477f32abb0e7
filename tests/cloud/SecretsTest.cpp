// The cloud password and the proxy password travel only in the bodies and the transfer: no log
// line, message or file of the working folder holds either, whatever the logins do.
#include <wx/dir.h>
#include <wx/ffile.h>

#include "corekit/services/TextUtils.h"
#include "support/TestSupport.h"
#include "tests/cloud/CloudFixture.h"

namespace secrets_test {
TEST_F(CloudClientTest, NoSecretReachesALogAMessageOrAWorkingFile) {
    const wxString proxyPassword = "Pr0xy-Pass word";
    SetOption(CloudOption::ProxyUser, "proxyuser");
    SetOption(CloudOption::ProxyPassword, proxyPassword);
    account->Serve("/GetFolders.php", [](const auto&) { return testsupport::Reply{200, "Error\nNo folders"}; });

    // A good login, a failure reply, a log-out, then a login the service refuses.
    ASSERT_TRUE(LogIn());
    client->Queue(std::make_unique<CloudRequest>(19, "/GetFolders.php"));
    ASSERT_TRUE(PollUntil([this] { return RequestsTo("/GetFolders.php").size() == 1 && !client->IsBusy(); }));
    client->Logout();
    SetOption(CloudOption::Password, "An0ther secret");
    client->Login();
    ASSERT_TRUE(PollUntil([this] { return !messages.empty(); }));

    std::vector<wxString> secrets;
    for (const wxString& secret : {wxString(account->GetAccount().password), wxString("An0ther secret"), proxyPassword}) {
        wxString encoded;
        UrlEncode(secret, encoded);
        secrets.push_back(secret);
        secrets.push_back(encoded);
    }
    const auto& log = testsupport::Failures().log;
    EXPECT_FALSE(log.empty());
    std::vector<wxString> seen(log.begin(), log.end());
    seen.insert(seen.end(), messages.begin(), messages.end());
    wxArrayString files;
    wxDir::GetAllFiles(m_working, &files, {}, wxDIR_FILES | wxDIR_HIDDEN);
    for (const wxString& path : files) {
        wxFFile file(path, "rb");
        wxString text;
        file.ReadAll(&text, wxConvISO8859_1);
        seen.push_back(text);
    }
    for (const wxString& text : seen)
        for (const wxString& secret : secrets) EXPECT_FALSE(text.Contains(secret)) << text;
    // The log still says what was sent, with the password masked.
    EXPECT_NE(std::find(log.begin(), log.end(), "Queue: post='uname=brewer&password=*&'"), log.end());
}
}  // namespace
