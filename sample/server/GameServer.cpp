/*
 * Accepts connections and serves each on a thread of its own, answering one message at a time. A
 * request is a frame length, a message number, a text length and the text; the answer has the same
 * fields. A socket error or the end of input ends the conversation, and the client is dropped when
 * the next one connects or the server stops.
 */
#include "server/GameServer.h"

#include <atomic>
#include <list>

#include "Protocol.h"
#include "engine/base/files/ByteStream.h"

namespace orrin::sample {
namespace {

// Only Hello gets a greeting; the text of other messages is echoed.
std::string Answer(Message message, const std::string& text) {
    return message == Message::Hello ? "The game server welcomes you, player " + text + "." : text;
}

/// One connection, served until either side ends it.
class Client : NonCopyable {
public:
    explicit Client(std::unique_ptr<Socket> socket) : m_Socket(std::move(socket)) {}
    // Wakes the thread if it waits in Receive, so that joining it can't hang.
    ~Client() { m_Socket->Shutdown(); }

    bool hasLeft() const { return m_HasLeft; }

private:
    void Serve() {
        try {
            for (;;) {
                ReceiveNumber(); // The frame's length, which the text's own length implies.
                const auto message = static_cast<Message>(ReceiveNumber());
                Send(message, Answer(message, Receive(ReceiveNumber())));
            }
        } catch (const SocketError&) {
            m_Socket->Shutdown();
            m_HasLeft = true;
        }
    }

    std::string Receive(size_t count) const {
        Bytes bytes(count);
        for (size_t filled = 0; filled < count;) {
            // A socket may deliver fewer bytes than asked for, so this goes on until the count is
            // full. Zero bytes mean that the other side has closed.
            const size_t received = m_Socket->Receive(std::span(bytes).subspan(filled));
            if (received == 0) {
                throw SocketError("The client has left.");
            }
            filled += received;
        }
        return {bytes.begin(), bytes.end()};
    }

    uint16_t ReceiveNumber() const {
        const std::string bytes = Receive(2);
        // The low byte comes first: 0x2C, 0x01 gives 300. The casts keep bytes above 127 from
        // turning negative.
        return static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8;
    }

    void Send(Message message, std::string_view text) const {
        Bytes frame;
        // The frame's length counts the two numbers after it, two bytes each, and the text: "Hi"
        // gives 6.
        for (const size_t number : {text.size() + 4, static_cast<size_t>(message), text.size()}) {
            frame.push_back(static_cast<uint8_t>(number >> 8));
            frame.push_back(static_cast<uint8_t>(number));
        }
        frame.insert(frame.end(), text.begin(), text.end());
        m_Socket->Send(frame);
    }

    std::unique_ptr<Socket> m_Socket;
    std::atomic<bool> m_HasLeft = false;
    // Declared last, so the socket and the flag exist before the thread starts and outlast its
    // join.
    std::jthread m_Thread{[this] { Serve(); }};
};

} // namespace

void GameServer::AcceptClients() const {
    std::list<Client> clients;
    // Accept returns null once the listener is shut down; leaving the function then ends and joins
    // the remaining clients.
    while (std::unique_ptr<Socket> socket = m_Listener.Accept()) {
        clients.remove_if([](const Client& client) { return client.hasLeft(); });
        // Built in place in a list, as the thread holds the client's address, which must not
        // change.
        clients.emplace_back(std::move(socket));
    }
}

} // namespace orrin::sample
