#include "startup/download/HttpDownloadHandler.h"

#include "core/logging/LOG.h"
#include "engine/base/Error.h"
#include "engine/base/strings/Format.h"

namespace orrin {

SignalToken HttpDownloadHandler::AddCompleted(std::function<void(bool)> listener) {
    const std::scoped_lock lock(m_CompletedMutex);
    return Completed.Add(std::move(listener));
}

void HttpDownloadHandler::RemoveCompleted(SignalToken token) {
    const std::scoped_lock lock(m_CompletedMutex);
    Completed.Remove(token);
}

void HttpDownloadHandler::Reset() {
    SetError("");
    isDone = false;
    downLoadedSize = 0;
}

void HttpDownloadHandler::Finish(bool isError) {
    LOG::INFO("HttpDownloadHandler Finish!");
    if (const std::scoped_lock lock(m_CompletedMutex); !Completed.empty()) {
        LOG::INFO(Format("HttpDownloadHandler Call Completed! {0}", isError));
        Completed.EmitGuarded(isError);
    }
    RunGuarded([&] { OnFinish(isError); });
    isDone = true;
    waiting = true;
}

std::string HttpDownloadHandler::error() const {
    const std::scoped_lock lock(m_ErrorMutex);
    return m_Error;
}

void HttpDownloadHandler::SetError(std::string text) {
    const std::scoped_lock lock(m_ErrorMutex);
    m_Error = std::move(text);
}

int32_t HttpDownloadHandler::RecvContentLength(int32_t length) {
    Length = static_cast<int32_t>(std::min<int64_t>(int64_t{length} + startOffset, INT32_MAX));
    return OnRecvContentLength(length);
}

int32_t FileDownloadHandler::OnRecvContentLength(int32_t length) {
    if (length == fullSize) {
        return startOffset;
    }
    if (fullSize <= 0 || int64_t{length} + startOffset == fullSize) {
        return 0;
    }
    throw Error(Format("Error file length, http:{0} target:{1}!", length, fullSize));
}

} // namespace orrin
