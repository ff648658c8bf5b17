#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>

#include "engine/base/files/ByteStream.h"

namespace orrin::engine {

enum class HttpResult { Success, ConnectionError, TimedOut, StatusError, Aborted };

struct HttpError : Error {
    HttpError(HttpResult failure, const std::string& message, int statusCode = 0)
        : Error(message), result(failure), status(statusCode) {}

    HttpResult result;
    /// 0 unless the result is `StatusError`.
    int status;
};

struct HttpRequest {
    enum class Method { Get, Head, Post };

    /// Only http and https are spoken, also after a redirect.
    std::string url;
    Method method = Method::Get;
    /// Asks for the body from this byte on.
    int64_t offset = 0;
    /// What a POST sends, URL-encoded as a form.
    std::string formText;
    /// For the whole exchange; zero leaves only the limits of `Http::Settings`.
    std::chrono::milliseconds timeout{};
    /// Hands out the body of an error answer too, and leaves the status to the caller.
    bool acceptsAnyStatus = false;
    /// For a body that is held whole, as `WebRequest` holds it: a longer one is refused. Zero is none.
    int64_t maxSize = 0;
    /// Ends a wait at once, from any thread.
    std::stop_token stop;
};

/// The answer to one request, read in pieces and exactly as it was sent. It blocks, so it is for workers; the main
/// thread has `WebRequest`. Every failure throws `HttpError`: a status outside 200 to 299, a body that ends early, a
/// certificate that is not trusted.
///
///     HttpStream answer({.url = url, .offset = bytesOnDisk});
///     while (const size_t count = answer.Read(buffer)) { ... }
class HttpStream final : public ByteStream {
public:
    /// Returns once the body has begun.
    explicit HttpStream(const HttpRequest& request);
    ~HttpStream() override;

    int status() const;
    /// Where in the file the body starts: 0 from a server that ignored the offset.
    int64_t rangeStart() const;
    /// Of this body, when the server tells.
    std::optional<int64_t> contentLength() const;

    /// Hands out all that came before a failure, and throws only then.
    size_t Read(std::span<uint8_t> buffer) override;
    /// Always throws.
    void Write(std::span<const uint8_t> bytes) override;

private:
    class Transfer;

    std::unique_ptr<Transfer> m_Transfer;
};

/// Any thread.
namespace Http {

struct Settings {
    /// The trusted roots in PEM form; empty means the system's.
    std::string caFile;
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(15);
    /// How long a server may send nothing.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);
};

Settings settings();
/// For the requests that start from now on.
void SetSettings(Settings settings);

/// Whether it starts with "http://" or "https://".
bool IsUrl(std::string_view text);

/// From 200 to 299.
bool IsSuccess(int status);

/// Sends a HEAD request and waits. Nothing when the server does not tell; throws `HttpError`.
std::optional<int64_t> ContentLength(const std::string& url);

} // namespace Http

} // namespace orrin::engine
