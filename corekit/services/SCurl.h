#pragma once
// HTTPS transfers for the cloud client and the web downloads. Queued transfers run on up to four
// worker threads, each writing its reply into a file of its own, and wait on the finished list
// until the main thread collects them when idle; synchronous transfers run on the calling thread.
// Every transfer speaks https only (redirects included), verifies the peer and its host name,
// stops a reply at 64 MB and is bounded in time.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>
#include <wx/string.h>

// What a queued transfer is done for; the queue never owns or deletes it.
class SCurlOwner {
public:
    virtual ~SCurlOwner() = default;
};

// One transfer. Its reply goes to outputPath, which it deletes when destroyed unless keepOutput
// is set; an upload file is always deleted with it (it may hold the cloud password).
class SCurlRequest {
public:
    // An empty body makes a GET, a body a POST of it; an upload file makes a POST of its bytes
    // and the body is ignored. The proxy credentials count only with a proxy.
    SCurlRequest(const wxString& url, const wxString& body, SCurlOwner* owner, const wxString& uploadPath = {},
                 const wxString& proxy = {}, const wxString& proxyUserPassword = {});
    ~SCurlRequest();
    SCurlRequest(const SCurlRequest&) = delete;
    SCurlRequest& operator=(const SCurlRequest&) = delete;

    std::string url;
    std::string postData;  // empty: none
    std::string uploadPath;
    SCurlOwner* owner;
    std::string proxy;
    std::string proxyUserPassword;
    int sequence;              // run-wide, from 1
    uint32_t result = 0;       // libcurl's code, 0 for success
    long status = 0;           // the HTTP status of the reply, 0 when none arrived
    char errorText[256] = {};  // libcurl's message
    wxString outputPath;       // the working folder's "dl<sequence>.txt"
    bool keepOutput = false;
    std::string caFile;  // set by the queue: the CA bundle to trust, empty for the system's
    // A synchronous transfer's own bound of the whole transfer; zero: the queue's.
    std::chrono::milliseconds totalTimeout{0};

private:
    void ClaimOutputFile();
};

// Bounds of one transfer: of the connection, and of the whole transfer.
struct SCurlTimeouts {
    std::chrono::milliseconds connect;
    std::chrono::milliseconds total;
};
inline constexpr SCurlTimeouts kQueuedTimeouts{std::chrono::seconds(20), std::chrono::seconds(20)};
inline constexpr SCurlTimeouts kSyncTimeouts{std::chrono::seconds(20), std::chrono::seconds(120)};
// A reply beyond this many bytes fails the transfer.
inline constexpr int64_t kMaxReplyBytes = 64 * 1024 * 1024;

class SCurl {
public:
    // Starts one worker thread running RunWorker; false when no thread could be made.
    using ThreadStarter = std::function<bool(SCurl&)>;

    SCurl();
    // Drops what is listed and waits for its workers to leave (the abort ends their transfers).
    ~SCurl();
    SCurl(const SCurl&) = delete;
    SCurl& operator=(const SCurl&) = delete;

    // The CA bundle every later transfer trusts; empty: the system's.
    void SetCaFile(const wxString& path);
    // Tests replace the thread starter to watch when workers are started.
    void SetThreadStarter(ThreadStarter starter);

    SCurlRequest* AddRequest(const wxString& url, const wxString& body, SCurlOwner* owner,
                             const wxString& uploadPath = {}, const wxString& proxy = {},
                             const wxString& proxyUserPassword = {});
    // Queues the request (a failed one again: it keeps its output file) and starts a worker when
    // the start rule says so.
    void Push(SCurlRequest* request);
    SCurlRequest* PeekFinished();
    SCurlRequest* PopFinished();
    bool IsBusy();
    // Each answers the owners of the requests it deleted, so that their owners can go too.
    std::vector<SCurlOwner*> ClearPending();
    std::vector<SCurlOwner*> ClearFinished();
    // The main window closes: queued and finished requests are deleted, transfers in flight stop
    // and nothing reaches the finished list any more.
    std::vector<SCurlOwner*> Shutdown();
    int RunningWorkers();

    // A worker thread's whole life: performs pending requests until none is left.
    void RunWorker();

    // On the calling thread, no redirects; libcurl's code (1 when the output file cannot be made).
    int PerformSync(SCurlRequest& request);
    // The reply as text and 0; else "Error executing server script" and the failure's code.
    int Execute(SCurlRequest& request, wxString& out);
    // name=value pairs, both URL-encoded, joined by '&'. Unequal lists are a programming error.
    static void MakeQuery(const std::vector<wxString>& names, const std::vector<wxString>& values, wxString& out);

    // Start rule: a worker is started when none runs, or when more than one request waits and
    // fewer than the maximum run.
    static bool NeedsWorker(int running, size_t pending, int maxWorkers);
    // Until no worker of any queue is left, at most that long; true when none is left.
    static bool WaitForNoWorkers(std::chrono::milliseconds bound);
    // Tests shorten the time-outs; the defaults are kQueuedTimeouts and kSyncTimeouts.
    static void SetTimeouts(SCurlTimeouts queued, SCurlTimeouts sync);

private:
    SCurlRequest* TakePending();
    void Perform(SCurlRequest& request);
    void PushFinished(SCurlRequest* request);
    void StartWorker();

    std::deque<SCurlRequest*> m_pending;
    std::deque<SCurlRequest*> m_finished;
    int m_running = 0;
    const int m_maxWorkers = 4;
    std::atomic<bool> m_abort{false};
    std::string m_caFile;
    ThreadStarter m_startThread;
};

// libcurl's process-wide start (before any transfer; again only after an end) and end: the end
// waits, at most bound, until no worker is left, and cleans up only then; true when it did.
void StartNetwork();
bool StopNetwork(std::chrono::milliseconds bound);
