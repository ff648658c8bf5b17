#pragma once

#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Error.h"

namespace orrin::engine {

struct SocketError : Error {
    using Error::Error;
};

enum class AddressFamily { IPv4, IPv6 };

struct IpAddress {
    /// In digits, like "127.0.0.1" or "::1".
    std::string text;
    AddressFamily family = AddressFamily::IPv4;
};

/// Any thread.
namespace HostNames {

using Resolver = std::function<std::vector<IpAddress>(const std::string& host)>;

/// The addresses of a name or of an address in digits, best first. It blocks, and throws `SocketError`.
std::vector<IpAddress> Lookup(const std::string& host);

/// Answers the lookups in the system's place, on their threads; an empty one takes it away.
void SetResolver(Resolver resolver);

} // namespace HostNames

/// A TCP socket whose calls block, so it belongs on `BlockingPool` or on threads of its own. Once it is connected, one
/// thread may send while another receives. Every failure throws `SocketError`; none raises a signal.
class Socket : NonCopyable {
public:
    explicit Socket(AddressFamily family);
    /// Takes over a descriptor that is connected.
    explicit Socket(int descriptor) : m_Descriptor(descriptor) {}
    ~Socket();

    /// Tries the addresses in order, and throws the last one's failure. A port that there cannot be throws
    /// `ArgumentOutOfRangeError`.
    void Connect(std::span<const IpAddress> addresses, int32_t port);

    /// Also returns when the connection has ended.
    void WaitUntilWritable() const;

    /// Answers how many bytes went out: all, unless the connection ended on the way.
    size_t Send(std::span<const uint8_t> bytes) const;
    /// Waits for at least one byte; 0 once the peer has closed.
    size_t Receive(std::span<uint8_t> buffer) const;

    /// Ends the connection, or the attempt at one, and so every call that waits. Any thread, at any time.
    void Shutdown();

private:
    /// Answers the system's error number, or 0.
    int TryConnect(const IpAddress& address, int32_t port);
    void Reopen(AddressFamily family);

    /// Keeps `Shutdown` apart from the start of a connect.
    std::mutex m_Mutex;
    int m_Descriptor;
    bool m_IsShutDown = false;
};

} // namespace orrin::engine
