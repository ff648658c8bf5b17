#pragma once

#include <memory>

#include "engine/io/Socket.h"

namespace orrin::loopback {

/// Takes TCP connections on 127.0.0.1. A client can connect before `Accept` is called.
class TcpListener : NonCopyable {
public:
    /// What the client sees when an accepted socket is destroyed.
    enum class Ending { Close, Reset };

    /// 0 lets the system pick. Throws `IoError` when the port is taken.
    explicit TcpListener(int port = 0);
    ~TcpListener();

    int port() const { return m_Port; }

    /// Waits for a client; null after `Shutdown`. The socket sends each write at once.
    std::unique_ptr<Socket> Accept(Ending ending = Ending::Close) const;

    /// Refuses clients from now on, and ends a waiting `Accept`. Any thread.
    void Shutdown() const;

private:
    int m_Descriptor;
    int m_Port = 0;
};

} // namespace orrin::loopback
