/*
 * Tests the web client against an HTTP server on loopback that can serve text and folders,
 * redirect, and break its answers on purpose. WebRequest works in the background: tests either
 * block in Wait or run frames until its callback has come, and failures are kept in the request as
 * a result. HttpStream and the Http functions block the calling thread and throw HttpError
 * instead. A fault is added before the request that is meant to meet it.
 */
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/threads/BlockingPool.h"
#include "engine/io/WebRequest.h"
#include "loopback/HttpServer.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using loopback::Fault;
using loopback::HttpServer;

class Web : public EngineTest {
protected:
    // The body is ten bytes long, so a fault at offset 4 strikes after "0123".
    Web() { server.Serve("/digits", "0123456789"); }

    void Redirect(const std::string& path, const std::string& target) {
        // The target is captured by value because the handler runs long after this call has
        // returned.
        server.Handle(path, [target](const HttpServer::Request&) {
            return HttpServer::Answer{.status = 302, .body = "moved", .headers = {{"Location", target}}};
        });
    }

    HttpServer server;
};

// Waits without running frames, so the request is finished on return. A failure does not throw
// here; it is read from the request's result or error.
std::unique_ptr<WebRequest> Fetch(const std::string& address, std::chrono::milliseconds timeout = {}) {
    auto request = WebRequest::Get(address, timeout);
    request->Wait();
    return request;
}

// Matches a callable that throws HttpError with this result.
auto FailsWith(HttpResult result) {
    return Throws<HttpError>(Field(&HttpError::result, result));
}

TEST_F(Web, ARequestCompletesInAFrameAndItsCallbackMayDestroyIt) {
    const std::string path = Paths::Join(Application::folders().packaged, "a b.txt");
    Files::WriteText(path, "0123456789");
    server.ServeFolder("/package", Application::folders().packaged);
    Redirect("/old", "/digits");
    // A redirected address, one with an unescaped space, a bare path and a file address all have
    // to give the same text.
    for (const std::string& address : {server.Url("/old"), server.Url("/package/a b.txt"), path, "file://" + path}) {
        std::string text;
        auto request = WebRequest::Get(address);
        // Even a local file is not finished at once, which leaves time to set the callback.
        EXPECT_FALSE(request->isDone());
        request->SetOnCompleted([&](WebRequest& done) {
            // The text is copied first, because the reset below destroys the request that "done"
            // refers to.
            text = done.text();
            request.reset();
        });
        ASSERT_TRUE(RunUntil([&] { return !request; }));
        EXPECT_EQ(text, "0123456789") << address;
    }
}

TEST_F(Web, PostSendsAnEncodedForm) {
    const auto request = WebRequest::Post(server.Url("/digits"), "a=b c&é");
    request->Wait();
    EXPECT_EQ(request->status(), 200);
    const HttpServer::Request received = server.requests().at(0);
    // The whole text is encoded as one value, so "=" and "&" lose their meaning in a form: they
    // become %3D and %26, the space %20, and the two UTF-8 bytes of "é" %C3%A9.
    EXPECT_EQ(received.body, "a%3Db%20c%26%C3%A9");
    EXPECT_THAT(received.headers, Contains(Pair("content-type", "application/x-www-form-urlencoded")));
}

TEST_F(Web, FailuresAreToldApart) {
    EXPECT_EQ(Fetch(server.Url("/missing"))->result(), HttpResult::StatusError);
    EXPECT_EQ(Fetch(server.Url("/missing"))->status(), 404);
    EXPECT_THAT(Fetch("/no/such/file")->error(), HasSubstr("/no/such/file"));

    server.AddFault("/digits", {.kind = Fault::Kind::Cut, .offset = 4});
    // Four of ten bytes arrived. A short body must count as a failure and not as a complete
    // answer.
    EXPECT_EQ(Fetch(server.Url("/digits"))->result(), HttpResult::ConnectionError);
    server.AddFault("/digits", {.kind = Fault::Kind::Stall, .offset = 4});
    EXPECT_EQ(Fetch(server.Url("/digits"), 50ms)->result(), HttpResult::TimedOut);

    // WebRequest opens file addresses that it is given directly, but a server must not be able to
    // lead it to one.
    Redirect("/secret", "file:///etc/passwd");
    EXPECT_EQ(Fetch(server.Url("/secret"))->result(), HttpResult::ConnectionError);
}

TEST_F(Web, AnAbortedRequestCallsBackAndADestroyedOneDoesNot) {
    // Two requests go to this path and both have to hang, hence the two times.
    server.AddFault("/digits", {.kind = Fault::Kind::Stall, .times = 2});
    std::vector<HttpResult> results;
    auto aborted = WebRequest::Get(server.Url("/digits"));
    auto destroyed = WebRequest::Get(server.Url("/digits"));
    for (WebRequest* request : {aborted.get(), destroyed.get()}) {
        request->SetOnCompleted([&](WebRequest& done) { results.push_back(done.result()); });
    }
    // Both requests must have reached the server, so that the abort and the destruction meet them
    // under way.
    ASSERT_TRUE(RunUntil([&] { return server.requests().size() == 2; }));
    aborted->Abort();
    destroyed.reset();
    // Gives a callback from the destroyed request the chance to arrive, which would add a second
    // result.
    RunFrames(2);
    EXPECT_THAT(results, ElementsAre(HttpResult::Aborted));
}

TEST_F(Web, OnlyATrustedCertificateForTheHostIsAccepted) {
    HttpServer secure({.tls = true});
    secure.Serve("/a", "secret");
    EXPECT_THAT(Fetch(secure.Url("/a"))->error(), HasSubstr("certificate"));
    // The same server is accepted from here on, which shows that trust was the one thing lacking
    // above.
    secure.TrustInThisProcess();
    EXPECT_EQ(Fetch(secure.Url("/a"))->text(), "secret");

    // This certificate is trusted but names another host, so the name check alone has to refuse
    // it.
    HttpServer impostor({.tls = true, .certifiedNames = "DNS:other.example"});
    impostor.TrustInThisProcess();
    EXPECT_THAT([&] { Http::ContentLength(impostor.Url("/a")); }, FailsWith(HttpResult::ConnectionError));
    // The connection is given up during the handshake, before any request is sent.
    EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST_F(Web, RangesAndLengthsPassFourGigabytes) {
    // More than 2^32 = 4,294,967,296, so an offset or length cut to 32 bits would come out wrong.
    // The file is extended without writing, and its bytes read as zeros.
    constexpr int64_t size = 5'000'000'000;
    const std::string path = Paths::Join(Application::folders().packaged, "sparse");
    Files::WriteText(path, "");
    std::filesystem::resize_file(path, size);
    server.ServeFolder("", Application::folders().packaged);
    EXPECT_EQ(Http::ContentLength(server.Url("/sparse")), size);

    server.AddFault("/sparse", {.kind = Fault::Kind::Corrupt, .offset = size - 2});
    HttpStream tail({.url = server.Url("/sparse"), .offset = size - 3});
    EXPECT_EQ(tail.status(), 206);
    EXPECT_EQ(tail.rangeStart(), size - 3);
    // Reading starts at size - 3 and the damaged byte is at size - 2, so it is the middle one of
    // the last three.
    EXPECT_THAT(tail.ReadToEnd(), ElementsAre(0, 255, 0));
    // The last byte is at size - 1, so a range that starts at size has nothing to give and the
    // server answers 416.
    EXPECT_THAT([&] { HttpStream({.url = server.Url("/sparse"), .offset = size}); },
                Throws<HttpError>(Field(&HttpError::status, 416)));

    server.AddFault("/digits", {.kind = Fault::Kind::IgnoreRange});
    // A server may answer a range request with the whole body. The stream then reports a start of
    // 0, so a caller has to look at rangeStart before using the bytes.
    EXPECT_EQ(HttpStream({.url = server.Url("/digits"), .offset = 3}).rangeStart(), 0);
}

TEST_F(Web, AStreamHandsOutWhatCameBeforeACut) {
    server.AddFault("/digits", {.kind = Fault::Kind::Cut, .offset = 4});
    HttpStream stream({.url = server.Url("/digits")});
    Bytes buffer(10);
    // The four bytes that arrived are handed out first, and the error waits for the next read.
    EXPECT_EQ(stream.Read(buffer), 4u);
    EXPECT_THAT([&] { stream.Read(buffer); }, FailsWith(HttpResult::ConnectionError));
}

TEST_F(Web, AStreamTakesInAMegabyteAtMostAheadOfItsReader) {
    // A reader slower than loopback, which would otherwise find the whole socket window taken in at once.
    std::string body(16'000'000, '\0');
    for (size_t i = 0; i < body.size(); ++i) {
        // The pattern repeats after 251 bytes, which does not divide a power of two. A lost,
        // doubled or swapped block of 1 MiB would therefore not line up with its neighbours.
        body[i] = static_cast<char>(i * 7 % 251);
    }
    server.Serve("/large", body);
    HttpStream stream({.url = server.Url("/large")});
    // There is room for the whole body, so whatever limits a single read must come from the
    // stream.
    Bytes buffer(body.size());
    std::string received;
    while (const size_t count = stream.Read(buffer)) {
        ASSERT_LE(count, 1024u * 1024u);
        received.append(reinterpret_cast<const char*>(buffer.data()), count);
        Files::WriteBytes(Paths::Join(Application::folders().persistent, "piece"), std::span(buffer).first(count));
    }
    // A plain comparison keeps a failure from printing both 16 MB texts.
    EXPECT_TRUE(received == body);
}

TEST_F(Web, AStalledStreamCanBeStoppedOrTimesOut) {
    server.AddFault("/digits", {.kind = Fault::Kind::Stall, .times = 2});
    std::stop_source stop;
    // The constructor itself blocks until the answer begins, so it runs on another thread while
    // this one waits for the request to arrive and then stops it.
    auto waiting = BlockingPool::Run([&] {
        EXPECT_THAT([&] { HttpStream({.url = server.Url("/digits"), .stop = stop.get_token()}); },
                    FailsWith(HttpResult::Aborted));
    });
    // Not an ASSERT: leaving the test here would skip the stop and the wait, while the task still
    // refers to local variables.
    EXPECT_TRUE(RunUntil([&] { return !server.requests().empty(); }));
    stop.request_stop();
    waiting.get();

    Http::SetSettings({.stallTimeout = 50ms});
    // Meets the second of the two stalls. Nobody stops this one, so the stall timeout has to end
    // it.
    EXPECT_THAT([&] { HttpStream({.url = server.Url("/digits")}); }, FailsWith(HttpResult::TimedOut));
}

} // namespace
} // namespace orrin::test
