#pragma once

#include <functional>
#include <future>

#include "engine/base/Signal.h"
#include "engine/io/Http.h"
#include "engine/scene/tasks/Task.h"

namespace orrin::engine {

/// Fetches a whole file in the background. It is done in the `Completions` step of a frame, or in `Wait`, and never
/// inside the call that sends it. Destroying it aborts it and cancels its callback. Main thread only.
///
///     m_Request = WebRequest::Get(url);
///     m_Request->SetOnCompleted([this](WebRequest& request) { Parse(request.text()); });
///
/// A task can `co_await *request`.
class WebRequest final : public Condition, NonCopyable {
public:
    /// `address` is an http or https URL, or a local file as an absolute path or a file URL. A zero time-out is none.
    [[nodiscard]] static std::unique_ptr<WebRequest> Get(std::string address, std::chrono::milliseconds timeout = {});
    /// Sends `text` URL-encoded, as a form.
    [[nodiscard]] static std::unique_ptr<WebRequest> Post(std::string url, std::string text,
                                                          std::chrono::milliseconds timeout = {});

    explicit WebRequest(HttpRequest request);
    ~WebRequest();

    /// Set it in the frame that sends the request. It runs once, in a `Completions` step, and may destroy the request.
    void SetOnCompleted(std::function<void(WebRequest&)> callback) { m_OnCompleted = std::move(callback); }

    /// Blocks until it is done.
    void Wait();
    /// A request that is not done yet is so at once, as `Aborted`.
    void Abort();

    const std::string& url() const { return m_Url; }
    bool isDone() const { return m_Answer.has_value(); }

    /// These throw until it is done.
    HttpResult result() const { return Deref(m_Answer).result; }
    bool succeeded() const { return result() == HttpResult::Success; }
    /// 0 when no server answered.
    int status() const { return Deref(m_Answer).status; }
    /// Empty after a success.
    const std::string& error() const { return Deref(m_Answer).error; }
    /// Empty after a failure.
    const Bytes& bytes() const { return Deref(m_Answer).body; }
    /// See `Text::Decode`.
    std::string text() const;

private:
    struct Answer {
        HttpResult result = HttpResult::Success;
        int status = 0;
        std::string error;
        Bytes body;
    };

    static Answer Fetch(const HttpRequest& request);
    bool isMet() const override { return isDone(); }
    void Poll();

    std::string m_Url;
    std::stop_source m_Stop;
    std::future<Answer> m_Pending;
    std::optional<Answer> m_Answer;
    std::function<void(WebRequest&)> m_OnCompleted;
    SignalToken m_Polling;
};

} // namespace orrin::engine
