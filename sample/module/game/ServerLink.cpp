/*
 * Turns messages into length-prefixed frames for the game server, and turns what arrives into
 * onAnswer signals. Open must come before Send and Update, which both use the connection
 * unchecked.
 */
#include "game/ServerLink.h"

#include "core/net/PipelineStreamReader.h"
#include "core/net/PipelineStreamWriter.h"
#include "platform/SDKManager.h"

namespace orrin::sample {

void ServerLink::Open() {
    const std::string address = SDKManager::Instance().CurSDKWrapper()->GetServerList().at(0);
    // The last colon splits host from port: "localhost:7000" gives "localhost" and 7000.
    const size_t colon = address.rfind(':');
    m_Connection = std::make_unique<TcpConnection>(shared_from_this());
    m_Connection->Connect(address.substr(0, colon), std::stoi(address.substr(colon + 1)));
}

void ServerLink::Send(Message message, std::string_view text) const {
    PipelineStreamWriter frame;
    // The length leaves itself out. With a two-byte Message, "hello" counts 2 + 2 + 5 = 9.
    frame.WriteUShort(static_cast<uint16_t>(sizeof(message) + sizeof(uint16_t) + text.size()));
    frame.WriteUShort(static_cast<uint16_t>(message));
    frame.WriteU16String(text);
    m_Connection->Send(frame.mBuffer(), static_cast<uint16_t>(frame.mSize()));
}

void ServerLink::OnConnected() {
    Send(Message::Hello, SDKManager::Instance().GetSDKUserId().value_or(""));
}

void ServerLink::OnRecv(std::span<uint8_t> data, int32_t count) {
    PipelineStreamReader reader;
    reader.Init(data.first(count));
    uint16_t message = 0;
    std::optional<std::string> text;
    // Reading starts at the message number, not at a length. A missing text goes out as an empty
    // one.
    reader.ReadUShort(message);
    reader.ReadU16String(text);
    onAnswer.Emit(static_cast<Message>(message), text.value_or(""));
}

} // namespace orrin::sample
