/*
 * Serves HTTPS on the loopback address with one accepting thread and a fixed pool of serving
 * threads. The acceptor queues connections in m_waiting; a serving thread moves one to m_open,
 * does the TLS handshake, reads a single request, records it, asks the path's handler and writes
 * the reply, then closes. One mutex guards the queues, handlers, records and the stopping flag,
 * and m_changed announces their changes. Handlers and network transfers run outside that mutex.
 * Stop must finish before anything the handlers use is destroyed.
 */
#include "support/loopback/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <memory>
#include <stdexcept>

namespace testsupport {
namespace {
// Up to eight connections are answered at once; a delayed reply occupies its thread for the whole
// delay.
constexpr int kServingThreads = 8;
constexpr size_t kMaxHeaderBytes = 64 * 1024;
constexpr size_t kMaxBodyBytes = 256 * 1024 * 1024;
constexpr size_t kChunkBytes = 64 * 1024;

SSL_CTX* Context(void* context) { return static_cast<SSL_CTX*>(context); }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// Sends in pieces of at most 64 KiB, which also keeps the length within SSL_write's int: 150,000
// bytes go as 65,536, 65,536 and 18,928. False means the connection failed, perhaps after part of
// the data went out.
bool WriteAll(SSL* ssl, const char* data, size_t length) {
    while (length > 0) {
        const int n = SSL_write(ssl, data, static_cast<int>(std::min(length, kChunkBytes)));
        if (n <= 0) return false;
        data += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

// Reads the request line, the headers and a Content-Length body; false on a broken request.
bool ReadRequest(SSL* ssl, RecordedRequest& request) {
    std::string bytes;
    size_t headerEnd;
    char buffer[16 * 1024];
    // The size is checked before each read, so the headers may pass the limit by up to one buffer.
    // The last read may also bring the start of the body.
    while ((headerEnd = bytes.find("\r\n\r\n")) == std::string::npos) {
        if (bytes.size() > kMaxHeaderBytes) return false;
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) return false;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    size_t lineEnd = bytes.find("\r\n");
    const std::string requestLine = bytes.substr(0, lineEnd);
    const size_t space1 = requestLine.find(' ');
    const size_t space2 = requestLine.find(' ', space1 + 1);
    if (space1 == std::string::npos || space2 == std::string::npos) return false;
    request.method = requestLine.substr(0, space1);
    const std::string target = requestLine.substr(space1 + 1, space2 - space1 - 1);
    // "/a?b=1" gives the path "/a" and the query "b=1". Without a question mark substr takes the
    // whole target, as npos means to the end.
    const size_t question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string::npos) request.query = target.substr(question + 1);
    // Each pass moves lineEnd to the end of the next header line. The last one ends exactly at
    // headerEnd, because the blank line's search text begins with that line's own CRLF: "GET /
    // HTTP/1.1", then "Host: a", gives lineEnd 14, then 23, which is headerEnd.
    while (lineEnd < headerEnd) {
        const size_t start = lineEnd + 2;
        lineEnd = bytes.find("\r\n", start);
        const std::string line = bytes.substr(start, lineEnd - start);
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const size_t valueStart = line.find_first_not_of(' ', colon + 1);
        request.headers.emplace_back(Lower(line.substr(0, colon)),
                                     valueStart == std::string::npos ? "" : line.substr(valueStart));
    }
    const std::string length = request.Header("content-length");
    const size_t bodyLength = length.empty() ? 0 : std::stoull(length);
    if (bodyLength > kMaxBodyBytes) return false;
    // A client that sent this header may hold its body back until the interim answer arrives, so
    // it must go out before the body is read.
    if (Lower(request.Header("expect")) == "100-continue" && !WriteAll(ssl, "HTTP/1.1 100 Continue\r\n\r\n", 25))
        return false;
    request.body = bytes.substr(headerEnd + 4);
    while (request.body.size() < bodyLength) {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) return false;
        request.body.append(buffer, static_cast<size_t>(n));
    }
    // Bytes beyond the announced length make the request broken too, as does a body without a
    // Content-Length that came along with the headers.
    return request.body.size() == bodyLength;
}
}  // namespace

std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (key == name) return value;
    return {};
}

LoopbackServer::LoopbackServer(const TestCertificates& certificates, Limits limits)
    : m_limits(limits), m_deadline(std::chrono::steady_clock::now() + limits.maxRunning) {
    // A client that hangs up mid-reply (an aborted or capped transfer) must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    m_context = context;
    std::unique_ptr<BIO, decltype(&BIO_free)> certBio(
        BIO_new_mem_buf(certificates.ServerCertPem().data(), static_cast<int>(certificates.ServerCertPem().size())),
        BIO_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> keyBio(
        BIO_new_mem_buf(certificates.ServerKeyPem().data(), static_cast<int>(certificates.ServerKeyPem().size())),
        BIO_free);
    X509* cert = PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr);
    const bool loaded = context && cert && key && SSL_CTX_use_certificate(context, cert) == 1 &&
                        SSL_CTX_use_PrivateKey(context, key) == 1;
    // The context holds its own references to both, so these are released whether or not loading
    // succeeded.
    X509_free(cert);
    EVP_PKEY_free(key);

    // Loopback only: the address is fixed here and nowhere else.
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (!loaded || m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 128) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        // The destructor does not run when a constructor throws, so the socket and the context are
        // released here.
        if (m_listener >= 0) ::close(m_listener);
        SSL_CTX_free(context);
        throw std::runtime_error("loopback server: cannot listen on 127.0.0.1");
    }
    m_port = ntohs(address.sin_port);
    // The threads start last, once the listener, port and context they use are set. Requests
    // arriving before their handler is registered get a 404.
    m_acceptor = std::thread([this] { Accept(); });
    for (int i = 0; i < kServingThreads; ++i) m_servers.emplace_back([this] { Serve(); });
}

// Every serving thread must have ended before the context goes, since their connections are made
// from it.
LoopbackServer::~LoopbackServer() {
    Stop();
    SSL_CTX_free(Context(m_context));
}

void LoopbackServer::Handle(const std::string& path, Reply reply) {
    Handle(path, [reply](const RecordedRequest&) { return reply; });
}

// A second handler for the same path replaces the first, also while the server is running.
void LoopbackServer::Handle(const std::string& path, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

// Raises the flag and wakes everyone under the lock, then joins without it, because the threads
// need the mutex to finish. Repeated calls do nothing more, but a handler must not call it: it
// would join its own thread.
void LoopbackServer::Stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Waking blocked reads and writes ends every connection now.
        for (const int fd : m_open) ::shutdown(fd, SHUT_RDWR);
        m_changed.notify_all();
    }
    if (m_acceptor.joinable()) m_acceptor.join();
    for (std::thread& server : m_servers)
        if (server.joinable()) server.join();
    // Connections accepted but never served are closed here; with all threads joined, nothing else
    // touches the list.
    for (const int fd : m_waiting) ::close(fd);
    m_waiting.clear();
}

void LoopbackServer::WaitUntilStopped() {
    std::unique_lock lock(m_mutex);
    // Reaching the request limit counts as stopped only when the accepted connections are finished
    // too. Serve moves a connection from m_waiting to m_open under one lock, so none is missed in
    // between.
    m_changed.wait(lock, [this] {
        return m_stopping || (m_accepted >= m_limits.maxRequests && m_waiting.empty() && m_open.empty());
    });
}

void LoopbackServer::Accept() {
    pollfd waiting{m_listener, POLLIN, 0};
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping || std::chrono::steady_clock::now() >= m_deadline) break;
        }
        // Waits at most 50 ms at a time, so that a stop or the deadline is noticed even when
        // nobody connects.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(m_mutex);
        m_waiting.push_back(fd);
        m_changed.notify_all();
        // The last request it takes: later connections are refused.
        if (++m_accepted >= m_limits.maxRequests) break;
    }
    ::close(m_listener);
    // After the last allowed request the serving threads keep working until Stop or the deadline;
    // only then are the open connections cut. When the deadline itself ended the loop, this wait
    // returns at once.
    std::unique_lock lock(m_mutex);
    m_changed.wait_until(lock, m_deadline, [this] { return m_stopping; });
    m_stopping = true;
    for (const int fd : m_open) ::shutdown(fd, SHUT_RDWR);
    m_changed.notify_all();
}

void LoopbackServer::Serve() {
    for (;;) {
        int fd;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_stopping) return;
            fd = m_waiting.front();
            m_waiting.erase(m_waiting.begin());
            m_open.insert(fd);
        }
        ServeConnection(fd);
        // Removing and closing happen under one lock: otherwise Stop could shut down a descriptor
        // number the system had already given to another connection.
        std::lock_guard lock(m_mutex);
        m_open.erase(fd);
        ::close(fd);
        m_changed.notify_all();
    }
}

// Returns a copy, so the handler runs without the lock and may itself call Handle or Requests.
Handler LoopbackServer::FindHandler(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_handlers.find(path);
    if (found != m_handlers.end()) return found->second;
    return [](const RecordedRequest&) { return Reply{.status = 404, .body = "no handler"}; };
}

// Waits out the delay but never past the deadline: 10 s asked with 3 s left waits at most 3 s.
// False when the server is stopping, and the reply is then dropped.
bool LoopbackServer::Pause(std::chrono::milliseconds delay) {
    std::unique_lock lock(m_mutex);
    const auto until = std::min(m_deadline, std::chrono::steady_clock::now() + delay);
    return !m_changed.wait_until(lock, until, [this] { return m_stopping; });
}

void LoopbackServer::ServeConnection(int fd) {
    // A client that stalls cannot hold a serving thread for long.
    const timeval timeout{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(Context(m_context)), SSL_free);
    if (!ssl || SSL_set_fd(ssl.get(), fd) != 1 || SSL_accept(ssl.get()) != 1) {
        // OpenSSL's error queue belongs to the thread, which goes on to serve other connections.
        ERR_clear_error();
        return;
    }
    RecordedRequest request;
    if (!ReadRequest(ssl.get(), request)) {
        ERR_clear_error();
        return;
    }
    {
        // Recorded before the handler runs, so a client that has its reply already finds the
        // request in Requests. Failed handshakes and broken requests are not recorded, though they
        // count towards the limit.
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
    }
    const Reply reply = FindHandler(request.path)(request);
    if (reply.delay.count() > 0 && !Pause(reply.delay)) return;
    if (reply.closeWithoutReply) return;

    const size_t bodyLength = reply.bodySize > 0 ? reply.bodySize : reply.body.size();
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    if (!reply.lengthUnannounced) head += "Content-Length: " + std::to_string(bodyLength) + "\r\n";
    head += "Connection: close\r\n";
    if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
    head += "\r\n";
    if (!WriteAll(ssl.get(), head.data(), head.size())) return;

    // The full length is announced but only half is sent: 500 of 1,000 bytes.
    const size_t sent = reply.resetMidBody ? bodyLength / 2 : bodyLength;
    if (reply.bodySize == 0) {
        if (!WriteAll(ssl.get(), reply.body.data(), sent)) return;
    } else {
        // A generated body is sent from one repeated chunk, so a large one never has to be held in
        // memory.
        const std::string chunk(kChunkBytes, 'x');
        for (size_t done = 0; done < sent;) {
            const size_t n = std::min(kChunkBytes, sent - done);
            if (!WriteAll(ssl.get(), chunk.data(), n)) return;
            done += n;
        }
    }
    if (reply.resetMidBody) {
        // Closing with no linger sends a reset instead of an orderly end.
        const linger abrupt{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        return;
    }
    // Tells the client that the data ended properly, which matters most when no length was
    // announced.
    SSL_shutdown(ssl.get());
}

}  // namespace testsupport
