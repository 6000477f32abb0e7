// How a reply is judged: "Success" first, else the whole reply is the message, and a message
// that holds "Login Failed" logs out.
#include <wx/ffile.h>

#include "tests/cloud/CloudFixture.h"

namespace check_success_test {
// Writes canned reply bytes to a scratch file, opens them through a CloudRequest as if a transfer
// had delivered them, and hands the request straight to the client. CheckSuccess runs first and
// leaves its verdict and message in the request; Finish then shows that message or clears the
// status. Only the logins travel over the loopback connection.
class CheckSuccessTest : public CloudClientTest {
protected:
    std::unique_ptr<CloudRequest> Replied(const std::string& bytes) {
        const wxString path = m_scratch / "reply.txt";
        // Binary mode keeps "\r\n" and "\n" as given on every platform, which the line-end cases
        // depend on.
        wxFFile file(path, "wb");
        file.Write(bytes.data(), bytes.size());
        file.Close();
        auto request = std::make_unique<CloudRequest>(19, "/GetFolders.php");
        request->replyPath = path;
        request->transfer = &m_transfer;
        // EXPECT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(request->OpenReply());
        return request;
    }
    SCurlRequest m_transfer{"https://127.0.0.1/", "", nullptr};
};

TEST_F(CheckSuccessTest, RepliesAndTheirMessages) {
    const struct {
        std::string reply;
        bool success;
        wxString message;
        bool logsOut;
    } cases[] = {
        {"Success\n12\nx", true, "", false},
        {"Successful", true, "", false},
        {"Error\nLogin Failed", false, "Error\nLogin Failed", true},
        {"Error\r\nNo such recipe\r\n", false, "Error\nNo such recipe", false},
        {"Your Login Failed today", false, "Your Login Failed today", true},
        {"", false, "", false},
        {" Success", false, " Success", false},
    };
    for (const auto& c : cases) {
        // A case that logs out leaves the client without a session, so each case logs in for
        // itself.
        ASSERT_TRUE(LogIn()) << c.reply;
        auto request = Replied(c.reply);
        EXPECT_EQ(client->CheckSuccess(*request), c.success) << c.reply;
        EXPECT_EQ(request->message, c.message) << c.reply;
        // An empty reply still counts as a failure: its message is empty, yet hasMessage is -1.
        EXPECT_EQ(request->hasMessage, c.success ? 0 : -1) << c.reply;
        EXPECT_EQ(client->IsLoggedIn(), !c.logsOut) << c.reply;
        // Picks the first case alone: it has 12 bytes, while "Successful" has exactly 10.
        if (c.success && c.reply.size() > 10) {
            // The further lines are left for the handler.
            EXPECT_EQ(request->ReadInt(), 12);
            wxString rest;
            request->ReadRemaining(rest);
            // The line comes back with a line end although the reply stops right after "x".
            EXPECT_EQ(rest, "x\n");
        }
    }
}

TEST_F(CheckSuccessTest, FinishShowsTheMessageUnlessSilentOrEmpty) {
    const struct {
        std::string reply;
        bool silent;
        std::vector<wxString> shown;
        bool statusCleared;
    } cases[] = {
        {"Error\nNo such recipe", false, {"Message: Error\nNo such recipe"}, false},
        {"Error\nNo such recipe", true, {}, false},
        {"", false, {}, true},
        {"Success", false, {}, true},
    };
    for (const auto& c : cases) {
        messages.clear();
        client->Logout();
        auto request = Replied(c.reply);
        client->CheckSuccess(*request);
        client->Finish(*request, c.silent);
        EXPECT_EQ(messages, c.shown) << c.reply;
        EXPECT_EQ(client->GetStatusText().empty(), c.statusCleared) << c.reply;
    }
}
}  // namespace
