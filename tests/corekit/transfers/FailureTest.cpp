#include <unistd.h>

#include "corekit/transfers/TransferFixture.h"
#include "support/ScratchFolder.h"

namespace failure_test {
using testsupport::Reply;

// Every failure finishes the request with a non-zero code, within its bound, and the working
// folder keeps nothing once the request is gone.
TEST_F(TransferTest, QueuedFailuresTable) {
    testsupport::TestCertificates stranger;
    testsupport::LoopbackServer strangerServer(stranger, {10, 30s});
    strangerServer.Handle("/", Reply{.body = "untrusted"});
    testsupport::LoopbackServer closed(Certificates(), {10, 30s});
    const std::string refusedUrl = closed.Url("/");
    closed.Stop();

    m_server->Handle("/slow", Reply{.body = "late", .delay = 3s});
    m_server->Handle("/silent", Reply{.closeWithoutReply = true});
    m_server->Handle("/reset", Reply{.bodySize = 1 << 20, .resetMidBody = true});
    m_server->Handle("/huge", Reply{.bodySize = static_cast<size_t>(kMaxReplyBytes) + 1});
    m_server->Handle("/huge-unannounced",
                     Reply{.bodySize = static_cast<size_t>(kMaxReplyBytes) + 1, .lengthUnannounced = true});
    m_server->Handle("/to-http", Reply{.status = 302, .location = "http://127.0.0.1:" + std::to_string(m_server->Port()) + "/"});
    m_server->Handle("/plain", Reply{.body = "ok"});
    const std::string plainHttp = "http://127.0.0.1:" + std::to_string(m_server->Port()) + "/plain";

    const struct {
        const char* what;
        std::string url;
        unsigned result;
        bool plantLink = false;
        // Long enough for the handshake and the bytes the case sends, on a loaded machine too.
        std::chrono::milliseconds total = 10s;
    } cases[] = {
        {"refused connection", refusedUrl, 7},
        {"delay beyond the time-out", m_server->Url("/slow"), 28, false, 1s},
        {"closed without a reply", m_server->Url("/silent"), 52},
        {"reset in the middle of the body", m_server->Url("/reset"), 56},
        {"a body over the limit", m_server->Url("/huge"), 63},
        {"a body over the limit, its length not announced", m_server->Url("/huge-unannounced"), 23, false, 20s},
        {"a redirect to http", m_server->Url("/to-http"), 1},
        {"plain http", plainHttp, 1},
        {"another authority's certificate", strangerServer.Url("/"), 60},
        {"an output file behind a link", m_server->Url("/plain"), 23, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SCurl::SetTimeouts({c.total, c.total}, kSyncTimeouts);
        auto* request = new SCurlRequest(c.url, {}, nullptr);
        const wxString target = m_root + "target.txt";
        if (c.plantLink) {
            testsupport::WriteBytes(target, "precious");
            ASSERT_TRUE(wxRemoveFile(request->outputPath));  // the claimed name, swapped for a link
            ASSERT_EQ(::symlink(target.fn_str(), request->outputPath.fn_str()), 0);
        }
        const auto start = std::chrono::steady_clock::now();
        m_curl->Push(request);
        auto done = WaitFinished(1, c.total + 5s);
        ASSERT_EQ(done.size(), 1u);
        EXPECT_LT(std::chrono::steady_clock::now() - start, c.total + 3s);
        EXPECT_EQ(done[0]->result, c.result) << done[0]->errorText;
        done.clear();
        EXPECT_TRUE(WorkingFiles().empty());
        if (c.plantLink) {
            EXPECT_EQ(testsupport::ReadBytes(target), "precious");
        }
    }
}

// An upload file that cannot be opened answers its request with a read error and is gone, as
// is its reply file; an upload file behind a link is never read.
TEST_F(TransferTest, UnreadableUploadsFinish) {
    m_server->Handle("/", Reply{.body = "ok"});
    const wxString secret = m_root + "secret.txt";
    testsupport::WriteBytes(secret, "password=hunter2");
    const wxString link = m_root + "ul-link.txt";
    ASSERT_EQ(::symlink(secret.fn_str(), link.fn_str()), 0);
    for (const wxString& upload : {m_root + "missing.txt", link}) {
        SCOPED_TRACE(upload.ToStdString());
        RequestPtr done = FetchOne(Url("/"), {}, upload);
        ASSERT_TRUE(done);
        EXPECT_EQ(done->result, 26u);
        EXPECT_FALSE(wxFileExists(done->outputPath));
        EXPECT_FALSE(wxFileExists(upload) || wxFileName(upload).Exists(wxFILE_EXISTS_SYMLINK));
    }
    EXPECT_EQ(testsupport::ReadBytes(secret), "password=hunter2");
    EXPECT_TRUE(m_server->Requests().empty()) << "nothing was sent";
}

// Synchronous transfers are bounded: a silent server is a time-out (28), which Execute reports
// as its error text, well before the server would answer.
TEST_F(TransferTest, SynchronousTimeout) {
    SCurl::SetTimeouts(kQueuedTimeouts, {1s, 1s});
    m_server->Handle("/silent", Reply{.body = "too late", .delay = 5s});
    SCurlRequest request(Url("/silent"), "uname=x", nullptr);
    wxString reply;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_curl->Execute(request, reply), 28);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(reply, "Error executing server script");
}

TEST(TransferTimeouts, NamedBounds) {
    EXPECT_EQ(kQueuedTimeouts.connect, 20s);
    EXPECT_EQ(kQueuedTimeouts.total, 20s);
    EXPECT_EQ(kSyncTimeouts.connect, 20s);
    EXPECT_EQ(kSyncTimeouts.total, 120s);
}
}  // namespace
