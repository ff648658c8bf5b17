#include "core/net/FrameCutter.h"

#include <climits>
#include <cstring>

namespace orrin {
namespace {

constexpr size_t k_PrefixSize = sizeof(uint16_t);
/// The largest frame but for its last byte, and then a whole receive.
constexpr size_t k_Capacity = k_PrefixSize + (UINT16_MAX - 1) + TcpConnection::BUFFER_SIZE;
constexpr size_t k_UsualFrameCount = 1024;

} // namespace

FrameCutter::FrameCutter() : m_Received(k_Capacity), m_Payloads(k_Capacity) {
    m_Events.reserve(k_UsualFrameCount);
}

FrameCutter::Run FrameCutter::Cut(size_t count) {
    std::span<const uint8_t> rest(m_Received.data(), m_KeptCount + count);
    uint8_t* payloadsEnd = m_Payloads.data();
    bool isLengthZero = false;
    m_Events.clear();
    while (rest.size() > k_PrefixSize) {
        const int32_t length = rest[0] << CHAR_BIT | rest[1];
        isLengthZero = length == 0;
        if (isLengthZero || rest.size() < k_PrefixSize + length) {
            break;
        }
        payloadsEnd = std::copy_n(rest.data() + k_PrefixSize, length, payloadsEnd);
        m_Events.push_back({TcpConnection::NetInfoType::Data, length});
        rest = rest.subspan(k_PrefixSize + length);
    }
    m_KeptCount = isLengthZero ? 0 : rest.size();
    std::memmove(m_Received.data(), rest.data(), m_KeptCount);
    return {m_Events, {m_Payloads.data(), payloadsEnd}, isLengthZero};
}

} // namespace orrin
