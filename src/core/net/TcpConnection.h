#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/Prelude.h"

namespace orrin {

class TcpAttempt;
class TcpEventQueue;

/// The connection raises `Connect`, `Recv` and `Send`; the last two are for the handler's own use.
enum class NetError : int32_t { None, Connect, Recv, Send, Package, HeartbeatTimeOut };

/// Called only inside `TcpConnection::Dispath`. It may send, connect again, release or destroy the connection.
class INetHandler {
public:
    virtual ~INetHandler() = default;

    virtual void OnConnected() = 0;
    /// One frame's payload: the first `count` bytes of `data`, which the next frame overwrites.
    virtual void OnRecv(std::span<uint8_t> data, int32_t count) = 0;
    /// The connection has been closed. One failure can be reported twice, and frames may still follow it.
    virtual void OnError(NetError error) = 0;
};

/// The link to the game server. Two threads move the bytes; the owner calls `Dispath` every frame to hear what they
/// have to tell. An incoming frame is a big-endian 16-bit length, not 0, and that many bytes. Main thread only.
///
///     m_Connection = std::make_unique<TcpConnection>(handler);
///     m_Connection->Connect("game.example", 7000);
///
/// No call waits for the network, and receiving allocates nothing.
class TcpConnection : NonCopyable {
public:
    enum class NetState : int32_t { None, Connecting, Connected, Close, Release, NetStateError };
    enum class NetInfoType : int32_t { None, Error, Connected, Data };

    struct SNetInfo {
        NetInfoType type = NetInfoType::None;
        int32_t dataSize = 0;
        NetError error = NetError::None;
    };

    static constexpr int32_t BUFFER_SIZE = 65536;

    /// Keeps the handler until `Release`.
    explicit TcpConnection(std::shared_ptr<INetHandler> handler);
    ~TcpConnection();

    bool mIsConnected() const;

    /// Starts an attempt, unless one runs or has succeeded. `ip` is a host name or an address. False without a network,
    /// and after `Release`.
    bool Connect(const std::string& ip, int32_t port);

    /// Queues the first `length` bytes as they are: the caller frames them. Does nothing unless connected. More than
    /// 1280 KiB waiting end the connection.
    void Send(std::span<const uint8_t> data, uint16_t length);

    /// Hands the queued events to the handler, for at most a tenth of a second. More than 640 KiB of payloads waiting
    /// for this end the connection.
    void Dispath();

    /// What has not been sent yet is dropped; what has been received is still delivered.
    void DisConnect();
    /// Closes for good, and nothing more is delivered.
    void Release();
    /// Drops the send ring, which ends a live connection with a `Send` error.
    void ResetBuffer();

private:
    NetState state() const;
    void CloseAttempt();
    void DropEvents();
    void Deliver(SNetInfo info, TcpEventQueue& events, INetHandler& handler);

    std::shared_ptr<INetHandler> m_Handler;
    /// These two are shared with the threads, which nobody waits for.
    std::shared_ptr<TcpEventQueue> m_EventQueue;
    std::shared_ptr<TcpAttempt> m_Attempt;
    /// While there is an attempt, the state is that one's.
    NetState m_nState = NetState::None;
};

} // namespace orrin
