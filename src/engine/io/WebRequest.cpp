/*
 * Runs a request on a worker and hands its answer to the main thread. The constructor starts
 * `Fetch` on `BlockingPool` and hooks `Poll` into the `Completions` step. `Wait` or `Abort`,
 * whichever comes first, fills `m_Answer`, which marks the request as done; `Poll` then unhooks
 * itself and runs the callback.
 */
#include "engine/io/WebRequest.h"

#include "engine/base/app/FrameStep.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/base/threads/BlockingPool.h"
#include "engine/io/InputLimits.h"

namespace orrin::engine {
namespace {

constexpr std::string_view k_FileScheme = "file://";

std::optional<std::string> LocalPathOf(std::string_view address) {
    if (address.starts_with(k_FileScheme)) {
        address.remove_prefix(k_FileScheme.size());
    }
    return address.starts_with('/') ? std::optional<std::string>(address) : std::nullopt;
}

Bytes ReadFile(const std::string& path, int64_t maxSize) {
    return maxSize > 0 ? Files::ReadBytes(path, maxSize) : Files::ReadBytes(path);
}

/// A body that is too long is refused as soon as the server says so, and otherwise at its first byte too many.
Bytes ReadBody(HttpStream& stream, const HttpRequest& request) {
    if (request.maxSize <= 0) {
        return stream.ReadToEnd();
    }
    const auto maxSize = static_cast<size_t>(request.maxSize);
    // A length that is not stated counts as 0 and passes the check below, which leaves the limit
    // to the reading.
    const int64_t announced = stream.contentLength().value_or(0);
    std::optional<Bytes> body;
    if (announced <= request.maxSize) {
        body = stream.ReadToEndWithin(maxSize, static_cast<size_t>(announced));
    }
    if (!body) {
        throw FormatError(InputTooLarge(request.url, request.maxSize));
    }
    return std::move(*body);
}

} // namespace

std::unique_ptr<WebRequest> WebRequest::Get(std::string address, std::chrono::milliseconds timeout) {
    return std::make_unique<WebRequest>(HttpRequest{.url = std::move(address), .timeout = timeout});
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string text, std::chrono::milliseconds timeout) {
    return std::make_unique<WebRequest>(HttpRequest{
        .url = std::move(url), .method = HttpRequest::Method::Post, .formText = std::move(text), .timeout = timeout});
}

WebRequest::WebRequest(HttpRequest request) : m_Url(request.url) {
    request.stop = m_Stop.get_token();
    // `Fetch` is static and the lambda owns its request, so the worker touches no member of an
    // object that may be gone before it ends.
    m_Pending = BlockingPool::Run([request = std::move(request)] { return Fetch(request); });
    m_Polling = OnFrameStep(FrameStep::Completions).Add([this] { Poll(); });
}

WebRequest::~WebRequest() {
    m_Stop.request_stop();
    OnFrameStep(FrameStep::Completions).Remove(m_Polling);
}

void WebRequest::Wait() {
    if (!isDone()) {
        // A future gives its value once, hence the check. After `Abort` the worker's own answer is
        // not collected.
        m_Answer = m_Pending.get();
    }
}

void WebRequest::Abort() {
    if (!isDone()) {
        m_Stop.request_stop();
        m_Answer = {.result = HttpResult::Aborted, .error = "Request aborted"};
    }
}

std::string WebRequest::text() const {
    return Text::Decode(AsText(bytes()));
}

WebRequest::Answer WebRequest::Fetch(const HttpRequest& request) {
    try {
        if (const auto path = LocalPathOf(request.url); path && request.method == HttpRequest::Method::Get) {
            return {.body = ReadFile(*path, request.maxSize)};
        }
        HttpStream stream(request);
        return {.status = stream.status(), .body = ReadBody(stream, request)};
    } catch (const HttpError& error) {
        return {error.result, error.status, error.what()};
    } catch (const std::exception& error) {
        return {.result = HttpResult::ConnectionError, .error = error.what()};
    }
}

void WebRequest::Poll() {
    if (!isDone() && !IsReady(m_Pending)) {
        return;
    }
    Wait();
    // Unhooking comes first and the callback moves into a local, because it may destroy this
    // object; no member may be used after the call.
    OnFrameStep(FrameStep::Completions).Remove(m_Polling);
    if (const auto callback = std::exchange(m_OnCompleted, nullptr)) {
        callback(*this);
    }
}

} // namespace orrin::engine
