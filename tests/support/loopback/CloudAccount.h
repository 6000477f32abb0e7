#pragma once
// The cloud service's account on the loopback stand-in: one user with a password and a recipe
// allowance. Every script it serves checks the form's credentials first and answers
// "Error" / "Login Failed" when they are wrong; "/Login.php" answers "Success" and the
// allowance; the edit locks answer "Success" or the refusal a test sets.
#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "support/loopback/LoopbackServer.h"

namespace testsupport {

// The name=value pairs of a form body, both sides decoded.
std::map<std::string, std::string> DecodeForm(const std::string& body);

class CloudAccount {
public:
    struct Account {
        std::string user = "brewer";
        std::string password = "s3cret pass&word";
        int allowance = 250;
    };

    CloudAccount(LoopbackServer& server, Account account);

    // A further script: answered by the handler once the credentials are right.
    void Serve(const std::string& path, Handler handler);
    // The text the edit locks answer from now on.
    void SetLockReply(const std::string& reply);
    const Account& GetAccount() const { return m_account; }

private:
    bool CredentialsMatch(const RecordedRequest& request) const;

    LoopbackServer& m_server;
    const Account m_account;
    mutable std::mutex m_mutex;
    std::string m_lockReply = "Success";
};

}  // namespace testsupport
