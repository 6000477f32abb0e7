#pragma once
// The project's own HTTPS stand-in for the web services, for tests only. It listens on
// 127.0.0.1 alone (no other address can be asked for), on a free port, with a certificate of a
// TestCertificates authority; answers each path through its handler; records every request;
// and stops by itself after a number of requests or a running time, whichever comes first.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/loopback/TestCertificates.h"

namespace testsupport {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;  // after '?', without it
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    // The first header of that lower-case name, empty when there is none.
    std::string Header(const std::string& name) const;
};

// How a path answers. The body is sent as given, or bodySize bytes of 'x' when bodySize > 0.
struct Reply {
    int status = 200;
    std::string body{};
    size_t bodySize = 0;
    std::chrono::milliseconds delay{0};  // before the reply starts
    std::string location{};              // sent as Location (a redirect with a 3xx status)
    bool closeWithoutReply = false;      // the connection closes once the request is read
    bool resetMidBody = false;           // half the announced body, then a reset connection
    bool lengthUnannounced = false;      // no Content-Length: the body ends with the connection
};
using Handler = std::function<Reply(const RecordedRequest&)>;

class LoopbackServer {
public:
    struct Limits {
        int maxRequests = 100;
        std::chrono::milliseconds maxRunning{std::chrono::seconds(30)};
    };

    // Starts listening at once; throws when it cannot.
    LoopbackServer(const TestCertificates& certificates, Limits limits);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // A path without a handler answers 404.
    void Handle(const std::string& path, Reply reply);
    void Handle(const std::string& path, Handler handler);

    int Port() const { return m_port; }
    // "https://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;
    std::vector<RecordedRequest> Requests() const;
    // Ends every connection and the listening; also what the limits do.
    void Stop();
    // Blocks until the server has stopped (by Stop or its limits).
    void WaitUntilStopped();

private:
    void Accept();
    void Serve();
    void ServeConnection(int fd);
    Handler FindHandler(const std::string& path) const;
    bool Pause(std::chrono::milliseconds delay);

    const Limits m_limits;
    const std::chrono::steady_clock::time_point m_deadline;
    void* m_context = nullptr;  // SSL_CTX
    int m_listener = -1;
    int m_port = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopping = false;
    int m_accepted = 0;
    std::vector<int> m_waiting;  // accepted connections not yet served
    std::set<int> m_open;        // connections being served
    std::map<std::string, Handler> m_handlers;
    std::vector<RecordedRequest> m_requests;

    std::thread m_acceptor;
    std::vector<std::thread> m_servers;
};

}  // namespace testsupport
