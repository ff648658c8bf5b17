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
        m_Batch.reserve(k_UsualBacklog);
    }

    void PushEventError(NetError error) { m_Events.Push({Type::Error, 0, error}); }
    void PushEventConnected() { m_Events.Push({Type::Connected}); }

    /// The event waits for `Publish`. Throws when the ring has no room for the payload.
    void PushEventData(std::span<const uint8_t> data, int32_t offset, int32_t size) {
        m_EventDataStream.Write(data, offset, size);
        m_Batch.push_back({Type::Data, size});
    }

    /// Handing the frames of one receive over together keeps the two threads from fighting over the lock.
    void Publish() {
        m_Events.PushAll(m_Batch);
        m_Batch.clear();
    }

    std::optional<SNetInfo> TryTake() { return m_IsDropped ? std::nullopt : m_Events.TryPop(); }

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
    std::vector<SNetInfo> m_Batch;
    PipelineMemoryStream m_EventDataStream{k_DataCapacity};
    Bytes m_EventDataReadBuffer = Bytes(TcpConnection::BUFFER_SIZE);
    bool m_IsDropped = false;
};

} // namespace orrin
