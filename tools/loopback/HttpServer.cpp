/*
 * Runs an HTTP or HTTPS server on the loopback address whose answers can be slowed, cut, stalled
 * or falsified on demand. A request reaches `Respond` on a worker thread, where `Accept` records
 * it and settles its handler, fault and pace under the mutex; the handler then runs without the
 * lock. The answer goes into a `Body`, which the library asks for piece after piece until the
 * range is sent or a fault ends it. The constructor binds the port before the accepting thread
 * starts, and the destructor stops the server, releases stalled answers and joins that thread.
 */
#include "loopback/HttpServer.h"

#include <deque>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/x509v3.h>

#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/base/threads/ManualResetEvent.h"
#include "engine/base/threads/Thread.h"
#include "engine/io/Http.h"
#include "engine/io/Owned.h"

namespace orrin::loopback {
namespace {

constexpr const char* k_Host = "127.0.0.1";
// A worker is held for as long as its answer lasts, so sixteen stalled answers keep further
// requests waiting.
constexpr size_t k_ThreadCount = 16;
constexpr int64_t k_PieceSize = 256 * 1024;
/// On a paced line, so that a body flows rather than coming in bursts.
constexpr int64_t k_PacedPiecesPerSecond = 50;
constexpr int64_t k_MicrosecondsPerSecond = 1'000'000;
constexpr long k_SecondsPerDay = 24 * 60 * 60;
constexpr long k_CertificateDays = 30;

constexpr int k_Ok = 200;
constexpr int k_PartialContent = 206;
constexpr int k_NotFound = 404;
constexpr int k_RangeNotSatisfiable = 416;

// A fresh P-256 key and a certificate that is its own issuer. The member initializers make both
// before the constructor's body fills in the certificate.
struct Identity {
    explicit Identity(const std::string& names) {
        X509* x509 = certificate.get();
        X509_set_version(x509, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
        X509_gmtime_adj(X509_getm_notBefore(x509), -k_SecondsPerDay);
        X509_gmtime_adj(X509_getm_notAfter(x509), k_CertificateDays * k_SecondsPerDay);
        X509_set_pubkey(x509, key.get());
        X509_NAME* subject = X509_get_subject_name(x509);
        X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, AsBytes("Orrin loopback").data(), -1, -1, 0);
        X509_set_issuer_name(x509, subject);
        const Owned<X509_EXTENSION, X509_EXTENSION_free> hosts(
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()));
        // Signing comes last, as the signature covers the fields set before. A malformed list of
        // names yields no extension and so throws here too.
        if (!hosts || !X509_add_ext(x509, hosts.get(), -1) || !X509_sign(x509, key.get(), EVP_sha256())) {
            throw Error("Could not make a certificate for " + names);
        }
    }

    std::string ToPem() const {
        const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
        PEM_write_bio_X509(memory.get(), certificate.get());
        char* text = nullptr;
        // `text` points into the BIO's own buffer, so it is copied into the result before `memory`
        // frees it.
        const long size = BIO_get_mem_data(memory.get(), &text);
        return {text, static_cast<size_t>(size)};
    }

    Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_EC_gen("P-256")};
    Owned<X509, X509_free> certificate{X509_new()};
};

/// The part of an answer that is sent, in pieces, with its fault.
class Body {
public:
    // `m_End` is measured on `m_Text`, as `answer.body` has been moved from by then; this relies
    // on `m_Text` being declared first.
    Body(HttpServer::Answer answer, std::optional<Fault> fault, std::shared_ptr<ManualResetEvent> resumed,
         int64_t bytesPerSecond, std::atomic<int64_t>& bytesSent)
        : m_Text(std::move(answer.body)),
          m_BytesSent(bytesSent),
          m_Fault(fault),
          m_Resumed(std::move(resumed)),
          m_BytesPerSecond(bytesPerSecond),
          m_End(answer.file.empty() ? std::ssize(m_Text) : Files::Size(answer.file)) {
        if (!answer.file.empty()) {
            m_File.open(answer.file, std::ios::binary);
        }
    }

    int64_t size() const { return m_End - m_Position; }

    /// Either bound is negative when the request leaves it out.
    void Narrow(httplib::Range range, httplib::Response& response) {
        const int64_t total = m_End;
        m_Position = range.first < 0 ? std::max<int64_t>(total - range.second, 0) : std::min(range.first, total);
        if (range.first >= 0 && range.second >= 0) {
            m_End = std::min(range.second + 1, total);
        }
        response.status = size() > 0 ? k_PartialContent : k_RangeNotSatisfiable;
        const std::string sent = size() > 0 ? fmt::format("{}-{}", m_Position, m_End - 1) : "*";
        response.set_header("Content-Range", fmt::format("bytes {}/{}", sent, total));
    }

    void SayWholeIsPart(httplib::Response& response) const {
        response.status = k_PartialContent;
        response.set_header("Content-Range", fmt::format("bytes 0-{}/{}", m_End - 1, m_End));
    }

    /// False ends the connection.
    bool SendPiece(httplib::DataSink& sink) {
        // A range that starts beyond the offset is cut before its first byte, since `IsAt` holds
        // from the offset on.
        if (IsAt(Fault::Kind::Cut)) {
            return false;
        }
        if (IsAt(Fault::Kind::Stall)) {
            m_Resumed->Wait();
        }
        int64_t count = std::min(size(), k_PieceSize);
        if (m_BytesPerSecond > 0) {
            // At 5000 bytes a second a piece is 100 bytes and the wait 20 ms. Below 50 the
            // division gives 0, so one byte is sent at a time: at 10 a second, one each 100 ms.
            count = std::min(count, std::max<int64_t>(m_BytesPerSecond / k_PacedPiecesPerSecond, 1));
            std::this_thread::sleep_for(std::chrono::microseconds(k_MicrosecondsPerSecond * count / m_BytesPerSecond));
        }
        // Ends the piece just before the fault, so that a later one begins exactly on it: with the
        // offset 1000, the first piece is bytes 0 to 999.
        if (m_Fault && m_Fault->offset > m_Position) {
            count = std::min(count, m_Fault->offset - m_Position);
        }
        Load(count);
        // Tests for equality too, because `IsAt` stays true for the pieces after it and only this
        // one byte is to be inverted.
        if (IsAt(Fault::Kind::Corrupt) && m_Position == m_Fault->offset) {
            m_Piece[0] = static_cast<char>(~m_Piece[0]);
        }
        m_Position += count;
        // A stream that was never opened is good, so a body from memory passes; a file that failed
        // to open or has become shorter ends the connection.
        if (!m_File.good() || !sink.write(m_Piece.data(), m_Piece.size())) {
            return false;
        }
        m_BytesSent += count;
        return true;
    }

private:
    bool IsAt(Fault::Kind kind) const { return m_Fault && m_Fault->kind == kind && m_Position >= m_Fault->offset; }

    void Load(int64_t count) {
        if (m_File.is_open()) {
            m_Piece.resize(count);
            m_File.seekg(m_Position).read(m_Piece.data(), count);
        } else {
            m_Piece.assign(m_Text, m_Position, count);
        }
    }

    std::string m_Text;
    std::atomic<int64_t>& m_BytesSent;
    std::ifstream m_File;
    std::string m_Piece;
    std::optional<Fault> m_Fault;
    std::shared_ptr<ManualResetEvent> m_Resumed;
    int64_t m_BytesPerSecond;
    // Both positions count from the start of the whole body, even for a range, so that they
    // compare with a fault's offset. `m_End` is one past the last byte.
    int64_t m_Position = 0;
    int64_t m_End;
};

// Only the first range is noted, and its start is negative for a suffix such as "bytes=-200".
HttpServer::Request Describe(const httplib::Request& received) {
    HttpServer::Request request{received.method, received.path, received.body};
    for (const auto& [name, value] : received.headers) {
        request.headers[Text::ToLower(name)] = value;
    }
    if (!received.ranges.empty()) {
        request.rangeStart = received.ranges[0].first;
    }
    return request;
}

/// The library is not instrumented, so the thread sanitizer cannot see that its function-local statics are guarded, and
/// takes two first requests for a race. A server that has come and gone orders those statics before all later use.
void MakeLibraryStatics() {
#ifdef __SANITIZE_THREAD__
    static std::atomic_flag isMade;
    // The flag is set before the server is made, because its constructor calls this function again
    // and would otherwise recurse without end.
    if (!isMade.test_and_set()) {
        HttpServer server;
        server.Serve("/", "ab");
        HttpStream({.url = server.Url("/"), .offset = 1}).ReadToEnd();
    }
#endif
}

} // namespace

struct HttpServer::State {
    /// What has been decided about one request.
    struct Plan {
        Handler handler;
        std::optional<Fault> fault;
        std::shared_ptr<ManualResetEvent> resumed;
        int64_t bytesPerSecond;
    };

    // Call with the mutex held. An exact path wins over the folders, and among these the one added
    // first that has the file.
    Handler FindHandler(const std::string& path) const {
        if (const auto found = handlers.find(path); found != handlers.end()) {
            return found->second;
        }
        for (const auto& [prefix, folder] : folders) {
            const std::string name = path.starts_with(prefix + '/') ? path.substr(prefix.size() + 1) : "";
            if (const std::string file = Paths::Join(folder, name); Paths::StaysInside(name) && Files::Exists(file)) {
                return [file](const Request&) { return Answer{.file = file}; };
            }
        }
        return [](const Request&) { return Answer{.status = k_NotFound}; };
    }

    // Call with the mutex held. A fault with `times` 2 spoils two answers and is dropped at the
    // second. It is used up even where it has no effect, such as `IgnoreRange` on a request
    // without a range.
    std::optional<Fault> TakeFault(const Request& request) {
        const auto found = faults.find(request.path);
        if (request.method == "HEAD" || found == faults.end() || found->second.empty()) {
            return std::nullopt;
        }
        const Fault fault = found->second.front();
        if (--found->second.front().times <= 0) {
            found->second.pop_front();
        }
        return fault;
    }

    // Takes what the answer needs from the shared state in one locked step. The handler is copied
    // out and called after the lock is gone, so it may itself call the server's methods.
    Plan Accept(const Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        return {FindHandler(request.path), TakeFault(request), resumed, bytesPerSecond};
    }

    void Respond(const httplib::Request& received, httplib::Response& response) {
        // Comes before the ranges are taken away below, since it reads `rangeStart` from them.
        const Request request = Describe(received);
        // The library would apply the range a second time, and without checking it.
        const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(received).ranges, {});
        const Plan plan = Accept(request);
        const auto hasFault = [&](Fault::Kind kind) { return plan.fault && plan.fault->kind == kind; };
        Answer answer = hasFault(Fault::Kind::Status) ? Answer{.status = plan.fault->status} : plan.handler(request);
        response.status = answer.status;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
        // Shared, because the library asks for the pieces after this function has returned. The
        // status and headers are read above, before `answer` is moved from.
        const auto body =
            std::make_shared<Body>(std::move(answer), plan.fault, plan.resumed, plan.bytesPerSecond, bytesSent);
        // Ranges apply to a 200 only; another status goes out as it is. Of several ranges the
        // first alone is served.
        if (response.status == k_Ok && !ranges.empty() && hasFault(Fault::Kind::WholeAsPart)) {
            body->SayWholeIsPart(response);
        } else if (response.status == k_Ok && !ranges.empty() && !hasFault(Fault::Kind::IgnoreRange)) {
            body->Narrow(ranges[0], response);
        }
        if (body->size() > 0) {
            response.set_content_provider(
                body->size(), "application/octet-stream",
                [body](size_t, size_t, httplib::DataSink& sink) { return body->SendPiece(sink); });
        }
    }

    void Bind(int wantedPort) {
        int listener = -1;
        server->set_socket_options([&listener](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
            listener = socket;
        });
        port = wantedPort == 0 ? server->bind_to_any_port(k_Host)
                               : (server->bind_to_port(k_Host, wantedPort) ? wantedPort : -1);
        if (port < 0) {
            throw IoError("listen on", fmt::format("{}:{}", k_Host, wantedPort), errno);
        }
        // The hook refers to the local `listener`, so it must not outlive this call.
        server->set_socket_options(nullptr);
        // With the library's own backlog of five, a burst of requests would lose a second to a repeated handshake.
        listen(listener, SOMAXCONN);
    }

    std::unique_ptr<httplib::Server> server;
    std::string certificate;
    std::atomic<int64_t> bytesSent = 0;
    int port = 0;
    Thread thread;

    /// Guards all below.
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<std::pair<std::string, std::string>> folders;
    std::map<std::string, std::deque<Fault>> faults;
    std::vector<Request> requests;
    std::shared_ptr<ManualResetEvent> resumed = std::make_shared<ManualResetEvent>();
    int64_t bytesPerSecond = 0;
};

HttpServer::HttpServer(const Options& options) : m_State(std::make_unique<State>()) {
    MakeLibraryStatics();
    State& state = *m_State;
    if (options.tls) {
        const Identity identity(options.certifiedNames);
        state.certificate = identity.ToPem();
        // The SSL context takes its own references to both, so the identity can go at the end of
        // this block.
        state.server = std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get());
    } else {
        state.server = std::make_unique<httplib::Server>();
    }
    const httplib::Server::Handler respond = std::bind_front(&State::Respond, &state);
    // One request per connection, since an idle one kept alive would hold a worker.
    state.server->Get(".*", respond).Post(".*", respond).set_tcp_nodelay(true).set_keep_alive_max_count(1);
    state.server->new_task_queue = [] { return new httplib::ThreadPool(k_ThreadCount); };
    // Binding on this thread lets a failure throw from the constructor, and settles the port
    // before `Url` can be called.
    state.Bind(options.port);
    state.thread = Thread("HttpServer", [&state] { state.server->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!state.server->is_running()) {
        std::this_thread::yield();
    }
}

HttpServer::~HttpServer() {
    // The stop ends the accepting, and the event then frees the workers that wait in a stall,
    // without which the join would not end. The event is not replaced, so an answer accepted late
    // finds it set too.
    m_State->server->stop();
    {
        const std::scoped_lock lock(m_State->mutex);
        m_State->resumed->Set();
    }
    m_State->thread.Join();
}

int HttpServer::port() const {
    return m_State->port;
}

std::string HttpServer::Url(std::string_view path) const {
    return fmt::format("{}://{}:{}{}", certificate().empty() ? "http" : "https", k_Host, port(), path);
}

const std::string& HttpServer::certificate() const {
    return m_State->certificate;
}

void HttpServer::TrustInThisProcess() const {
    Http::Settings settings = Http::settings();
    settings.caFile = Paths::Join(Application::folders().persistent, "loopback.pem");
    Files::WriteText(settings.caFile, certificate());
    Http::SetSettings(settings);
}

void HttpServer::Serve(const std::string& path, std::string body) {
    Handle(path, [body = std::move(body)](const Request&) { return Answer{.body = body}; });
}

void HttpServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(m_State->mutex);
    m_State->handlers[path] = std::move(handler);
}

void HttpServer::ServeFolder(const std::string& prefix, const std::string& folder) {
    const std::scoped_lock lock(m_State->mutex);
    m_State->folders.emplace_back(prefix, folder);
}

void HttpServer::AddFault(const std::string& path, Fault fault) {
    const std::scoped_lock lock(m_State->mutex);
    m_State->faults[path].push_back(fault);
}

void HttpServer::Resume() {
    const std::scoped_lock lock(m_State->mutex);
    // Sets the event that the answers accepted so far share, even those that have not reached
    // their stall, and gives later ones a new event to wait on.
    std::exchange(m_State->resumed, std::make_shared<ManualResetEvent>())->Set();
}

void HttpServer::SetBytesPerSecond(int64_t pace) {
    const std::scoped_lock lock(m_State->mutex);
    m_State->bytesPerSecond = pace;
}

int64_t HttpServer::bytesSent() const {
    return m_State->bytesSent;
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    const std::scoped_lock lock(m_State->mutex);
    return m_State->requests;
}

} // namespace orrin::loopback
