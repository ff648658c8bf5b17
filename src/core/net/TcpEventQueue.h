#pragma once

#include <optional>

#include "core/net/PipelineMemoryStream.h"
#include "core/net/TcpConnection.h"
#include "engine/base/threads/ConcurrentQueue.h"

namespace orrin {

/// What the threads of a `TcpConnection` have to tell the main thread, with the payloads in a ring beside it. One
/// thread at a time pushes; the main thread takes.
class TcpEventQueue : NonCopyable {
public:
    using SNetInfo = TcpConnection::SNetInfo;

    TcpEventQueue() {
        m_Events.Reserve(k_UsualBacklog);
        m_Taken.reserve(k_UsualBacklog);
    }

    void PushEventError(NetError error) { m_Events.Push({Type::Error, 0, error}); }
    void PushEventConnected() { m_Events.Push({Type::Connected}); }

    /// `payloads` are those of `events`, end to end. When the ring has no room for all, it queues those that fit and
    /// throws.
    void PushEventData(std::span<const SNetInfo> events, std::span<const uint8_t> payloads) {
        const int32_t room = k_DataCapacity - m_EventDataStream.Length();
        auto size = static_cast<int32_t>(payloads.size());
        const bool overflows = size > room;
        for (; size > room; events = events.first(events.size() - 1)) {
            size -= events.back().dataSize;
        }
        m_EventDataStream.Write(payloads, 0, size);
        m_Events.PushAll(events);
        if (overflows) {
            throw Error(PipelineMemoryStream::k_OverflowMessage);
        }
    }

    std::optional<SNetInfo> TryTake() {
        if (m_NextTaken == m_Taken.size()) {
            m_Events.PopAll(m_Taken);
            m_NextTaken = 0;
        }
        return m_IsDropped || m_Taken.empty() ? std::nullopt : std::optional(m_Taken[m_NextTaken++]);
    }

    /// The payload of the `Data` event that was just taken, at the front of an array that is always the same.
    std::span<uint8_t> TakePayload(int32_t size) {
        m_EventDataStream.Read(m_EventDataReadBuffer, 0, size);
        return m_EventDataReadBuffer;
    }

    /// Nothing can be taken from now on.
    void Drop() { m_IsDropped = true; }

private:
    using Type = TcpConnection::NetInfoType;

    static constexpr int32_t k_DataCapacity = 10 * TcpConnection::BUFFER_SIZE;
    static constexpr size_t k_UsualBacklog = 2048;

    ConcurrentQueue<SNetInfo> m_Events;
    PipelineMemoryStream m_EventDataStream{k_DataCapacity};
    /// What the main thread has taken under one lock, and hands out one by one.
    std::vector<SNetInfo> m_Taken;
    size_t m_NextTaken = 0;
    Bytes m_EventDataReadBuffer = Bytes(TcpConnection::BUFFER_SIZE);
    bool m_IsDropped = false;
};

} // namespace orrin
