#include "engine/io/Http.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/crypto.h>

#include "engine/base/strings/Text.h"
#include "engine/io/Owned.h"

namespace orrin::engine {
namespace {

using Steady = std::chrono::steady_clock;

constexpr long k_MaxRedirects = 16;
constexpr long k_ReceiveBufferSize = 64 * 1024;
/// What one wait for bytes may take in: sixteen reads of the library, so that a fast network is read in few rounds.
constexpr size_t k_MaxHeldBytes = 1024 * 1024;
constexpr int k_PollMilliseconds = 100;
constexpr int k_FirstSuccessStatus = 200;
constexpr int k_LastSuccessStatus = 299;
constexpr int k_PartialContent = 206;

// Nothing waits for a request at exit, so the TLS library must not be torn down under one. It only listens to this
// before its first use.
[[maybe_unused]] const int k_TlsOutlivesExit = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);

/// How long the exit waits for transfers to notice that they must stop; one poll is a tenth of that.
constexpr auto k_ExitWait = std::chrono::seconds(1);

/// The transfers that are inside the client library. The TLS library tears itself down while the process unloads it,
/// and nothing joins the threads that run requests, so the exit first stops them and waits until they have left.
class TransferGate : NonCopyable {
public:
    static TransferGate& Instance() {
        static Immortal<TransferGate> gate;
        return *gate;
    }

    /// Runs before the libraries are unloaded, being registered after they were loaded.
    TransferGate() {
        std::atexit([] { Instance().CloseAndWait(); });
    }

    bool isClosed() const { return m_IsClosed; }

    void Enter() {
        const std::lock_guard lock(m_Mutex);
        ++m_Inside;
    }

    void Leave() {
        {
            const std::lock_guard lock(m_Mutex);
            --m_Inside;
        }
        m_Left.notify_all();
    }

private:
    void CloseAndWait() {
        m_IsClosed = true;
        std::unique_lock lock(m_Mutex);
        m_Left.wait_for(lock, k_ExitWait, [this] { return m_Inside == 0; });
    }

    std::atomic<bool> m_IsClosed = false;
    std::mutex m_Mutex;
    std::condition_variable m_Left;
    int m_Inside = 0;
};

/// Counts a transfer in from before its handles are made until after they are gone.
struct GatePass : NonCopyable {
    GatePass() { TransferGate::Instance().Enter(); }
    ~GatePass() { TransferGate::Instance().Leave(); }
};

struct SharedSettings {
    std::mutex mutex;
    Http::Settings value;
};

SharedSettings& sharedSettings() {
    static Immortal<SharedSettings> settings;
    return *settings;
}

CURL* NewHandle() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* handle = started == CURLE_OK ? curl_easy_init() : nullptr;
    if (!handle) {
        throw HttpError(HttpResult::ConnectionError, "Could not start the HTTP client");
    }
    return handle;
}

} // namespace

/// Turns the library's callbacks into reads: it only gets to run while the caller waits for bytes.
class HttpStream::Transfer : engine::NonCopyable {
public:
    explicit Transfer(const HttpRequest& request) : m_Stop(request.stop) {
        SetTarget(request);
        SetMethod(request);
        Set(CURLOPT_ERRORBUFFER, m_ErrorText.data());
        Set(CURLOPT_BUFFERSIZE, k_ReceiveBufferSize);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        Set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(m_Driver.get(), m_Handle.get());
    }

    ~Transfer() { curl_multi_remove_handle(m_Driver.get(), m_Handle.get()); }

    template <class T>
    T Info(CURLINFO what) const {
        T value{};
        curl_easy_getinfo(m_Handle.get(), what, &value);
        return value;
    }

    std::string_view Header(const char* name) const {
        curl_header* header = nullptr;
        const bool isThere = curl_easy_header(m_Handle.get(), name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK;
        return isThere ? header->value : "";
    }

    /// Waits for bytes that have not been consumed; empty at the end of the body.
    std::span<const uint8_t> Peek() {
        if (mustStop()) {
            ThrowAborted();
        }
        if (m_Consumed == m_Received.size()) {
            Receive();
        }
        return std::span(m_Received).subspan(m_Consumed);
    }

    void Consume(size_t count) { m_Consumed += count; }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        if (const CURLcode code = curl_easy_setopt(m_Handle.get(), option, value); code != CURLE_OK) {
            throw HttpError(HttpResult::ConnectionError, curl_easy_strerror(code));
        }
    }

    void SetTarget(const HttpRequest& request) {
        Set(CURLOPT_URL, Text::Replace(request.url, " ", "%20").c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, k_MaxRedirects);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_Settings.connectTimeout.count()));
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        if (!m_Settings.caFile.empty()) {
            Set(CURLOPT_CAINFO, m_Settings.caFile.c_str());
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
    }

    void SetMethod(const HttpRequest& request) {
        if (request.method == HttpRequest::Method::Head) {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.method == HttpRequest::Method::Post) {
            const Owned<char, curl_free> form(
                curl_easy_escape(m_Handle.get(), request.formText.c_str(), static_cast<int>(request.formText.size())));
            Set(CURLOPT_COPYPOSTFIELDS, form.get());
            // An empty value switches the "100-continue" handshake off.
            m_Headers.reset(curl_slist_append(nullptr, "Expect:"));
            Set(CURLOPT_HTTPHEADER, m_Headers.get());
        } else if (request.offset > 0) {
            Set(CURLOPT_RANGE, fmt::format("{}-", request.offset).c_str());
        }
    }

    /// Holds back what would go beyond `k_MaxHeldBytes`. While the reader is slower than the network, the rest waits
    /// in the socket: taken in, it would pile up here, as far as the system lets the socket's window grow.
    static size_t OnBody(const char* data, size_t, size_t count, Transfer* self) {
        if (!self->m_Received.empty() && self->m_Received.size() + count > k_MaxHeldBytes) {
            self->m_IsPaused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        if (self->m_Received.capacity() == 0) {
            // At its full size at once: grown step by step, it would leave the allocator its outgrown blocks to keep.
            self->m_Received.reserve(k_MaxHeldBytes + k_ReceiveBufferSize);
        }
        const std::span<const uint8_t> bytes = AsBytes({data, count});
        self->m_Received.insert(self->m_Received.end(), bytes.begin(), bytes.end());
        return count;
    }

    void Receive() {
        m_Received.clear();
        m_Consumed = 0;
        // Hands over at once the piece that was held back.
        if (std::exchange(m_IsPaused, false)) {
            if (const CURLcode code = curl_easy_pause(m_Handle.get(), CURLPAUSE_CONT); code != CURLE_OK) {
                m_Outcome = code;
            }
        }
        const std::stop_callback wake(m_Stop, [this] { curl_multi_wakeup(m_Driver.get()); });
        Steady::time_point lastProgress = Steady::now();
        while (!Advance()) {
            if (mustStop()) {
                ThrowAborted();
            }
            // Until the request is out, the connect time-out applies.
            if (Info<long>(CURLINFO_REQUEST_SIZE) == 0) {
                lastProgress = Steady::now();
            } else if (Steady::now() - lastProgress > m_Settings.stallTimeout) {
                throw HttpError(HttpResult::TimedOut, "The server stopped sending");
            }
            curl_multi_poll(m_Driver.get(), nullptr, 0, k_PollMilliseconds, nullptr);
        }
        if (m_Received.empty() && m_Outcome != CURLE_OK) {
            ThrowOutcome();
        }
    }

    /// Answers whether there are bytes or an outcome.
    bool Advance() {
        int count = 0;
        if (curl_multi_perform(m_Driver.get(), &count) != CURLM_OK) {
            m_Outcome = CURLE_RECV_ERROR;
        } else if (const CURLMsg* message = curl_multi_info_read(m_Driver.get(), &count)) {
            m_Outcome = message->data.result;
        }
        return m_Outcome || !m_Received.empty();
    }

    bool mustStop() const { return m_Stop.stop_requested() || TransferGate::Instance().isClosed(); }

    [[noreturn]] static void ThrowAborted() { throw HttpError(HttpResult::Aborted, "Request aborted"); }

    [[noreturn]] void ThrowOutcome() const {
        throw HttpError(m_Outcome == CURLE_OPERATION_TIMEDOUT ? HttpResult::TimedOut : HttpResult::ConnectionError,
                        m_ErrorText[0] != '\0' ? m_ErrorText.data() : curl_easy_strerror(Deref(m_Outcome)));
    }

    // First, so that it is the last to go.
    GatePass m_Pass;
    const Http::Settings m_Settings = Http::settings();
    std::stop_token m_Stop;
    std::array<char, CURL_ERROR_SIZE> m_ErrorText{};
    Bytes m_Received;
    size_t m_Consumed = 0;
    bool m_IsPaused = false;
    std::optional<CURLcode> m_Outcome;
    Owned<curl_slist, curl_slist_free_all> m_Headers;
    Owned<CURL, curl_easy_cleanup> m_Handle{NewHandle()};
    Owned<CURLM, curl_multi_cleanup> m_Driver{curl_multi_init()};
};

HttpStream::HttpStream(const HttpRequest& request) : m_Transfer(std::make_unique<Transfer>(request)) {
    m_Transfer->Peek();
    if (const int code = status(); !request.acceptsAnyStatus && !Http::IsSuccess(code)) {
        throw HttpError(HttpResult::StatusError, fmt::format("HTTP status {}", code), code);
    }
}

HttpStream::~HttpStream() = default;

int HttpStream::status() const {
    return static_cast<int>(m_Transfer->Info<long>(CURLINFO_RESPONSE_CODE));
}

int64_t HttpStream::rangeStart() const {
    if (status() != k_PartialContent) {
        return 0;
    }
    // "bytes 100-199/200"
    std::string_view range = m_Transfer->Header("Content-Range");
    range.remove_prefix(range.find(' ') + 1);
    const std::optional<int64_t> start = Text::Parse<int64_t>(range.substr(0, range.find('-')));
    if (!start) {
        throw HttpError(HttpResult::ConnectionError, "A partial answer without a range");
    }
    return *start;
}

std::optional<int64_t> HttpStream::contentLength() const {
    const auto length = m_Transfer->Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    return length < 0 ? std::nullopt : std::optional<int64_t>(length);
}

size_t HttpStream::Read(std::span<uint8_t> buffer) {
    const std::span<const uint8_t> available = m_Transfer->Peek();
    const size_t count = std::min(available.size(), buffer.size());
    std::copy_n(available.begin(), count, buffer.begin());
    m_Transfer->Consume(count);
    return count;
}

void HttpStream::Write(std::span<const uint8_t>) {
    throw InvalidOperationError("An HTTP answer is read-only");
}

namespace Http {

Settings settings() {
    const std::scoped_lock lock(sharedSettings().mutex);
    return sharedSettings().value;
}

void SetSettings(Settings settings) {
    const std::scoped_lock lock(sharedSettings().mutex);
    sharedSettings().value = std::move(settings);
}

bool IsUrl(std::string_view text) {
    const size_t end = text.find("://");
    const std::string scheme = Text::ToLower(text.substr(0, end));
    return end != text.npos && (scheme == "http" || scheme == "https");
}

bool IsSuccess(int status) {
    return status >= k_FirstSuccessStatus && status <= k_LastSuccessStatus;
}

std::optional<int64_t> ContentLength(const std::string& url) {
    return HttpStream({.url = url, .method = HttpRequest::Method::Head}).contentLength();
}

} // namespace Http

} // namespace orrin::engine
