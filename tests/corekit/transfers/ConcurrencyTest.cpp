#include <map>

#include "corekit/transfers/TransferFixture.h"
#include "support/ScratchFolder.h"

namespace concurrency_test {
using testsupport::Reply;

class ManyTransfersTest : public TransferTest {
    testsupport::LoopbackServer::Limits Limits() override { return {1100, 120s}; }
};

// Pushed in bursts of different sizes, each drained before the next, so workers leave and new
// ones start between them: every request finishes exactly once, with its own reply.
TEST_F(ManyTransfersTest, ThousandRequestsFinishExactlyOnce) {
    m_server->Handle("/id", [](const testsupport::RecordedRequest& request) { return Reply{.body = request.query}; });
    std::map<SCurlRequest*, std::string> sent;
    std::map<SCurlRequest*, int> finishedCount;
    int maxRunning = 0;
    const int bursts[] = {1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 392};
    for (const int burst : bursts) {
        for (int i = 0; i < burst; ++i) {
            const std::string id = "n=" + std::to_string(sent.size());
            sent[m_curl->AddRequest(Url("/id?" + id), {}, nullptr)] = id;
            maxRunning = std::max(maxRunning, m_curl->RunningWorkers());
        }
        for (RequestPtr& done : WaitFinished(static_cast<size_t>(burst), 60s)) {
            ++finishedCount[done.get()];
            EXPECT_EQ(done->result, 0u) << done->errorText;
            EXPECT_EQ(testsupport::ReadBytes(done->outputPath), sent[done.get()]);
            done.release();  // deleted below, once every pointer has been counted
        }
    }
    ASSERT_EQ(sent.size(), 1000u);
    EXPECT_EQ(finishedCount.size(), 1000u);
    for (const auto& [request, count] : finishedCount) {
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(sent.count(request));
    }
    for (const auto& entry : sent) delete entry.first;
    EXPECT_LE(maxRunning, 4);
    EXPECT_EQ(m_curl->PopFinished(), nullptr);
    EXPECT_TRUE(SCurl::WaitForNoWorkers(5s));
    EXPECT_EQ(m_server->Requests().size(), 1000u);
    EXPECT_TRUE(WorkingFiles().empty());
}

// Shutdown with four transfers in flight: it returns at once, the transfers stop within a
// second, nothing reaches the finished list, their files go, and the network can then end.
TEST_F(TransferTest, ShutdownStopsTransfersInFlight) {
    m_server->Handle("/slow", Reply{.body = "late", .delay = 8s});
    for (int i = 0; i < 6; ++i) m_curl->AddRequest(Url("/slow"), {}, nullptr);
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (m_server->Requests().size() < 4 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(5ms);
    ASSERT_EQ(m_server->Requests().size(), 4u);
    ASSERT_EQ(m_curl->RunningWorkers(), 4);

    const auto start = std::chrono::steady_clock::now();
    m_curl->Shutdown();
    EXPECT_FALSE(m_curl->IsBusy());
    EXPECT_TRUE(StopNetwork(1500ms)) << "a worker was left";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    EXPECT_EQ(m_curl->RunningWorkers(), 0);
    EXPECT_EQ(m_curl->PopFinished(), nullptr);
    EXPECT_TRUE(WorkingFiles().empty());
    EXPECT_EQ(m_server->Requests().size(), 4u) << "the two pending were never sent";
    StartNetwork();
}
}  // namespace
