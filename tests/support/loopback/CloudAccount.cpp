/*
 * Puts a credential check in front of each script registered through Serve: the form body is
 * decoded, its uname and password are compared with the account, and only then does the wrapped
 * handler run. A refusal is also HTTP status 200, so the outcome is in the body. The handlers hold
 * this object's address, so it must exist whenever one runs.
 */
#include "support/loopback/CloudAccount.h"

#include <cctype>
#include <utility>

namespace testsupport {
namespace {
// Turns "a%26b+c" into "a&b c". A percent sign without two hex digits after it is kept, so "50%"
// stays "50%".
std::string Decode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

// Splits before decoding, so an encoded "&" or "=" stays inside its value. A piece without "=" is
// dropped, and of a repeated name the first value stays: "a=1&a=2" gives 1.
std::map<std::string, std::string> DecodeForm(const std::string& body) {
    std::map<std::string, std::string> fields;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals != std::string::npos) fields.emplace(Decode(pair.substr(0, equals)), Decode(pair.substr(equals + 1)));
        start = end + 1;
    }
    return fields;
}

CloudAccount::CloudAccount(LoopbackServer& server, Account account) : m_server(server), m_account(std::move(account)) {
    Serve("/Login.php", [this](const RecordedRequest&) {
        return Reply{200, "Success\n" + std::to_string(m_account.allowance)};
    });
    // Reads the reply at each request, so SetLockReply also affects scripts already registered.
    const Handler lock = [this](const RecordedRequest&) {
        std::lock_guard guard(m_mutex);
        return Reply{200, m_lockReply};
    };
    Serve("/StartEdit.php", lock);
    Serve("/CancelEdit.php", lock);
}

void CloudAccount::Serve(const std::string& path, Handler handler) {
    m_server.Handle(path, [this, handler = std::move(handler)](const RecordedRequest& request) {
        if (!CredentialsMatch(request)) return Reply{200, "Error\nLogin Failed"};
        return handler(request);
    });
}

void CloudAccount::SetLockReply(const std::string& reply) {
    std::lock_guard guard(m_mutex);
    m_lockReply = reply;
}

bool CloudAccount::CredentialsMatch(const RecordedRequest& request) const {
    const auto fields = DecodeForm(request.body);
    const auto user = fields.find("uname");
    const auto password = fields.find("password");
    return user != fields.end() && password != fields.end() && user->second == m_account.user &&
           password->second == m_account.password;
}

}  // namespace testsupport
