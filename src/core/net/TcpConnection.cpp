/*
 * Gives the owner a main-thread face over one `TcpAttempt` at a time. `Connect` starts it, `Send`
 * fills its ring, and `Dispath` takes the events it queued and calls the handler. Closing lets go
 * of the attempt without waiting for its threads. The event queue belongs to the connection and
 * outlives the attempt, so frames already received still arrive and a later attempt pushes into
 * the same queue.
 */
#include "core/net/TcpConnection.h"

#include <fmt/format.h>

#include "core/logging/LOG.h"
#include "core/net/TcpAttempt.h"
#include "engine/base/app/Application.h"
#include "engine/base/time/Clock.h"

namespace orrin {
namespace {

constexpr double k_DispatchSeconds = 0.1;

} // namespace

TcpConnection::TcpConnection(std::shared_ptr<INetHandler> handler)
    : m_Handler(std::move(handler)), m_EventQueue(std::make_shared<TcpEventQueue>()) {}

TcpConnection::~TcpConnection() {
    CloseAttempt();
    DropEvents();
}

bool TcpConnection::mIsConnected() const {
    return state() == NetState::Connected;
}

bool TcpConnection::Connect(const std::string& ip, int32_t port) {
    if (m_nState == NetState::Release) {
        return false;
    }
    if (!m_Attempt && Application::device().reachability == Reachability::NotReachable) {
        m_nState = NetState::NetStateError;
        return false;
    }
    LOG::INFO(fmt::format("Start Connect, ip={}, port={}", ip, port));
    // A failed attempt still counts until `Dispath` delivers its error, so a reconnect takes
    // effect from `OnError` onwards.
    if (m_Attempt) {
        LOG::WARN("OneTcpConnection::Connect igone ....");
        return true;
    }
    m_Attempt = std::make_shared<TcpAttempt>(m_EventQueue);
    m_Attempt->Start(ip, port);
    return true;
}

void TcpConnection::Send(std::span<const uint8_t> data, uint16_t length) {
    if (mIsConnected() && length > 0) {
        m_Attempt->Send(data, length);
    }
}

void TcpConnection::Dispath() {
    // Copies, since a callback may release or destroy this. Either drops the queue, which ends the loop.
    const std::shared_ptr<TcpEventQueue> events = m_EventQueue;
    const std::shared_ptr<INetHandler> handler = m_Handler;
    if (!events) {
        return;
    }
    const double deadline = Clock::realtime() + k_DispatchSeconds;
    while (const std::optional<SNetInfo> info = events->TryTake()) {
        Deliver(*info, *events, Deref(handler));
        // Checked after a delivery, so each call makes progress even with slow callbacks: if the
        // first takes 0.3 s, the remaining events wait for the next call.
        if (Clock::HasReached(deadline)) {
            return;
        }
    }
}

void TcpConnection::DisConnect() {
    LOG::WARN("disconnect success!!!!");
    CloseAttempt();
}

void TcpConnection::Release() {
    // Goes last, since the handler may be what owns this.
    const std::shared_ptr<INetHandler> handler = std::move(m_Handler);
    DisConnect();
    DropEvents();
    // Comes last because `CloseAttempt` leaves `Close` behind. From here on `Connect` refuses.
    m_nState = NetState::Release;
}

void TcpConnection::ResetBuffer() {
    if (mIsConnected()) {
        m_Attempt->DropSendStream();
    }
}

TcpConnection::NetState TcpConnection::state() const {
    return m_Attempt ? m_Attempt->state() : m_nState;
}

void TcpConnection::CloseAttempt() {
    if (const auto attempt = std::exchange(m_Attempt, nullptr)) {
        attempt->Close();
    }
    // `Release` is final: the destructor also comes through here and must not turn it back into
    // `Close`.
    if (m_nState != NetState::Release) {
        m_nState = NetState::Close;
    }
}

void TcpConnection::DropEvents() {
    if (const auto events = std::exchange(m_EventQueue, nullptr)) {
        events->Drop();
    }
}

// A callback may destroy this connection, so no member is touched after one; the queue and handler
// are kept alive by `Dispath`.
void TcpConnection::Deliver(SNetInfo info, TcpEventQueue& events, INetHandler& handler) {
    switch (info.type) {
        case NetInfoType::Error:
            // Closing first lets `OnError` call `Connect` at once; done afterwards, it would close
            // the new attempt.
            DisConnect();
            handler.OnError(info.error);
            break;
        case NetInfoType::Data:
            // Payloads lie in the ring in event order, so each `Data` event must take exactly its
            // own size or the next would start in the wrong place.
            handler.OnRecv(events.TakePayload(info.dataSize), info.dataSize);
            break;
        case NetInfoType::Connected:
            handler.OnConnected();
            break;
        case NetInfoType::None:
            break;
    }
}

} // namespace orrin
