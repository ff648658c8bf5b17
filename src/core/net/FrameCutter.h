#pragma once

#include "core/net/TcpConnection.h"
#include "engine/base/files/ByteStream.h"

namespace orrin {

/// Cuts the server's stream into frames. It answers all that one receive has completed as a run, which crosses to the
/// main thread in one copy: doing that frame by frame costs several times as much.
class FrameCutter {
public:
    /// `Data` events, and their payloads end to end.
    struct Run {
        std::span<const TcpConnection::SNetInfo> events;
        std::span<const uint8_t> payloads;
        /// A length of 0 follows them, so the stream cannot go on.
        bool endsAtZeroLength = false;
    };

    FrameCutter();

    /// Where the next bytes are to be received.
    std::span<uint8_t> room() { return std::span(m_Received).subspan(m_KeptCount, TcpConnection::BUFFER_SIZE); }

    /// `count` bytes have come into `room`. The answer lasts until the next call.
    Run Cut(size_t count);

private:
    /// Begins with the `m_KeptCount` bytes of a frame that is not whole yet.
    Bytes m_Received;
    size_t m_KeptCount = 0;
    Bytes m_Payloads;
    std::vector<TcpConnection::SNetInfo> m_Events;
};

} // namespace orrin
