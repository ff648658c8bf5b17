#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Prelude.h"

namespace orrin::loopback {

/// A web server on 127.0.0.1 that answers GET, HEAD, POST and byte ranges from its construction to its destruction.
/// Any thread may change what it serves.
///
///     loopback::HttpServer server({.tls = true});
///     server.TrustInThisProcess();
///     server.ServeFolder("/content", folder);
///     server.AddFault("/content/a.zip", {.kind = Fault::Kind::Cut, .offset = 1000});
///     Download(server.Url("/content/a.zip"));
class HttpServer : NonCopyable {
public:
    struct Options {
        /// With a certificate that is made on the spot and signed by itself.
        bool tls = false;
        /// 0 lets the system pick.
        int port = 0;
        /// The hosts that the certificate is good for.
        std::string certifiedNames = "IP:127.0.0.1,DNS:localhost";
    };

    struct Request {
        std::string method;
        /// Decoded, and without the query.
        std::string path;
        std::string body;
        /// The names are in lower case.
        std::map<std::string, std::string> headers;
        std::optional<int64_t> rangeStart;
    };

    struct Answer {
        int status = 200;
        std::string body;
        /// A file to send in place of `body`.
        std::string file;
        std::map<std::string, std::string> headers;
    };

    /// Runs on a thread of the server.
    using Handler = std::function<Answer(const Request&)>;

    struct Fault {
        enum class Kind {
            /// Closes the connection at the byte `offset`.
            Cut,
            /// Sends nothing from the byte `offset` on until `Resume`.
            Stall,
            /// Inverts the byte `offset`.
            Corrupt,
            /// Sends the whole body whatever was asked for.
            IgnoreRange,
            /// Answers a range with a partial answer that holds the whole body, and says so.
            WholeAsPart,
            /// Answers `status` and no body.
            Status,
        };

        Kind kind;
        /// Counted from the start of the whole body, not of the range.
        int64_t offset = 0;
        int status = 503;
        /// How many answers it spoils.
        int times = 1;
    };

    HttpServer() : HttpServer(Options{}) {}
    explicit HttpServer(const Options& options);
    ~HttpServer();

    int port() const;
    /// `path` is empty or starts with '/'.
    std::string Url(std::string_view path = {}) const;

    /// In PEM form; empty without TLS.
    const std::string& certificate() const;
    /// Writes the certificate into the persistent folder and makes it the only root that the engine's clients trust.
    void TrustInThisProcess() const;

    /// These replace what the path had, and come before the folders.
    void Serve(const std::string& path, std::string body);
    void Handle(const std::string& path, Handler handler);
    /// Serves the files below `folder` under `prefix`, which is empty or like "/content".
    void ServeFolder(const std::string& prefix, const std::string& folder);

    /// Spoils the next answers for `path`, after the faults added before. A HEAD request uses none up.
    void AddFault(const std::string& path, Fault fault);
    /// Lets the answers that are stalled, or were about to be, go on.
    void Resume();
    /// Sends the bodies that begin from now on at about this pace, as a slow line would; 0 is as fast as it can.
    void SetBytesPerSecond(int64_t pace);

    /// All so far, oldest first.
    std::vector<Request> requests() const;
    /// The bytes of all the bodies sent so far.
    int64_t bytesSent() const;

private:
    struct State;

    std::unique_ptr<State> m_State;
};

using Fault = HttpServer::Fault;

} // namespace orrin::loopback
