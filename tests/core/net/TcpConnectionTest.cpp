/*
 * Runs a TcpConnection against a real loopback listener and records what its handler is told.
 * Receiving goes on in the background, and the results are handed over on the test's thread by
 * Dispath, which Events calls until enough has come. Establish returns the peer's end of a new
 * connection, through which a test feeds raw bytes or breaks the link. Payloads arrive behind a
 * two-byte length, and a failure reaches the handler as a NetError naming the step that failed.
 */
#include "core/net/TcpConnection.h"

#include "engine/base/Names.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/ByteStream.h"
#include "engine/base/threads/BlockingPool.h"
#include "engine/base/threads/ManualResetEvent.h"
#include "engine/base/time/Clock.h"
#include "loopback/TcpListener.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using namespace testing;
using namespace std::string_literals;
using Ending = loopback::TcpListener::Ending;

/// Notes each payload as it is, and the other events in angle brackets.
struct Recorder : INetHandler {
    void OnConnected() override { Note("<Connected>"); }
    void OnRecv(std::span<uint8_t> data, int32_t count) override { Note(std::string(AsText(data.first(count)))); }
    void OnError(NetError error) override { Note("<" + EnumName(error) + ">"); }

    void Note(std::string event) {
        events.push_back(std::move(event));
        // The callback runs from a copy, so it may replace or clear `then` meanwhile. The event is
        // already in the list, which lets the callback look at events.back().
        if (const auto callback = then) {
            callback();
        }
    }

    std::vector<std::string> events;
    std::function<void()> then;
};

// The length goes high byte first: "ABC" becomes 0, 3, A, B, C. Two bytes count up to 65535, so a
// payload must not be longer.
std::string Frame(const std::string& payload) {
    return std::string{static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())} + payload;
}

class Tcp : public EngineTest {
protected:
    /// The next `count` events, and any that come with them.
    std::vector<std::string> Events(size_t count = 1) {
        EXPECT_TRUE(RunUntil([&] {
            connection->Dispath();
            return recorder->events.size() >= count;
        }));
        return std::exchange(recorder->events, {});
    }

    bool Connect() { return connection->Connect("127.0.0.1", listener.port()); }

    std::unique_ptr<Socket> Establish(Ending ending = Ending::Close) {
        EXPECT_TRUE(Connect());
        EXPECT_THAT(Events(), ElementsAre("<Connected>"));
        // The system completes a connection before it is accepted, so waiting for <Connected>
        // first does not block.
        return listener.Accept(ending);
    }

    /// Without `Dispath`.
    [[nodiscard]] bool WaitForWarning(const std::string& text) {
        return RunUntil([&] { return Value(console.TakeWarnings(), Contains(HasSubstr(text))); });
    }

    static std::string Receive(const Socket& peer, size_t size) {
        Bytes bytes(size);
        size_t received = 0;
        // A count of 0 means that the other side has closed, so a result shorter than size, down
        // to an empty one, tells the test that the connection ended.
        for (size_t count = 1; count > 0 && received < size; received += count) {
            count = peer.Receive(std::span(bytes).subspan(received));
        }
        return std::string(AsText(bytes).substr(0, received));
    }

    loopback::TcpListener listener;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::unique_ptr<TcpConnection> connection = std::make_unique<TcpConnection>(recorder);
};

TEST_F(Tcp, FramesAreCutWhereverTheStreamIsSplit) {
    const auto peer = Establish();
    const std::string stream = Frame("ABC") + Frame("D");
    for (size_t split = 0; split <= stream.size(); ++split) {
        // The marker's arrival shows that the first piece has been taken before the second is sent.
        peer->Send(AsBytes(Frame("marker") + stream.substr(0, split)));
        std::vector<std::string> events = Events();
        peer->Send(AsBytes(stream.substr(split)));
        // Frames completed by the first piece may have come along with the marker, so only the
        // rest is awaited. With none left, Events(0) still calls Dispath once.
        std::ranges::copy(Events(3 - events.size()), std::back_inserter(events));
        EXPECT_THAT(events, ElementsAre("marker", "ABC", "D")) << split;
    }
}

TEST_F(Tcp, ManySmallFramesAndTheLargestArriveInOrderAroundTheRings) {
    const auto peer = Establish();
    std::vector<std::string> payloads{std::string(65535, 'x')};
    std::string stream = Frame(payloads[0]);
    for (int i = 0; i < 1000; ++i) {
        stream += Frame(payloads.emplace_back(std::to_string(i)));
    }
    // A round brings 65535 + 2890 = 68425 payload bytes. Ten rounds make 684250, more than the
    // 655360 that can wait for Dispath, so the payloads have to wrap around.
    for (int round = 0; round < 12; ++round) {
        peer->Send(AsBytes(stream));
        ASSERT_EQ(Events(payloads.size()), payloads);
    }
}

TEST_F(Tcp, SendsGoOutUnchangedAndInOrder) {
    connection->Send(AsBytes("early"), 5);
    const auto peer = Establish();
    const std::string large(65535, 'x');
    // The count decides, not the span, so the dash stays behind. No length is put in front: a
    // caller has to frame its own data. The bytes sent before the connection existed are dropped.
    connection->Send(AsBytes("ab-"), 2);
    connection->Send(AsBytes(large), 65535);
    connection->Send(AsBytes("c"), 1);
    EXPECT_EQ(Receive(*peer, 65538), "ab" + large + "c");
}

TEST_F(Tcp, ZeroLengthFrameEndsTheConnection) {
    const auto peer = Establish();
    peer->Send(AsBytes(Frame("a") + "\0\0b"s));
    EXPECT_THAT(Events(2), ElementsAre("a", "<Recv>"));
    EXPECT_THAT(console.TakeWarnings(), Contains(HasSubstr("PackageLen<=0")));
    EXPECT_EQ(Receive(*peer, 1), "");
}

TEST_F(Tcp, PayloadsThatNobodyTakesEndTheConnection) {
    const auto peer = Establish();
    for (int i = 0; i < 10; ++i) {
        peer->Send(AsBytes(Frame(std::string(65535, 'x'))));
    }
    // There is room for ten bytes more.
    peer->Send(AsBytes(Frame("fits") + Frame("as too") + Frame("!") + Frame("?")));
    // Waiting without `Dispath` leaves the payloads untaken. Ten of 65535 bytes plus 4 and 6 fill
    // the 655360 bytes, so "!" is the first that does not fit. What was stored is still delivered
    // ahead of the error: 10 + 2 + 1 = 13 events.
    ASSERT_TRUE(WaitForWarning("RecvThread caught a exception, message:Data Size Out Of Buffer Size!"));
    const std::vector<std::string> events = Events(13);
    EXPECT_THAT(std::span(events).last(3), ElementsAre("fits", "as too", "<Recv>"));
}

TEST_F(Tcp, APeerThatNeverReadsOrResetsGivesAnErrorAndNoSignal) {
    const Bytes data(65535);
    for (const bool resets : {false, true}) {
        auto peer = Establish(Ending::Reset);
        if (resets) {
            peer.reset();
        }
        // A peer that does not read lets the buffers fill until a send fails. After a reset,
        // sending or receiving may fail first, hence both names. Writing to a broken socket raises
        // SIGPIPE by default, which would end the test program.
        ASSERT_TRUE(RunUntil([&] {
            connection->Send(data, 65535);
            return Value(console.TakeWarnings(), Contains(HasSubstr("OneTcpConnection::Send")));
        }));
        std::vector<std::string> events = Events();
        EXPECT_THAT(events, Each(AnyOf("<Send>", resets ? "<Recv>" : "<Send>")));
        EXPECT_FALSE(connection->mIsConnected());
    }
}

TEST_F(Tcp, ASendThatCannotBeAppendedEndsTheConnection) {
    auto peer = Establish();
    connection->Send(AsBytes("short"), 6);
    EXPECT_THAT(Events(), ElementsAre("<Send>"));
    EXPECT_EQ(Receive(*peer, 1), "");

    peer = Establish();
    // Resetting the buffers under a live connection brings the same error as the bad count of 6
    // above, though nothing is sent here.
    connection->ResetBuffer();
    EXPECT_THAT(Events(), ElementsAre("<Send>"));
}

TEST_F(Tcp, TheHandlerMayReconnectInsideOnError) {
    auto peer = Establish(Ending::Reset);
    recorder->then = [&] {
        if (recorder->events.back() == "<Recv>") {
            EXPECT_FALSE(connection->mIsConnected());
            Connect();
        }
    };
    // A leftover 0, 5, a, b would join the next 0, 5, w, h, o, l, e into the false payload a, b,
    // 0, 5, w. The peers end by closing and by reset in turn, and both must be reported as <Recv>.
    for (int round = 0; round < 20; ++round) {
        // Half a frame, which must not become the start of the next connection's.
        peer->Send(AsBytes(Frame("whole") + "\0\5ab"s));
        ASSERT_THAT(Events(), ElementsAre("whole"));
        peer.reset();
        ASSERT_THAT(Events(2), ElementsAre("<Recv>", "<Connected>"));
        peer = listener.Accept(round % 2 == 0 ? Ending::Close : Ending::Reset);
    }
}

TEST_F(Tcp, ReleaseOrDestructionInMidTrafficEndsTheCallbacks) {
    for (const bool destroys : {false, true}) {
        connection = std::make_unique<TcpConnection>(recorder);
        // Establish runs Dispath, so the previous pass's callback would already act on
        // <Connected>, before any traffic; it is cleared first.
        recorder->then = nullptr;
        auto flood = BlockingPool::Run([peer = Establish()] {
            for (;;) {
                peer->Send(AsBytes(Frame("a") + Frame("a")));
            }
        });
        recorder->then = [&] {
            connection->Send(AsBytes("b"), 1);
            // Dispath is still running when its own object is released or destroyed, and must
            // return without handing over the second a. The flooding thread fails once the socket
            // is closed, and a use count of 1 shows that the connection has let go of the handler.
            destroys ? connection.reset() : connection->Release();
        };
        EXPECT_THAT(Events(), ElementsAre("a"));
        EXPECT_THROW(flood.get(), SocketError);
        EXPECT_EQ(recorder.use_count(), 1);
        EXPECT_TRUE(destroys || !Connect());
    }
}

TEST_F(Tcp, DispathStopsAfterATenthOfASecond) {
    const auto peer = Establish();
    peer->Send(AsBytes(Frame("a") + Frame("b") + Frame("c") + "\0\0d"s));
    ASSERT_TRUE(WaitForWarning("PackageLen<=0"));
    Clock::SetRealtime(100);
    // At 0.06 per event the clock stands at 100.06 after a and 100.12 after b, past the limit of
    // 0.1, so c has to wait for the next call.
    recorder->then = [] { Clock::SetRealtime(Clock::realtime() + 0.06); };
    connection->Dispath();
    EXPECT_THAT(std::exchange(recorder->events, {}), ElementsAre("a", "b"));

    // The same on the running clock, which `Dispath` reads by a cheaper way.
    Clock::SetRealtime(std::nullopt);
    recorder->then = [] {
        for (const double end = Clock::realtime() + 0.1; Clock::realtime() < end;) {
        }
    };
    connection->Dispath();
    EXPECT_THAT(recorder->events, ElementsAre("c"));
}

TEST_F(Tcp, WithoutANetworkOnlyANewAttemptIsRefused) {
    const auto peer = Establish();
    Application::device().reachability = Reachability::NotReachable;
    // The connection is already up, so this call is ignored with a warning and still returns true.
    // The missing network counts only for a new attempt.
    EXPECT_TRUE(Connect());
    EXPECT_THAT(console.TakeWarnings(), ElementsAre(HasSubstr("OneTcpConnection::Connect igone ....")));
    EXPECT_TRUE(connection->mIsConnected());
    connection->DisConnect();
    EXPECT_FALSE(Connect());
}

TEST_F(Tcp, EveryFailureToConnectReachesTheHandler) {
    listener.Shutdown();
    // A refused connection, a failed lookup and an empty lookup each end in <Connect>; only the
    // logged text tells them apart.
    Connect();
    EXPECT_THAT(Events(), ElementsAre("<Connect>"));
    EXPECT_THAT(console.TakeWarnings(), Contains(HasSubstr("OnEndConnect caught a exception, message:")));

    HostNames::SetResolver([](const std::string&) -> std::vector<IpAddress> { throw SocketError("no such host"); });
    Connect();
    EXPECT_THAT(Events(), ElementsAre("<Connect>"));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("GetHostAddressesAsync caught exception")));

    HostNames::SetResolver([](const std::string&) { return std::vector<IpAddress>(); });
    Connect();
    EXPECT_THAT(Events(), ElementsAre("<Connect>"));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("OneTcpConnection::Connect caught exception")));
}

TEST_F(Tcp, OneFamilyIsTriedInOrderAndAMixtureOnlyAtItsFirstIPv4) {
    const IpAddress good{"127.0.0.1"};
    const IpAddress refusing{"127.0.0.2"};
    const IpAddress other{"::1", AddressFamily::IPv6};
    // Two IPv4 addresses are tried one after the other. With IPv6 in the list only the first IPv4
    // one counts, so the third row fails at refusing and never gets to good.
    const std::pair<std::vector<IpAddress>, const char*> cases[] = {
        {{refusing, good}, "<Connected>"}, {{other, good}, "<Connected>"}, {{other, refusing, good}, "<Connect>"}};
    for (const auto& row : cases) {
        HostNames::SetResolver([addresses = row.first](const std::string&) { return addresses; });
        Connect();
        EXPECT_THAT(Events(), ElementsAre(row.second));
        connection->DisConnect();
    }
}

TEST_F(Tcp, AnAbandonedAttemptLeavesTheNextOneAlone) {
    const auto answer = std::make_shared<ManualResetEvent>();
    const auto asked = std::make_shared<ManualResetEvent>();
    HostNames::SetResolver([answer, asked](const std::string&) {
        asked->Set();
        answer->Wait();
        return std::vector<IpAddress>{{"127.0.0.1"}};
    });
    Connect();
    asked->Wait();
    connection->DisConnect();
    HostNames::SetResolver({});
    const auto peer = Establish();
    answer->Set();
    // The resolver holds copies of both pointers. Once the test is the last owner of answer, the
    // old attempt has let go of it, and any late effect on the new connection would show in the
    // events below.
    ASSERT_TRUE(RunUntil([&] { return answer.use_count() == 1; }));
    peer->Send(AsBytes(Frame("a")));
    EXPECT_THAT(Events(), ElementsAre("a"));
}

} // namespace
} // namespace orrin::test
