#pragma once

#include "Protocol.h"
#include "core/net/TcpConnection.h"
#include "engine/base/Signal.h"

namespace orrin::sample {

/// The connection to the game server that the notice names. It says hello as soon as it is made.
class ServerLink final : public INetHandler, public std::enable_shared_from_this<ServerLink> {
public:
    void Open();
    void Close() { m_Connection = nullptr; }
    /// Every frame.
    void Update() const { m_Connection->Dispath(); }

    void Send(Message message, std::string_view text) const;

    Signal<Message, const std::string&> onAnswer;
    Signal<> onLost;

private:
    void OnConnected() override;
    void OnRecv(std::span<uint8_t> data, int32_t count) override;
    void OnError(NetError) override { onLost.Emit(); }

    std::unique_ptr<TcpConnection> m_Connection;
};

} // namespace orrin::sample
