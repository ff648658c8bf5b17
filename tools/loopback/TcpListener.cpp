#include "loopback/TcpListener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/files/ByteStream.h"

namespace orrin::loopback {
namespace {

template <class Value>
void SetOption(int descriptor, int level, int name, Value value) {
    setsockopt(descriptor, level, name, &value, sizeof(value));
}

} // namespace

TcpListener::TcpListener(int port) : m_Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    SetOption(m_Descriptor, SOL_SOCKET, SO_REUSEADDR, 1);
    sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    if (bind(m_Descriptor, generic, size) != 0 || listen(m_Descriptor, SOMAXCONN) != 0 ||
        getsockname(m_Descriptor, generic, &size) != 0) {
        const int error = errno;
        close(m_Descriptor);
        throw IoError("listen on the port", std::to_string(port), error);
    }
    m_Port = ntohs(address.sin_port);
}

TcpListener::~TcpListener() {
    close(m_Descriptor);
}

std::unique_ptr<Socket> TcpListener::Accept(Ending ending) const {
    int client = -1;
    do {
        client = accept4(m_Descriptor, nullptr, nullptr, SOCK_CLOEXEC);
    } while (client < 0 && (errno == EINTR || errno == ECONNABORTED));
    if (client < 0) {
        return nullptr;
    }
    SetOption(client, IPPROTO_TCP, TCP_NODELAY, 1);
    SetOption(client, SOL_SOCKET, SO_LINGER, linger{.l_onoff = ending == Ending::Reset, .l_linger = 0});
    return std::make_unique<Socket>(client);
}

void TcpListener::Shutdown() const {
    shutdown(m_Descriptor, SHUT_RDWR);
}

} // namespace orrin::loopback
