#include "startup/download/MyHttp.h"

#include <shared_mutex>

#include <fmt/format.h>

#include "core/logging/LOG.h"
#include "core/threads/ThreadTaskManager.h"
#include "engine/base/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/io/Http.h"
#include "engine/io/Zip.h"
#include "startup/download/PathManagerRuntime.h"

namespace orrin {
namespace {

/// The most that one read takes. Each is written at once, so a kill loses no more than this.
constexpr size_t k_BufferSize = 64 * 1024;
constexpr int k_WholeBody = 200;
constexpr int k_PartOfBody = 206;

/// Stops the workers at quit and waits for them. Each holds `working` shared.
struct QuitGate {
    QuitGate() {
        Application::onQuitting().Add([this] {
            quit.request_stop();
            const std::scoped_lock lock(working);
        });
    }

    std::stop_source quit;
    std::shared_mutex working;
};

QuitGate& TheQuitGate() {
    static Immortal<QuitGate> gate;
    return *gate;
}

void ThrowIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) {
        throw HttpError(HttpResult::Aborted, "The download was stopped.");
    }
}

FileStream::Mode WriteModeFor(const HttpStream& answer, int64_t offset) {
    if (answer.status() == k_WholeBody) {
        return FileStream::Mode::Create;
    }
    if (answer.status() == k_PartOfBody && answer.rangeStart() == offset) {
        return FileStream::Mode::Append;
    }
    throw Error(fmt::format("Asked for the bytes from {} on, the server answered {} from {} on.", offset,
                            answer.status(), answer.rangeStart()));
}

} // namespace

/// A job's place in the pool's queue. A pool that is released drops what it has not begun: the job then ends as
/// stopped, instead of counting as running for ever.
class MyHttp::WorkItem : NonCopyable {
public:
    explicit WorkItem(std::shared_ptr<MyHttp> job) : m_Job(std::move(job)) {}

    ~WorkItem() {
        if (m_Job) {
            m_Job->Close();
            m_Job->Work();
        }
    }

    void Run() {
        const std::shared_lock lock(m_Gate.working);
        const std::shared_ptr<MyHttp> job = std::move(m_Job);
        const std::stop_callback onQuit(m_Gate.quit.get_token(), [&] { job->Close(); });
        job->Work();
    }

private:
    std::shared_ptr<MyHttp> m_Job;
    QuitGate& m_Gate = TheQuitGate();
};

MyHttp::MyHttp(std::string targetName, std::string url, std::string savePath, int64_t length, bool needUnzip,
               int64_t zipContentLength)
    : m_TargetName(std::move(targetName)),
      m_Url(std::move(url)),
      m_SavePath(std::move(savePath)),
      m_ZipPath(Paths::JoinInside(m_SavePath, m_TargetName + ".zip")),
      m_NeedUnzip(needUnzip),
      m_ZipContentLength(zipContentLength),
      m_Length(length) {}

void MyHttp::SetHandler(std::shared_ptr<HttpDownloadHandler> handler) {
    const std::scoped_lock lock(m_Mutex);
    if (m_Running) {
        throw InvalidOperationError("HttpDownload running!");
    }
    m_Handler = std::move(handler);
}

bool MyHttp::TryStart(bool autoBegin) {
    const std::scoped_lock lock(m_Mutex);
    if (m_Url.empty()) {
        throw InvalidOperationError("Error URL!");
    }
    if (m_Running) {
        throw InvalidOperationError("HttpDownload running! url:" + m_Url);
    }
    if (!m_Handler) {
        throw InvalidOperationError("HttpHandler Is NULL! url:" + m_Url);
    }
    m_Handler->Reset();
    if (m_IsDone) {
        LOG::INFO("DLC_download is done!: " + m_TargetName);
        return false;
    }
    if (!autoBegin) {
        return false;
    }
    m_UnzipProgress = 0;
    m_Stop = std::stop_source();
    m_Running = true;
    if (!std::exchange(m_HasWorker, true)) {
        ThreadTaskManager::Instance()->QueueUserWorkItem(
            [item = std::make_shared<WorkItem>(shared_from_this())](const std::any&) { item->Run(); });
    }
    return true;
}

void MyHttp::Close() {
    const std::scoped_lock lock(m_Mutex);
    m_Running = false;
    m_Stop.request_stop();
}

void MyHttp::Work() {
    std::unique_lock lock(m_Mutex);
    for (std::stop_token stop; stop != m_Stop.get_token();) {
        stop = m_Stop.get_token();
        const std::shared_ptr<HttpDownloadHandler> handler = m_Handler;
        lock.unlock();
        const std::string failure = Download(stop);
        lock.lock();
        if (stop == m_Stop.get_token() && handler) {
            // Cleared first: whoever hears of the end may start the job again.
            m_Running = false;
            lock.unlock();
            handler->SetError(failure);
            handler->Finish(m_IsError);
            lock.lock();
        }
    }
    m_HasWorker = false;
}

std::string MyHttp::Download(const std::stop_token& stop) {
    LOG::INFO("DLC_http " + m_Url);
    m_IsError = false;
    std::string failure;
    try {
        Fetch(stop);
    } catch (const std::exception& exception) {
        m_IsError = true;
        if (!stop.stop_requested()) {
            LOG::ERROR("DLC_DownloadError! url:" + m_Url);
            failure = exception.what();
        }
    }
    if (m_NeedUnzip && !m_IsError) {
        UnpackDownload();
    }
    LOG::INFO(Format("MyHttp Download and Unpack Finish! {0}", isError()));
    return failure;
}

void MyHttp::Fetch(const std::stop_token& stop) {
    ThrowIfStopped(stop);
    const std::string path = Paths::JoinInside(m_SavePath, Paths::FileName(m_Url));
    if (!Files::Exists(path)) {
        Files::WriteBytes(path, {});
    }
    m_FileLength = Files::Size(path);
    m_TotalLength = GetLength(m_Url, stop);
    if (m_FileLength >= m_TotalLength) {
        LOG::INFO("DLC_not need download!");
    } else {
        Receive(path, stop);
        LOG::INFO("MyHttp Download Finish!");
    }
    m_Progress = 1;
    m_IsDone = true;
}

int64_t MyHttp::GetLength(const std::string& address, const std::stop_token& stop) {
    if (m_Length <= 0) {
        const HttpStream answer({.url = address, .method = HttpRequest::Method::Head, .stop = stop});
        if (!answer.contentLength()) {
            throw Error("The server does not tell the length of " + address);
        }
        m_Length = *answer.contentLength();
    }
    return m_Length;
}

void MyHttp::Receive(const std::string& path, const std::stop_token& stop) {
    HttpStream answer({.url = m_Url, .offset = m_FileLength, .stop = stop});
    const FileStream::Mode mode = WriteModeFor(answer, m_FileLength);
    FileStream file(path, mode);
    if (mode == FileStream::Mode::Create) {
        m_FileLength = 0;
    }
    const int64_t end = answer.contentLength() ? m_FileLength + *answer.contentLength() : totalLength();
    Bytes buffer(k_BufferSize);
    while (const size_t count = answer.Read(buffer)) {
        ThrowIfStopped(stop);
        file.Write(std::span(buffer).first(count));
        file.Flush();
        m_FileLength += static_cast<int64_t>(count);
        m_Progress = ShareOf(m_FileLength, m_TotalLength);
    }
    if (m_FileLength < end) {
        throw Error(fmt::format("The download ended after {} of {} bytes.", fileLength(), end));
    }
}

void MyHttp::UnpackDownload() {
    const std::string& zip = m_ZipPath;
    m_UnzipLength = 0;
    m_UnzipProgress = 0;
    m_IsUnpacking = true;
    try {
        UnpackFiles(m_TargetName, zip, PathManagerRuntime::downloadPath());
    } catch (const std::exception& exception) {
        LOG::ERROR(fmt::format("unzip error!{} {}", m_TargetName, exception.what()));
        // Kept, the zip would count as downloaded and fail in the same way at every start.
        RunGuarded([&] { Files::Delete(zip); });
        m_FileLength = 0;
        m_Progress = 0;
        m_IsError = true;
        m_IsDone = false;
    }
    m_IsUnpacking = false;
}

void MyHttp::UnpackFiles(const std::string& obj, const std::string& fromPath, const std::string& toFolder,
                         const std::function<void(bool)>& onUnzipFinish) {
    LOG::INFO(fmt::format("DLC_unpack：{}  {}  {}", obj, fromPath, toFolder));
    Files::CreateFolder(toFolder);
    try {
        const std::string flagFile = Paths::JoinInside(toFolder, PathManagerRuntime::GetDLCFlagFileName(obj));
        const ZipReader archive(fromPath);
        Bytes data(k_BufferSize);
        for (const ZipEntry& entry : archive.entries()) {
            const std::string path = entry.PathUnder(toFolder);
            entry.isFolder() ? Files::CreateFolder(path) : UnpackEntry(*archive.Open(entry), path, data);
        }
        LOG::INFO("Unpack Finish!");
        m_UnzipProgress = 1;
        Files::WriteBytes(flagFile, {});
    } catch (const std::exception& exception) {
        LOG::ERROR(fmt::format("DLC_unzip error! name:{} fromPath:{} savePath:{}  {}", obj, fromPath, toFolder,
                               exception.what()));
        if (onUnzipFinish) {
            onUnzipFinish(false);
        }
        throw;
    }
    if (onUnzipFinish) {
        LOG::INFO("Unpack Call!");
        onUnzipFinish(true);
    }
}

void MyHttp::UnpackEntry(ByteStream& entry, const std::string& path, std::span<uint8_t> data) {
    // Always the same name, so that the next unpack replaces what a kill has left.
    const std::string partial = path + ".part";
    Files::CreateFolderOf(path);
    try {
        FileStream file(partial, FileStream::Mode::Create);
        while (const size_t size = entry.Read(data)) {
            file.Write(data.first(size));
            m_UnzipLength += static_cast<int64_t>(size);
            m_UnzipProgress = ShareOf(m_UnzipLength, m_ZipContentLength);
        }
        file.Flush();
        Files::Move(partial, path);
    } catch (...) {
        Files::Delete(partial);
        throw;
    }
}

} // namespace orrin
