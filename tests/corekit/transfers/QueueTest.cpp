#include "corekit/transfers/TransferFixture.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"

namespace queue_test {
using testsupport::ReadBytes;
using testsupport::Reply;
using testsupport::WriteBytes;

// The start rule, step by step, with a thread starter that only counts: the test itself plays
// the workers (RunWorker with nothing pending is a worker that leaves).
TEST_F(TransferTest, StartRuleTable) {
    int attempts = 0;
    bool threadsCanStart = true;
    m_curl->SetThreadStarter([&](SCurl&) {
        ++attempts;
        return threadsCanStart;
    });
    enum Step { Push, ClearPending, WorkerLeaves, ThreadsFail, ThreadsStart };
    const struct {
        const char* what;
        Step step;
        int attempts, running;
    } steps[] = {
        {"a push with no worker starts exactly one", Push, 1, 1},
        {"", ClearPending, 1, 1},
        {"one running, pending empty before the push: none", Push, 1, 1},
        {"one running, one pending before the push: a second", Push, 2, 2},
        {"a third", Push, 3, 3},
        {"a fourth", Push, 4, 4},
        {"four running: none", Push, 4, 4},
        {"four running, long list: none", Push, 4, 4},
        {"", ClearPending, 4, 4},
        {"", WorkerLeaves, 4, 3},
        {"three running, one pending after the push: none", Push, 4, 3},
        {"", ThreadsFail, 4, 3},
        {"a thread that cannot be made leaves the count", Push, 5, 3},
        {"", ClearPending, 5, 3},
        {"", WorkerLeaves, 5, 2},
        {"", WorkerLeaves, 5, 1},
        {"", WorkerLeaves, 5, 0},
        {"none running, thread fails: the request waits", Push, 6, 0},
        {"", ThreadsStart, 6, 0},
        {"the next push starts one for both", Push, 7, 1},
    };
    for (const auto& s : steps) {
        switch (s.step) {
            case Push: m_curl->AddRequest(Url("/"), {}, nullptr); break;
            case ClearPending: m_curl->ClearPending(); break;
            case WorkerLeaves: m_curl->RunWorker(); break;
            case ThreadsFail: threadsCanStart = false; break;
            case ThreadsStart: threadsCanStart = true; break;
        }
        EXPECT_EQ(attempts, s.attempts) << s.what;
        EXPECT_EQ(m_curl->RunningWorkers(), s.running) << s.what;
    }
    EXPECT_TRUE(m_curl->IsBusy());
    m_curl->ClearPending();
    m_curl->RunWorker();
    EXPECT_EQ(m_curl->RunningWorkers(), 0);
    EXPECT_FALSE(m_curl->IsBusy());
}

// GET, POST of a body and POST of an upload file arrive byte for byte; the reply lands in the
// request's own file, mode 0600, with the status kept.
TEST_F(TransferTest, MethodsArriveByteForByte) {
    std::string binary = "name=a%20b&kwmx=";
    for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
    m_server->Handle("/echo", [](const testsupport::RecordedRequest& request) {
        return Reply{.status = 201, .body = request.method + ":" + request.body};
    });
    const struct {
        const char* what;
        wxString body;
        std::string upload;  // empty: none
        std::string method, arrived;
    } cases[] = {
        {"no body: GET", "", "", "GET", ""},
        {"a body: POST of it", "uname=x%20y&id=7", "", "POST", "uname=x%20y&id=7"},
        {"an upload file: POST of its bytes, body ignored", "ignored=1", binary, "POST", binary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = m_server->Requests().size();
        const wxString upload = c.upload.empty() ? wxString() : m_root + "ul1.txt";
        if (!upload.empty()) WriteBytes(upload, c.upload);
        RequestPtr done = FetchOne(Url("/echo") + "?q=1", c.body, upload);
        ASSERT_TRUE(done);
        EXPECT_EQ(done->result, 0u) << done->errorText;
        EXPECT_EQ(done->status, 201);
        ASSERT_EQ(m_server->Requests().size(), before + 1);
        const auto arrived = m_server->Requests().back();
        EXPECT_EQ(arrived.method, c.method);
        EXPECT_EQ(arrived.path, "/echo");
        EXPECT_EQ(arrived.query, "q=1");
        EXPECT_EQ(arrived.body, c.arrived);
        EXPECT_EQ(ReadBytes(done->outputPath), c.method + ":" + c.arrived);
        EXPECT_EQ(Mode(done->outputPath), 0600);
        done.reset();
        EXPECT_TRUE(WorkingFiles().empty());
        if (!upload.empty()) {
            EXPECT_FALSE(wxFileExists(upload)) << "the upload file goes with its request";
        }
    }
}

// Output files are named by the run-wide sequence; a retry writes its own file again, truncated;
// keepOutput keeps the file past the request.
TEST_F(TransferTest, OutputFilesAndRetry) {
    int calls = 0;
    m_server->Handle("/n", [&](const testsupport::RecordedRequest&) {
        return Reply{.body = ++calls == 1 ? "a long first reply" : "second"};
    });
    SCurlRequest* first = m_curl->AddRequest(Url("/n"), {}, nullptr);
    SCurlRequest* next = m_curl->AddRequest(Url("/other"), {}, nullptr);
    EXPECT_EQ(next->sequence, first->sequence + 1);
    EXPECT_EQ(first->outputPath, m_reports + wxString::Format("dl%d.txt", first->sequence));
    auto done = WaitFinished(2);
    ASSERT_EQ(done.size(), 2u);
    RequestPtr retried = std::move(done[0]->sequence == first->sequence ? done[0] : done[1]);
    ASSERT_EQ(ReadBytes(retried->outputPath), "a long first reply");

    m_curl->Push(retried.release());
    auto again = WaitFinished(1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->sequence, first->sequence);
    EXPECT_EQ(ReadBytes(again[0]->outputPath), "second");

    again[0]->keepOutput = true;
    const wxString kept = NameOf(*again[0]);
    again.clear();
    done.clear();
    EXPECT_EQ(WorkingFiles(), std::set<wxString>{kept});
}

// Another running copy of the program writes its replies into the same working folder, counting
// from 1 too: a name it holds is skipped, and its file is neither truncated nor deleted.
TEST_F(TransferTest, OutputNameHeldByAnotherCopyIsSkipped) {
    m_server->Handle("/mine", [](const testsupport::RecordedRequest&) { return Reply{.body = "mine"}; });
    int next;
    { next = SCurlRequest(Url("/"), {}, nullptr).sequence + 1; }
    const wxString theirs = m_reports + wxString::Format("dl%d.txt", next);
    WriteBytes(theirs, "their reply");

    RequestPtr mine = FetchOne(Url("/mine"));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->sequence, next + 1);
    EXPECT_EQ(ReadBytes(mine->outputPath), "mine");
    mine.reset();
    EXPECT_EQ(ReadBytes(theirs), "their reply");
    wxRemoveFile(theirs);
}

// An error status is no transfer failure: the body is the reply, the status is kept.
// Queued transfers follow up to five redirects, https only; synchronous ones follow none.
TEST_F(TransferTest, StatusesAndRedirects) {
    m_server->Handle("/error", Reply{.status = 500, .body = "server says no"});
    for (int i = 0; i < 6; ++i)
        m_server->Handle("/hop" + std::to_string(i), Reply{.status = 302, .body = "moved", .location = m_server->Url("/hop" + std::to_string(i + 1))});
    m_server->Handle("/hop6", Reply{.body = "arrived"});

    RequestPtr error = FetchOne(Url("/error"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->result, 0u);
    EXPECT_EQ(error->status, 500);
    EXPECT_EQ(ReadBytes(error->outputPath), "server says no");

    RequestPtr five = FetchOne(Url("/hop1"));
    ASSERT_TRUE(five);
    EXPECT_EQ(five->result, 0u) << five->errorText;
    EXPECT_EQ(ReadBytes(five->outputPath), "arrived");

    RequestPtr six = FetchOne(Url("/hop0"));
    ASSERT_TRUE(six);
    EXPECT_EQ(six->result, 47u) << "too many redirects";

    SCurlRequest sync(Url("/hop1"), {}, nullptr);
    EXPECT_EQ(m_curl->PerformSync(sync), 0);
    EXPECT_EQ(sync.status, 302);
    EXPECT_EQ(ReadBytes(sync.outputPath), "moved");
}

// The synchronous request carries the fixed header list and a body; Execute hands back the
// reply as text, or the error text and the failure's code.
TEST_F(TransferTest, SynchronousTransfers) {
    m_server->Handle("/script", Reply{.body = "Success\nCaf\xC3\xA9"});
    SCurlRequest post(Url("/script"), "uname=x", nullptr);
    wxString reply;
    EXPECT_EQ(m_curl->Execute(post, reply), 0);
    EXPECT_EQ(reply, wxString::FromUTF8("Success\nCaf\xC3\xA9"));
    const auto arrived = m_server->Requests().back();
    EXPECT_EQ(arrived.method, "POST");
    EXPECT_EQ(arrived.body, "uname=x");
    EXPECT_EQ(arrived.Header("accept"), "*.*, *");
    EXPECT_EQ(arrived.Header("accept-charset"), "*");
    EXPECT_EQ(arrived.Header("accept-language"), "*");
    EXPECT_EQ(arrived.Header("user-agent"), "Mozilla/5.0");

    // The transfer succeeds but its reply file is gone before it is read.
    m_server->Handle("/vanish", [&](const testsupport::RecordedRequest&) {
        wxRemoveFile(m_reports + wxString::Format("dl%d.txt", post.sequence + 1));
        return Reply{.body = "lost"};
    });
    SCurlRequest vanishing(Url("/vanish"), {}, nullptr);
    EXPECT_EQ(m_curl->Execute(vanishing, reply), 1);
    EXPECT_EQ(reply, "Error executing server script");

    m_server->Stop();
    SCurlRequest refused(Url("/script"), {}, nullptr);
    EXPECT_EQ(m_curl->Execute(refused, reply), 7);
    EXPECT_EQ(reply, "Error executing server script");
}

TEST(TransferQuery, MakeQueryTable) {
    const struct {
        std::vector<wxString> names, values;
        const char* out;
        bool asserted;
    } cases[] = {
        {{"uname", "id"}, {"x y", "7"}, "uname=x%20y&id=7", false},
        {{"a b~c*"}, {wxString::FromUTF8("\xC3\xA9")}, "a%20b~c%2a=%c3%a9", false},
        {{}, {}, "untouched", false},
        {{"uname", "id"}, {"x"}, "untouched", true},
    };
    for (const auto& c : cases) {
        testsupport::Failures().Clear();
        wxString out = "untouched";
        SCurl::MakeQuery(c.names, c.values, out);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(testsupport::Failures().assertions.size(), c.asserted ? 1u : 0u) << c.out;
    }
}
}  // namespace
