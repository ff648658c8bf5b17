#pragma once

#include <thread>

#include "loopback/TcpListener.h"

namespace orrin::sample {

/// Answers the messages of "Protocol.h" on 127.0.0.1, with a thread for each client.
class GameServer : NonCopyable {
public:
    GameServer() = default;
    ~GameServer() { m_Listener.Shutdown(); }

    int port() const { return m_Listener.port(); }

private:
    void AcceptClients() const;

    loopback::TcpListener m_Listener;
    std::jthread m_Acceptor{[this] { AcceptClients(); }};
};

} // namespace orrin::sample
