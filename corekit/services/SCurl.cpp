/*
 * Runs HTTPS transfers through libcurl, queued on worker threads or directly on the caller's
 * thread. AddRequest puts a request in the pending list and starts a worker when one is needed.
 * Workers take requests one by one, write each reply to the request's output file and move the
 * request to the finished list, from which PopFinished hands it to the caller. Shutdown sets an
 * abort flag that the workers look at, and the destructor waits until the last of them has left.
 * Execute takes the direct way and reads the reply file back as text.
 */
#include "corekit/services/SCurl.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <wx/app.h>
#include <wx/file.h>

#include "corekit/services/Failure.h"
#include "corekit/services/Folders.h"
#include "corekit/services/PrivateFiles.h"
#include "corekit/services/TextUtils.h"
#include "corekit/services/Translate.h"

namespace {
// The pending mutex guards every queue's pending list and worker count (and the process-wide
// count below), the finished mutex every finished list; no path holds both.
std::mutex g_pendingMutex;
std::mutex g_finishedMutex;
// Shared by waiters with different conditions, one object's count in the destructor and the
// process-wide count in WaitForNoWorkers, so it has to be signalled with notify_all.
std::condition_variable g_workerLeft;
int g_liveWorkers = 0;

std::mutex g_networkMutex;
bool g_networkStarted = false;

std::mutex g_timeoutsMutex;
SCurlTimeouts g_queuedTimeouts = kQueuedTimeouts;
SCurlTimeouts g_syncTimeouts = kSyncTimeouts;

// Answers a copy taken under the lock; a later SetTimeouts affects only transfers that have not
// yet fetched theirs.
SCurlTimeouts QueuedTimeouts() {
    std::lock_guard lock(g_timeoutsMutex);
    return g_queuedTimeouts;
}

SCurlTimeouts SyncTimeouts() {
    std::lock_guard lock(g_timeoutsMutex);
    return g_syncTimeouts;
}

// Requests are made on the main thread only.
int g_sequence = 0;
constexpr int kOutputNameAttempts = 1000;

// Converts to the bytes of the current locale; a text that yields no buffer becomes an empty
// string.
std::string Narrow(const wxString& text) {
    const wxCharBuffer converted = text.mb_str();
    return converted.data() ? std::string(converted.data(), converted.length()) : std::string();
}

// A worker is a detached thread: it ends by itself once RunWorker returns.
bool StartWorkerThread(SCurl& curl) {
    try {
        // The thread holds a plain reference to the queue, so the queue must outlive it; the
        // destructor's wait sees to that.
        std::thread([&curl] { curl.RunWorker(); }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// Where a reply goes: the output file, its bytes counted against the limit.
struct ReplySink {
    wxFile file;
    int64_t written = 0;
};

size_t WriteToFile(char* data, size_t size, size_t count, void* userData) {
    auto& sink = *static_cast<ReplySink*>(userData);
    const size_t bytes = size * count;
    // Counted before the write, so the block that crosses the limit is refused whole. This also
    // stops a reply that announced no length, which the size option of libcurl cannot judge
    // beforehand.
    sink.written += static_cast<int64_t>(bytes);
    // A short count fails the transfer with a write error.
    if (sink.written > kMaxReplyBytes) return 0;
    return sink.file.Write(data, bytes);
}

size_t ReadFromFile(char* buffer, size_t size, size_t count, void* userData) {
    const ssize_t n = static_cast<wxFile*>(userData)->Read(buffer, size * count);
    // Zero means the end of the file to libcurl, so a read error needs the abort code to be told
    // apart from it.
    return n < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(n);
}

int StopWhenAborted(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A value other than zero makes libcurl end the transfer with an error.
    return static_cast<std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

long Millis(std::chrono::milliseconds ms) { return static_cast<long>(ms.count()); }

// What every transfer sets: the address, the reply file, the error text, the bounds, and the
// safety that nothing may relax.
void SetCommonOptions(CURL* curl, SCurlRequest& request, ReplySink& sink, SCurlTimeouts timeouts) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // libcurl keeps this pointer and does not copy the buffer, so the request must live until the
    // handle is cleaned up in Finish.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, request.errorText);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Millis(timeouts.total));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Millis(timeouts.connect));
    // Without this libcurl may use signals for its timeouts, which does not work with transfers on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // Holds for the targets of redirects as well: one that leads to plain http fails the transfer.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
    curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTP_TRANSFER_DECODING, 1L);
    if (!request.proxy.empty()) {
        curl_easy_setopt(curl, CURLOPT_PROXY, request.proxy.c_str());
        if (!request.proxyUserPassword.empty())
            curl_easy_setopt(curl, CURLOPT_PROXYUSERPWD, request.proxyUserPassword.c_str());
    }
}

void Finish(CURL* curl, SCurlRequest& request, CURLcode code) {
    // This is the result of the transfer, not of the HTTP exchange: a 404 page that arrives whole
    // gives result 0 and status 404.
    request.result = static_cast<uint32_t>(code);
    // The status lives in the handle and has to be read before the cleanup frees it.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &request.status);
    curl_easy_cleanup(curl);
}

// A request whose files cannot be opened is answered with that failure, and the files go at once.
void Refuse(SCurlRequest& request, CURLcode code, const char* text) {
    request.result = static_cast<uint32_t>(code);
    snprintf(request.errorText, sizeof request.errorText, "%s", text);
    if (!request.keepOutput) ::unlink(request.outputPath.fn_str());
    if (!request.uploadPath.empty()) ::unlink(request.uploadPath.c_str());
}

bool OpenUpload(const std::string& path, wxFile& file, curl_off_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    // Attached before the checks, so that the wxFile closes the descriptor when one of them fails.
    file.Attach(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    size = info.st_size;
    return true;
}
}  // namespace

// An upload file takes the place of the body, and proxy credentials are dropped when there is no
// proxy. The last initializer but one reads proxy, so proxy must be declared before the password
// in the class.
SCurlRequest::SCurlRequest(const wxString& url_, const wxString& body, SCurlOwner* owner_, const wxString& upload,
                           const wxString& proxy_, const wxString& proxyUserPassword_)
    : url(Narrow(url_)),
      postData(upload.empty() ? Narrow(body) : std::string()),
      uploadPath(Narrow(upload)),
      owner(owner_),
      proxy(Narrow(proxy_)),
      proxyUserPassword(proxy.empty() ? std::string() : Narrow(proxyUserPassword_)),
      sequence(0) {
    ClaimOutputFile();
}

// Another running copy of the program shares the working folder and counts from 1 as well: a
// name that is already taken is skipped, so neither copy truncates or deletes the other's reply.
void SCurlRequest::ClaimOutputFile() {
    wxString folder;
    GetReportsDir(folder);
    for (int attempt = 0; attempt < kOutputNameAttempts; ++attempt) {
        sequence = ++g_sequence;
        outputPath = folder + wxString::Format("dl%d.txt", sequence);
        // Creating the file is what claims the name. With dl1.txt and dl2.txt taken and the
        // counter at 0, the request ends up with sequence 3 and dl3.txt, and the counter stays at
        // 3 for the next one.
        if (CreatePrivateFile(outputPath, true, nullptr)) return;
        if (errno != EEXIST) return;  // the transfer reports the folder's fault when it runs
    }
}

// The request owns its files: the upload file is deleted with it, so a caller must hand over a
// file it no longer needs. Only the reply can be kept, through keepOutput.
SCurlRequest::~SCurlRequest() {
    if (!keepOutput) ::unlink(outputPath.fn_str());
    if (!uploadPath.empty()) ::unlink(uploadPath.c_str());
}

void StartNetwork() {
    std::lock_guard lock(g_networkMutex);
    if (g_networkStarted) return;
    curl_global_init(CURL_GLOBAL_ALL);
    g_networkStarted = true;
}

bool StopNetwork(std::chrono::milliseconds bound) {
    // libcurl must not be cleaned up under a running transfer. When workers remain after the
    // bound, the answer is false and the network stays up.
    if (!SCurl::WaitForNoWorkers(bound)) return false;
    std::lock_guard lock(g_networkMutex);
    if (g_networkStarted) curl_global_cleanup();
    g_networkStarted = false;
    return true;
}

SCurl::SCurl() : m_startThread(StartWorkerThread) { StartNetwork(); }

// The wait has no bound, because a worker uses this object until it has left; the abort set by
// Shutdown is what makes it end soon. The owners Shutdown answers are dropped here.
SCurl::~SCurl() {
    Shutdown();
    std::unique_lock lock(g_pendingMutex);
    g_workerLeft.wait(lock, [this] { return m_running <= 0; });
}

// The path is copied into a request when it is queued or performed directly, so a change does not
// reach requests already waiting.
void SCurl::SetCaFile(const wxString& path) { m_caFile = Narrow(path); }

// The starter is called with the pending mutex held. It must let RunWorker run on another thread
// and not call it itself, since TakePending locks the same mutex. False means that no worker will
// come.
void SCurl::SetThreadStarter(ThreadStarter starter) { m_startThread = std::move(starter); }

// The queue owns the request until PopFinished hands it out; the answered pointer is dead once a
// clear or the shutdown has deleted it.
SCurlRequest* SCurl::AddRequest(const wxString& url, const wxString& body, SCurlOwner* owner,
                                const wxString& uploadPath, const wxString& proxy, const wxString& proxyUserPassword) {
    auto* request = new SCurlRequest(url, body, owner, uploadPath, proxy, proxyUserPassword);
    Push(request);
    return request;
}

bool SCurl::NeedsWorker(int running, size_t pending, int maxWorkers) {
    // The pending count includes the request just added. With one worker running, a single waiting
    // request is left to it; a second one starts another worker if the maximum allows.
    return running <= 0 || (pending > 1 && running < maxWorkers);
}

void SCurl::Push(SCurlRequest* request) {
    // Set before the request is listed, as a worker may take it as soon as the lock is free.
    request->caFile = m_caFile;
    std::lock_guard lock(g_pendingMutex);
    m_pending.push_back(request);
    if (NeedsWorker(m_running, m_pending.size(), m_maxWorkers)) StartWorker();
}

// The caller must hold the pending mutex, which guards both counts.
void SCurl::StartWorker() {
    // Counted before the thread runs, so that its leaving can never come first.
    ++m_running;
    ++g_liveWorkers;
    // On failure the request stays pending, and with no worker running the next push tries to
    // start one again.
    if (!m_startThread(*this)) {
        --m_running;
        --g_liveWorkers;
    }
}

// The request stays in the list and in the queue's ownership, so the pointer holds only until it
// is popped or cleared.
SCurlRequest* SCurl::PeekFinished() {
    std::lock_guard lock(g_finishedMutex);
    return m_finished.empty() ? nullptr : m_finished.front();
}

SCurlRequest* SCurl::PopFinished() {
    std::lock_guard lock(g_finishedMutex);
    if (m_finished.empty()) return nullptr;
    SCurlRequest* request = m_finished.front();
    m_finished.pop_front();
    return request;
}

// Looks at the two lists one after the other, so that the two mutexes are never held together. A
// transfer under way is in neither list; its worker shows in RunningWorkers.
bool SCurl::IsBusy() {
    {
        std::lock_guard lock(g_pendingMutex);
        if (!m_pending.empty()) return true;
    }
    std::lock_guard lock(g_finishedMutex);
    return !m_finished.empty();
}

namespace {
// The caller holds the mutex of the list. An owner is answered once per request, so one with two
// requests appears twice; deleting a request also removes its files.
std::vector<SCurlOwner*> DeleteAll(std::deque<SCurlRequest*>& requests) {
    std::vector<SCurlOwner*> owners;
    for (SCurlRequest* request : requests) {
        if (request->owner) owners.push_back(request->owner);
        delete request;
    }
    requests.clear();
    return owners;
}
}  // namespace

std::vector<SCurlOwner*> SCurl::ClearPending() {
    std::lock_guard lock(g_pendingMutex);
    return DeleteAll(m_pending);
}

std::vector<SCurlOwner*> SCurl::ClearFinished() {
    std::lock_guard lock(g_finishedMutex);
    return DeleteAll(m_finished);
}

std::vector<SCurlOwner*> SCurl::Shutdown() {
    std::vector<SCurlOwner*> owners = ClearPending();
    // Nothing here takes the abort back: after it, workers leave at their next look and the queue
    // performs no more requests.
    m_abort = true;
    for (SCurlOwner* owner : ClearFinished()) owners.push_back(owner);
    return owners;
}

int SCurl::RunningWorkers() {
    std::lock_guard lock(g_pendingMutex);
    return m_running;
}

bool SCurl::WaitForNoWorkers(std::chrono::milliseconds bound) {
    std::unique_lock lock(g_pendingMutex);
    // The wait frees the mutex, which lets workers lower the count. It covers the workers of every
    // queue in the process, and the answer is false when the bound runs out first.
    return g_workerLeft.wait_for(lock, bound, [] { return g_liveWorkers <= 0; });
}

void SCurl::SetTimeouts(SCurlTimeouts queued, SCurlTimeouts sync) {
    std::lock_guard lock(g_timeoutsMutex);
    g_queuedTimeouts = queued;
    g_syncTimeouts = sync;
}

void SCurl::RunWorker() {
    // Between the take and the push the request is in no list and belongs to this worker alone.
    while (SCurlRequest* request = TakePending()) {
        Perform(*request);
        PushFinished(request);
    }
}

SCurlRequest* SCurl::TakePending() {
    // The empty look and the count drop are one step: a request pushed meanwhile either is
    // taken here or finds the count already lowered and starts a worker.
    std::lock_guard lock(g_pendingMutex);
    if (m_pending.empty() || m_abort) {
        --m_running;
        --g_liveWorkers;
        // Signalled under the lock, so a waiting destructor goes on only after this worker has let
        // go of it; from there on the worker must not touch the object.
        g_workerLeft.notify_all();
        return nullptr;
    }
    SCurlRequest* request = m_pending.front();
    m_pending.pop_front();
    return request;
}

void SCurl::Perform(SCurlRequest& request) {
    if (m_abort) return;
    // Closes the reply file when Perform returns, which is before PushFinished lets the main
    // thread see the request.
    ReplySink sink;
    // Not exclusive, because the constructor has already created the file to claim its name.
    if (!CreatePrivateFile(request.outputPath, false, &sink.file))
        return Refuse(request, CURLE_WRITE_ERROR, "the reply file cannot be created");
    request.result = 0;
    request.status = 0;
    request.errorText[0] = '\0';
    CURL* curl = curl_easy_init();
    if (!curl) return Refuse(request, CURLE_FAILED_INIT, "the transfer cannot be started");
    wxFile upload;
    if (!request.uploadPath.empty()) {
        curl_off_t size = 0;
        if (!OpenUpload(request.uploadPath, upload, size)) {
            curl_easy_cleanup(curl);
            return Refuse(request, CURLE_READ_ERROR, "the upload file cannot be read");
        }
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadFromFile);
        // No POSTFIELDS are set on this way, so libcurl asks the read function for the body and
        // needs its size from here.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, size);
    } else if (!request.postData.empty()) {
        // libcurl does not copy this data; it must stay unchanged in the request until the
        // transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.postData.c_str());
    }
    SetCommonOptions(curl, request, sink, QueuedTimeouts());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // The abort ends a transfer in flight at libcurl's next progress call.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    // libcurl calls this function only while NOPROGRESS is 0.
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopWhenAborted);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_abort);
    Finish(curl, request, curl_easy_perform(curl));
}

void SCurl::PushFinished(SCurlRequest* request) {
    {
        // Shutdown sets the abort before it clears the finished list under this mutex: a
        // request is either cleared there or dropped here, never listed after it.
        std::lock_guard lock(g_finishedMutex);
        if (!m_abort) {
            m_finished.push_back(request);
            // Null marks the request as handed over. Once the lock is released the main thread may
            // pop and delete it, so it must not be touched again.
            request = nullptr;
        }
    }
    if (!request) {
        // Wakes the main loop, so that idle handling can collect the finished request without
        // waiting for another event.
        wxWakeUpIdle();
        return;
    }
    delete request;
}

// Blocks the caller and does not look at the abort flag, so only the timeouts bound it. Redirects
// are not followed here, unlike in Perform: a 3xx reply comes back with its status.
int SCurl::PerformSync(SCurlRequest& request) {
    ReplySink sink;
    if (!CreatePrivateFile(request.outputPath, false, &sink.file)) return 1;
    request.caFile = m_caFile;
    request.result = 0;
    request.status = 0;
    request.errorText[0] = '\0';
    CURL* curl = curl_easy_init();
    if (!curl) {
        request.result = CURLE_FAILED_INIT;
        return CURLE_FAILED_INIT;
    }
    curl_slist* headers = nullptr;
    for (const char* header : {"Accept: *.*, *", "Accept-Charset: *", "Accept-Encoding: *", "Accept-Language: *",
                               "User-Agent: Mozilla/5.0"})
        headers = curl_slist_append(headers, header);
    if (!request.postData.empty()) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.postData.c_str());
    SCurlTimeouts timeouts = SyncTimeouts();
    // A request's own total replaces the default only when positive; the connect limit stays as
    // set.
    if (request.totalTimeout.count() > 0) timeouts.total = request.totalTimeout;
    SetCommonOptions(curl, request, sink, timeouts);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    Finish(curl, request, curl_easy_perform(curl));
    // libcurl uses the list without copying it, so it can be freed only after the transfer.
    curl_slist_free_all(headers);
    return static_cast<int>(request.result);
}

// Answers 0 with the reply as text, or another number with a translated message in out. The HTTP
// status is not looked at, so the text of an error page also comes with 0.
int SCurl::Execute(SCurlRequest& request, wxString& out) {
    const int code = PerformSync(request);
    if (code == 0) {
        wxFile file;
        if (const int fd = ::open(request.outputPath.fn_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW); fd >= 0) {
            file.Attach(fd);
            const wxFileOffset length = file.Length();
            std::string bytes(length > 0 ? static_cast<size_t>(length) : 0, '\0');
            if (length >= 0 && file.Read(bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())) {
                out = wxString::FromUTF8(bytes.data(), bytes.size());
                return 0;
            }
        }
    }
    out = Translate("Error executing server script");
    // A transfer that succeeded but whose file could not be read back has code 0 and is answered
    // as 1.
    return code != 0 ? code : 1;
}

// Names a and b with values 1 and 2 give "a=1&b=2", each part encoded. When there are no names or
// the counts differ, out keeps what it held.
void SCurl::MakeQuery(const std::vector<wxString>& names, const std::vector<wxString>& values, wxString& out) {
    if (names.empty()) return;
    if (names.size() != values.size()) {
        SAssert(false, "SCurl", 390, __DATE__);
        return;
    }
    out.clear();
    wxString encoded;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += '&';
        UrlEncode(names[i], encoded);
        out += encoded + '=';
        UrlEncode(values[i], encoded);
        out += encoded;
    }
}
