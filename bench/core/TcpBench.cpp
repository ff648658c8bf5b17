/*
 * Times receiving 1000 small length-prefixed frames over a loopback connection, through
 * TcpConnection and through a bare socket with a minimal parser. BurstServer holds the accepted
 * end and sends one prepared burst from its own thread per request. The benchmark thread then
 * reads until the Counter has seen the whole burst before it asks for another.
 */
#include <atomic>
#include <cstring>
#include <thread>

#include "core/net/TcpConnection.h"
#include "engine/base/files/ByteStream.h"
#include "engine/base/threads/Thread.h"
#include "loopback/TcpListener.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

constexpr int k_FrameCount = 1000;
constexpr uint8_t k_PayloadSize = 100;
constexpr size_t k_PrefixSize = 2;

struct Counter : INetHandler {
    void OnConnected() override {}
    void OnError(NetError) override { std::abort(); }

    // The span may run on past the payload, as it does in the baseline; count is the payload's
    // length and must be at least 1.
    void OnRecv(std::span<uint8_t> data, int32_t count) override {
        benchmark::DoNotOptimize(data[count - 1]);
        ++frames;
    }

    int frames = 0;
};

/// Sends a burst from a thread of its own, as a server would, each time it is asked.
class BurstServer {
public:
    explicit BurstServer(std::unique_ptr<Socket> client)
        : m_Client(std::move(client)), m_Thread("Bursts", [this] { Serve(); }) {}

    ~BurstServer() { Ask(k_Stop); }

    void SendBurst() { Ask(m_Asked + 1); }

private:
    // Can't be mistaken for a burst number, since those count up from 0.
    static constexpr int k_Stop = -1;

    void Ask(int number) {
        m_Asked = number;
        m_Asked.notify_one();
    }

    void Serve() {
        Bytes burst(k_FrameCount * (k_PrefixSize + k_PayloadSize));
        for (size_t frame = 0; frame < burst.size(); frame += k_PrefixSize + k_PayloadSize) {
            // The length is big-endian: 100 fits the low byte and the high one stays 0. A burst is
            // 1000 * 102 = 102,000 bytes.
            burst[frame + 1] = k_PayloadSize;
        }
        // Sleeps while the number asked for equals the number sent. With 0 sent, asking for 1
        // wakes it, one burst goes out and it waits again at 1. A request made before the wait is
        // not lost, because the two numbers already differ.
        for (int sent = 0; m_Asked.wait(sent), m_Asked != k_Stop; ++sent) {
            m_Client->Send(burst);
        }
    }

    std::unique_ptr<Socket> m_Client;
    std::atomic<int> m_Asked = 0;
    // Declared last, so the client and the number asked for exist before Serve starts to use them.
    Thread m_Thread;
};

void Receive(benchmark::State& state) {
    const loopback::TcpListener listener;
    const auto counter = std::make_shared<Counter>();
    TcpConnection connection(counter);
    connection.Connect("127.0.0.1", listener.port());
    BurstServer server(listener.Accept());
    Measure(state, [&] {
        server.SendBurst();
        for (counter->frames = 0; counter->frames < k_FrameCount; connection.Dispath()) {
            std::this_thread::yield();
        }
    });
}

void ReceiveBaseline(benchmark::State& state) {
    const loopback::TcpListener listener;
    const auto counter = std::make_shared<Counter>();
    Socket socket(AddressFamily::IPv4);
    socket.Connect(HostNames::Lookup("127.0.0.1"), listener.port());
    BurstServer server(listener.Accept());
    Bytes buffer(2 * TcpConnection::BUFFER_SIZE);
    Measure(state, [&] {
        server.SendBurst();
        size_t kept = 0;
        for (counter->frames = 0; counter->frames < k_FrameCount;) {
            kept += socket.Receive({buffer.data() + kept, TcpConnection::BUFFER_SIZE});
            std::span<uint8_t> rest(buffer.data(), kept);
            // The size is checked first, as the length is read from the two prefix bytes. Of 250
            // bytes received, two frames take 204, and the other 46 move to the front for the next
            // read to append to.
            while (rest.size() > k_PrefixSize && rest.size() >= k_PrefixSize + (rest[0] << 8 | rest[1])) {
                const int32_t length = rest[0] << 8 | rest[1];
                counter->OnRecv(rest.subspan(k_PrefixSize), length);
                rest = rest.subspan(k_PrefixSize + length);
            }
            std::memmove(buffer.data(), rest.data(), kept = rest.size());
        }
    });
}

ORRIN_BENCHMARK("Tcp/Receive", Receive);
ORRIN_BENCHMARK("Tcp/Receive/baseline", ReceiveBaseline);

} // namespace
} // namespace orrin::bench
