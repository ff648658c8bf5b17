/*
 * Carries one connection from host lookup to its last received byte. A pool job looks up the host,
 * connects and starts two threads: one drains the send ring into the socket, the other cuts what
 * arrives into frames for the shared event queue. `Close` can step in at any stage, so each stage
 * checks the state again, under the mutex where a socket is made or an event is pushed. A failure
 * becomes an `Error` event and leaves the state alone; the owner closes the attempt when it takes
 * that event.
 */
#include "core/net/TcpAttempt.h"

#include <fmt/format.h>

#include "core/logging/LOG.h"
#include "engine/base/Names.h"
#include "engine/base/threads/BlockingPool.h"
#include "engine/base/threads/Thread.h"

namespace orrin {
namespace {

constexpr int32_t k_SendCapacity = 20 * TcpConnection::BUFFER_SIZE;
// An idle send thread looks at the ring only this often, so a message can wait about 10 ms before
// it leaves.
constexpr std::chrono::milliseconds k_SendPollInterval{10};

/// All of them when they are of one family, else the first IPv4 address alone. Throws for none.
std::span<const IpAddress> ChooseAddresses(std::span<const IpAddress> addresses) {
    const AddressFamily firstFamily = At(addresses, 0).family;
    // For IPv6, IPv4, IPv4 the first family counts 1 of 3, so the second entry alone is returned.
    // The result borrows from the caller's list.
    if (std::ranges::count(addresses, firstFamily, &IpAddress::family) == std::ssize(addresses)) {
        return addresses;
    }
    return {std::ranges::find(addresses, AddressFamily::IPv4, &IpAddress::family), 1};
}

std::string Caught(std::string_view function, const std::exception& exception) {
    return fmt::format("OneTcpConnection::{} caught a exception, message:{}", function, exception.what());
}

} // namespace

void TcpAttempt::Start(std::string ip, int32_t port) {
    BlockingPool::Post([self = shared_from_this(), ip = std::move(ip), port] { self->LookUpAndConnect(ip, port); });
}

void TcpAttempt::Close() {
    const std::scoped_lock lock(m_Mutex);
    // Set before the shutdown, so a thread whose blocked call ends because of it finds `Close` and
    // reports nothing.
    m_nState = NetState::Close;
    if (m_Socket) {
        m_Socket->Shutdown();
    }
}

void TcpAttempt::Send(std::span<const uint8_t> data, uint16_t length) {
    try {
        sendStream().Write(data, 0, length);
    } catch (const std::exception& exception) {
        Fail(Caught("Send", exception), NetError::Send);
    }
}

void TcpAttempt::LookUpAndConnect(const std::string& ip, int32_t port) {
    // Names the stage under way, so that the one handler below logs the right text.
    const char* failure = "GetHostAddressesAsync caught exception";
    try {
        const std::vector<IpAddress> addresses = HostNames::Lookup(ip);
        failure = "OneTcpConnection::Connect caught exception";
        if (m_nState == NetState::Connecting) {
            ConnectTo(addresses, port);
        }
    } catch (const std::exception& exception) {
        if (m_nState != NetState::Close) {
            LOG::EXCEPTION(exception, failure);
            PushEventError(NetError::Connect);
        }
    }
}

void TcpAttempt::ConnectTo(std::span<const IpAddress> addresses, int32_t port) {
    for (const IpAddress& address : addresses) {
        LOG::INFO(fmt::format("Address:{}, AddressFamily:{}", address.text, EnumeratorName(address.family)));
    }
    const std::span<const IpAddress> chosen = ChooseAddresses(addresses);
    if (!OpenSocket(chosen.front().family)) {
        return;
    }
    // Connecting blocks, so it runs without the mutex; `Close` can then shut the socket down
    // meanwhile. Errors other than `SocketError` go on to `LookUpAndConnect`.
    try {
        m_Socket->Connect(chosen, port);
    } catch (const SocketError& error) {
        Fail(Caught("OnEndConnect", error), NetError::Connect);
        return;
    }
    OnEndConnect();
}

bool TcpAttempt::OpenSocket(AddressFamily family) {
    // Under the lock, either `Close` came first and no socket is made, or it will find this socket
    // and shut it down.
    const std::scoped_lock lock(m_Mutex);
    if (m_nState == NetState::Connecting) {
        m_Socket.emplace(family);
    }
    return m_Socket.has_value();
}

void TcpAttempt::OnEndConnect() {
    // Comes before the state change, because `TcpConnection::Send` lets data through as soon as it
    // sees `Connected`.
    m_SendStream.emplace(k_SendCapacity);
    {
        const std::scoped_lock lock(m_Mutex);
        if (m_nState != NetState::Connecting) {
            return;
        }
        m_nState = NetState::Connected;
        // Pushed before the receive thread exists, so the handler hears of the connection before
        // any of its frames.
        m_Events->PushEventConnected();
    }
    StartThread("TcpSend", &TcpAttempt::SendThread, "SendThread", NetError::Send);
    StartThread("TcpRecv", &TcpAttempt::RecvThread, "RecvThread", NetError::Recv);
}

void TcpAttempt::StartThread(const std::string& name, void (TcpAttempt::*body)(), std::string_view failure,
                             NetError error) {
    // The thread is never joined; the captured `self` keeps the attempt alive until the body ends.
    // `failure` is held as a view, so pass a literal.
    Thread(name, [self = shared_from_this(), body, failure, error] {
        try {
            std::invoke(body, *self);
        } catch (const std::exception& exception) {
            self->Fail(Caught(failure, exception), error);
        }
    }).Detach();
}

void TcpAttempt::SendThread() {
    Bytes chunk(TcpConnection::BUFFER_SIZE);
    while (m_nState == NetState::Connected) {
        m_Socket->WaitUntilWritable();
        const size_t taken = sendStream().Read(chunk, 0, TcpConnection::BUFFER_SIZE);
        if (taken == 0) {
            Thread::Sleep(k_SendPollInterval);
        } else if (const size_t sent = m_Socket->Send({chunk.data(), taken}); sent != taken) {
            // The bytes taken have already left the ring, so the rest of a short send cannot be
            // fetched again and the stream would have a gap.
            Fail(fmt::format("OneTcpConnection::SendThread error, bufferLen: {} != {}", taken, sent), NetError::Send);
            return;
        }
    }
}

PipelineMemoryStream& TcpAttempt::sendStream() {
    // The flag is tested rather than the ring destroyed, since the main thread may drop it while
    // the send thread is reading. The exception ends that thread with a `Send` error.
    if (!m_HasSendStream) {
        throw NullReferenceError("There is no send buffer.");
    }
    return Deref(m_SendStream);
}

void TcpAttempt::RecvThread() {
    FrameCutter cutter;
    while (m_nState == NetState::Connected) {
        const size_t count = m_Socket->Receive(cutter.room());
        // Zero bytes mean the end of the stream. After `Close` the push below does nothing.
        if (count == 0) {
            PushEventError(NetError::Recv);
            return;
        }
        OnReceiveData(cutter.Cut(count));
    }
}

void TcpAttempt::OnReceiveData(const FrameCutter::Run& run) {
    const std::scoped_lock lock(m_Mutex);
    if (m_nState != NetState::Connected) {
        return;
    }
    // Frames completed ahead of a zero length are still queued. Either exception releases the
    // mutex on its way to `Fail`, which takes it again.
    m_Events->PushEventData(run.events, run.payloads);
    if (run.endsAtZeroLength) {
        throw FormatError("TcpConnection::OnReceiveData catch exception, PackageLen<=0");
    }
}

void TcpAttempt::PushEventError(NetError error) {
    // The lock also keeps the pushes of the two threads apart, as the queue takes one pusher at a
    // time.
    const std::scoped_lock lock(m_Mutex);
    if (m_nState != NetState::Close) {
        m_Events->PushEventError(error);
    }
}

void TcpAttempt::Fail(std::string_view warning, NetError error) {
    // This unlocked check only spares the log entry; `PushEventError` decides again under the
    // lock.
    if (m_nState != NetState::Close) {
        LOG::WARN(warning);
        PushEventError(error);
    }
}

} // namespace orrin
