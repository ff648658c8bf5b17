// The answer to a download, from a server that sends the input's bytes as they stand. It is read as a resumed
// download reads it: status, range, length and body. Whatever the answer says, the body is no longer than what was
// sent, and no address outside this machine is ever asked: every host but this one is reached through a proxy here,
// which is the same server.
#include "engine/io/Http.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "fuzz/Harness.h"
#include "loopback/TcpListener.h"

namespace orrin::fuzz {
namespace {

using namespace std::chrono_literals;

constexpr int64_t k_ResumeOffset = 100;
constexpr std::string_view k_EndOfRequest = "\r\n\r\n";
constexpr size_t k_MaxRequestSize = 64 * 1024;

/// Answers every connection with the answer of the moment, then closes it.
class RawServer : NonCopyable {
public:
    RawServer() : m_Thread([this] { Serve(); }) {}

    int port() const { return m_Listener.port(); }

    void SetAnswer(std::span<const uint8_t> answer) {
        const std::scoped_lock lock(m_Mutex);
        m_Answer.assign(answer.begin(), answer.end());
    }

private:
    void Serve() {
        while (const std::unique_ptr<Socket> client = m_Listener.Accept()) {
            Parses<SocketError>([&] {
                SkipRequest(*client);
                const std::scoped_lock lock(m_Mutex);
                client->Send(m_Answer);
            });
        }
    }

    static void SkipRequest(const Socket& client) {
        std::string request;
        std::array<uint8_t, 4096> buffer;
        while (request.find(k_EndOfRequest) == request.npos && request.size() < k_MaxRequestSize) {
            const size_t count = client.Receive(buffer);
            if (count == 0) {
                return;
            }
            request += AsText(std::span(buffer).first(count));
        }
    }

    loopback::TcpListener m_Listener;
    std::mutex m_Mutex;
    Bytes m_Answer;
    std::jthread m_Thread;
};

RawServer& TheServer() {
    static Immortal<RawServer> server;
    static const bool isProxied = [] {
        const std::string proxy = fmt::format("http://127.0.0.1:{}", server->port());
        for (const char* variable : {"http_proxy", "https_proxy", "all_proxy", "ALL_PROXY", "HTTPS_PROXY"}) {
            setenv(variable, proxy.c_str(), 1);
        }
        Http::SetSettings({.connectTimeout = 2s, .stallTimeout = 2s});
        return true;
    }();
    static_cast<void>(isProxied);
    return *server;
}

void Download(const std::string& url, size_t sentSize) {
    HttpStream answer({.url = url, .offset = k_ResumeOffset, .acceptsAnyStatus = true});
    answer.status();
    answer.contentLength();
    Parses<HttpError>([&] { answer.rangeStart(); });
    size_t bodySize = 0;
    std::array<uint8_t, 16 * 1024> buffer;
    while (const size_t count = answer.Read(buffer)) {
        bodySize += count;
        Check(bodySize <= sentSize, "a body is no longer than the answer that was sent");
    }
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    RawServer& server = TheServer();
    server.SetAnswer(input);
    Parses<HttpError>([&] { Download(fmt::format("http://127.0.0.1:{}/Desert.zip", server.port()), input.size()); });
}

} // namespace orrin::fuzz
