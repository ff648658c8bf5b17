/*
 * Wraps the system's calls for name lookup and TCP, and turns their errors into `SocketError`.
 * `Lookup` gives addresses in digits; `Connect` tries them in turn on a non-blocking descriptor,
 * which it makes blocking for `Send` and `Receive` once one succeeds. The mutex and `m_IsShutDown`
 * let `Shutdown` cut in from another thread.
 */
#include "engine/io/Socket.h"

#include <array>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/io/Owned.h"

namespace orrin::engine {
namespace {

using AddressList = Owned<addrinfo, freeaddrinfo>;

[[noreturn]] void Fail(int errorNumber) {
    throw SocketError(std::generic_category().message(errorNumber));
}

template <class Call>
auto RetryInterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

AddressList Resolve(const std::string& host, const char* port, int flags) {
    // Naming the stream type gives one entry for each address; without it the list would repeat
    // the address for other socket types.
    const addrinfo hints{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (const int code = getaddrinfo(host.c_str(), port, &hints, &first); code != 0) {
        throw SocketError(fmt::format("Could not resolve \"{}\": {}", host, gai_strerror(code)));
    }
    return AddressList(first);
}

/// It starts out non-blocking, for the connect.
int Open(AddressFamily family) {
    const int domain = family == AddressFamily::IPv4 ? AF_INET : AF_INET6;
    const int descriptor = socket(domain, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (descriptor < 0) {
        Fail(errno);
    }
    return descriptor;
}

} // namespace

namespace HostNames {
namespace {

struct Replacement {
    std::mutex mutex;
    Resolver resolver;
};

Replacement& replacement() {
    static Immortal<Replacement> value;
    return *value;
}

Resolver currentResolver() {
    // The resolver is copied out, so the lock is free again before it runs, and a slow one holds
    // up neither other lookups nor `SetResolver`.
    const std::scoped_lock lock(replacement().mutex);
    return replacement().resolver;
}

} // namespace

std::vector<IpAddress> Lookup(const std::string& host) {
    if (const Resolver resolver = currentResolver()) {
        return resolver(host);
    }
    const AddressList found = Resolve(host, nullptr, 0);
    std::vector<IpAddress> addresses;
    for (const addrinfo* entry = found.get(); entry; entry = entry->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.push_back({text.data(), entry->ai_family == AF_INET ? AddressFamily::IPv4 : AddressFamily::IPv6});
        }
    }
    return addresses;
}

void SetResolver(Resolver resolver) {
    const std::scoped_lock lock(replacement().mutex);
    replacement().resolver = std::move(resolver);
}

} // namespace HostNames

Socket::Socket(AddressFamily family) : m_Descriptor(Open(family)) {}

Socket::~Socket() {
    close(m_Descriptor);
}

void Socket::Connect(std::span<const IpAddress> addresses, int32_t port) {
    if (!std::in_range<uint16_t>(port)) {
        throw ArgumentOutOfRangeError(fmt::format("There is no port {}", port));
    }
    // What an empty list reports.
    int error = EDESTADDRREQ;
    // The first address uses the descriptor that the constructor opened, so its family must be the
    // one given there.
    for (const IpAddress& address : addresses) {
        // A socket whose connect has failed is not fit for another.
        if (&address != addresses.data()) {
            Reopen(address.family);
        }
        error = TryConnect(address, port);
        if (error == 0) {
            fcntl(m_Descriptor, F_SETFL, fcntl(m_Descriptor, F_GETFL) & ~O_NONBLOCK);
            return;
        }
    }
    Fail(error);
}

void Socket::Reopen(AddressFamily family) {
    const std::scoped_lock lock(m_Mutex);
    // `Open` runs before the exchange, so if it throws, the old descriptor is still held for the
    // destructor to close.
    close(std::exchange(m_Descriptor, Open(family)));
}

int Socket::TryConnect(const IpAddress& address, int32_t port) {
    const AddressList target = Resolve(address.text, std::to_string(port).c_str(), AI_NUMERICHOST | AI_NUMERICSERV);
    {
        const std::scoped_lock lock(m_Mutex);
        // A shutdown before this point is seen in the flag; a later one finds a connect under way
        // and ends it. The flag stays set, so the remaining addresses give ECANCELED too, and
        // `Connect` throws that.
        if (m_IsShutDown) {
            return ECANCELED;
        }
        if (connect(m_Descriptor, target->ai_addr, target->ai_addrlen) != 0 && errno != EINPROGRESS) {
            return errno;
        }
    }
    WaitUntilWritable();
    // Writable means that the attempt is over, not that it succeeded; SO_ERROR holds the outcome.
    int error = 0;
    socklen_t size = sizeof(error);
    return getsockopt(m_Descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

void Socket::WaitUntilWritable() const {
    pollfd request{m_Descriptor, POLLOUT};
    if (RetryInterrupted([&] { return poll(&request, 1, -1); }) < 0) {
        Fail(errno);
    }
}

size_t Socket::Send(std::span<const uint8_t> bytes) const {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = RetryInterrupted(
            [&] { return send(m_Descriptor, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL); });
        // If 6 of 10 bytes go out and the next call fails, the answer is 6; a failure before the
        // first byte throws.
        if (count < 0 && sent == 0) {
            Fail(errno);
        }
        if (count <= 0) {
            break;
        }
        sent += count;
    }
    return sent;
}

size_t Socket::Receive(std::span<uint8_t> buffer) const {
    const ssize_t count = RetryInterrupted([&] { return recv(m_Descriptor, buffer.data(), buffer.size(), 0); });
    if (count < 0) {
        Fail(errno);
    }
    return count;
}

void Socket::Shutdown() {
    const std::scoped_lock lock(m_Mutex);
    m_IsShutDown = true;
    // The descriptor stays open, since a waiting thread still uses its number, which the system
    // could give to another file after a close.
    shutdown(m_Descriptor, SHUT_RDWR);
}

} // namespace orrin::engine
