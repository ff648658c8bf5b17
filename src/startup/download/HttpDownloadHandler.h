#pragma once

#include <atomic>
#include <mutex>
#include <span>
#include <string>

#include "engine/base/Signal.h"

namespace orrin {

/// `part` of `whole` as a fraction; 0 while the whole is not known.
inline float ShareOf(int64_t part, int64_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

/// Hears that a `MyHttp` job has finished. Any thread.
class HttpDownloadHandler : NonCopyable {
public:
    virtual ~HttpDownloadHandler() = default;

    /// The listener runs on the job's worker: it should only set flags.
    SignalToken AddCompleted(std::function<void(bool isError)> listener);
    void RemoveCompleted(SignalToken token);

    void Reset();
    void Finish(bool isError);
    void RessetWaiting() { waiting = false; }

    std::string error() const;
    void SetError(std::string text);

    /// `length` is what is still to come after `startOffset`.
    int32_t RecvContentLength(int32_t length);
    float progress() const { return ShareOf(int64_t{downLoadedSize} + startOffset, Length); }

    virtual int32_t OnRecvContentLength(int32_t length) = 0;
    virtual void RecvData(std::span<const uint8_t> buffer) = 0;
    virtual void OnFinish(bool isError) = 0;

    std::atomic<int32_t> downLoadedSize = 0;
    std::atomic<int32_t> startOffset = 0;
    std::atomic<int32_t> Length = 0;
    std::atomic<bool> isDone = false;
    /// The job has finished, and its queue has not reacted yet.
    std::atomic<bool> waiting = false;

private:
    /// Recursive, since a listener may add and remove.
    std::recursive_mutex m_CompletedMutex;
    Signal<bool> Completed;
    mutable std::mutex m_ErrorMutex;
    std::string m_Error;
};

class FileDownloadHandler : public HttpDownloadHandler {
public:
    /// Throws for a length that does not fit `fullSize`.
    int32_t OnRecvContentLength(int32_t length) override;
    void RecvData(std::span<const uint8_t>) override {}
    void OnFinish(bool) override {}

    /// The expected size; 0 when there is none.
    int32_t fullSize = 0;
};

} // namespace orrin
