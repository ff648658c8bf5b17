#pragma once

#include <atomic>
#include <mutex>

#include "core/net/FrameCutter.h"
#include "core/net/TcpEventQueue.h"
#include "engine/io/Socket.h"

namespace orrin {

/// One `TcpConnection::Connect`, from its lookup to the end of its threads, which keep it alive. It has its own state,
/// socket and buffers, so one that is slow to end cannot disturb the next.
class TcpAttempt : public std::enable_shared_from_this<TcpAttempt>, NonCopyable {
public:
    using NetState = TcpConnection::NetState;

    explicit TcpAttempt(std::shared_ptr<TcpEventQueue> events) : m_Events(std::move(events)) {}

    /// `Connecting`, `Connected` or `Close`.
    NetState state() const { return m_nState; }

    void Start(std::string ip, int32_t port);
    /// Wakes the threads. Once this returns, they push no more events.
    void Close();

    /// These two only while connected.
    void Send(std::span<const uint8_t> data, uint16_t length);
    void DropSendStream() { m_HasSendStream = false; }

private:
    void LookUpAndConnect(const std::string& ip, int32_t port);
    void ConnectTo(std::span<const IpAddress> addresses, int32_t port);
    /// False when the attempt has been closed.
    bool OpenSocket(AddressFamily family);
    void OnEndConnect();
    void StartThread(const std::string& name, void (TcpAttempt::*body)(), std::string_view failure, NetError error);

    void SendThread();
    PipelineMemoryStream& sendStream();
    void RecvThread();
    void OnReceiveData(const FrameCutter::Run& run);

    /// These two do nothing once the attempt is closed.
    void PushEventError(NetError error);
    void Fail(std::string_view warning, NetError error);

    const std::shared_ptr<TcpEventQueue> m_Events;
    /// Held to change the state, to set the socket and to push events.
    std::mutex m_Mutex;
    std::atomic<NetState> m_nState = NetState::Connecting;
    std::optional<Socket> m_Socket;
    /// Made before the state becomes `Connected`, and there to the end: dropping it only clears the flag.
    std::optional<PipelineMemoryStream> m_SendStream;
    std::atomic<bool> m_HasSendStream = true;
};

} // namespace orrin
