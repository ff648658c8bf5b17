#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>

#include "engine/base/files/ByteStream.h"
#include "engine/io/Zip.h"
#include "startup/download/HttpDownloadHandler.h"

namespace orrin {

/// One resumable download, on the worker pool. It fetches a file into `savePath`, going on from what an earlier run
/// left there, and can unpack it into the download folder, where a flag file then marks it as present.
///
///     const auto job = std::make_shared<MyHttp>("Desert", url, PathManagerRuntime::savePath(), 0, true, 0);
///     job->SetHandler(std::make_shared<FileDownloadHandler>());
///     job->TryStart(true);
///
/// Start it on the main thread; any thread may stop it and read its state. Quitting stops it and waits for it.
class MyHttp : public std::enable_shared_from_this<MyHttp>, NonCopyable {
public:
    /// With a `length` of 0 the server is asked. To be unpacked, the address must end in `targetName` + ".zip". Throws
    /// `FormatError` for a name that would lead out of `savePath`.
    MyHttp(std::string targetName, std::string url, std::string savePath, int64_t length, bool needUnzip,
           int64_t zipContentLength);

    /// Throws while it runs.
    void SetHandler(std::shared_ptr<HttpDownloadHandler> handler);
    const std::shared_ptr<HttpDownloadHandler>& handler() const { return m_Handler; }

    /// Answers whether it started: not when it is done, nor without `autoBegin`. Throws while it runs, and without an
    /// address or a handler. When a stopped run has not ended yet, the new one follows it and reports for both.
    bool TryStart(bool autoBegin);
    /// The run finishes with an error, and keeps the bytes it has. Unpacking is not interrupted.
    void Close();

    /// The known length, or else the server's, for which it blocks. Throws when the server does not tell.
    int64_t GetLength(const std::string& address, const std::stop_token& stop = {});

    /// Unpacks only these entries; all when there are none given. Set it before the job starts.
    void SetEntriesToUnpack(std::vector<std::string> names);
    /// A download of another SHA-256, in hexadecimal, is refused; none is checked when it is empty. Set it before the
    /// job starts.
    void SetExpectedSha256(std::string sha256);

    /// Unpacks the archive of the pack named `obj` and writes its flag file. Nothing is written in `toFolder` until
    /// every entry is whole, nor when the entries would take more than the pack declares, with a margin, or than the
    /// disk can spare, nor, unless the entries to unpack were named, when one takes the name of a file that the
    /// framework keeps in the download folder. It blocks, and throws after telling `onUnzipFinish`.
    void UnpackFiles(const std::string& obj, const std::string& fromPath, const std::string& toFolder,
                     const std::function<void(bool succeeded)>& onUnzipFinish = {});

    const std::string& targetName() const { return m_TargetName; }
    const std::string& url() const { return m_Url; }
    bool running() const { return m_Running; }
    bool isDone() const { return m_IsDone; }
    bool isError() const { return m_IsError; }
    bool isUnpacking() const { return m_IsUnpacking; }
    /// The bytes in the temporary file.
    int64_t fileLength() const { return m_FileLength; }
    int64_t totalLength() const { return m_TotalLength; }
    float progress() const { return m_Progress; }
    float GetUnzipProgress() const { return m_UnzipProgress; }

private:
    class WorkItem;

    void Work();
    /// One run. Answers the message of what failed the transfer, if anything did.
    std::string Download(const std::stop_token& stop);
    void Fetch(const std::stop_token& stop);
    void RefuseOtherLength(const std::string& path, int64_t size) const;
    /// Lower-case; empty when the list gives none.
    std::string ExpectedSha256();
    /// The temporary file at `path` is not the zip that was asked for.
    void Forget(const std::string& path);
    std::string PartialPath() const;
    void UnpackDownload();
    std::vector<const ZipEntry*> EntriesToUnpack(const ZipReader& archive, const std::string& obj);
    void Stage(const ZipReader& archive, const std::vector<const ZipEntry*>& entries, const std::string& staging,
               const std::string& toFolder);
    static void PutInPlace(const std::vector<const ZipEntry*>& entries, const std::string& staging,
                           const std::string& toFolder);
    void UnpackEntry(ByteStream& entry, const std::string& path, std::span<uint8_t> data);

    const std::string m_TargetName;
    const std::string m_Url;
    const std::string m_SavePath;
    /// Where the download is unpacked from: the name is checked once, here, as a zip entry's is.
    const std::string m_ZipPath;
    const bool m_NeedUnzip;
    const int64_t m_ZipContentLength;
    /// 0 when the server is asked.
    const int64_t m_ListedLength;

    /// Guards the next five, and every change of `m_Running`.
    std::mutex m_Mutex;
    std::shared_ptr<HttpDownloadHandler> m_Handler;
    /// Of the run that was asked for last.
    std::stop_source m_Stop;
    /// There is never more than one, so that only one thread writes the file.
    bool m_HasWorker = false;
    std::vector<std::string> m_EntriesToUnpack;
    std::string m_Sha256;

    std::atomic<bool> m_Running = false;
    std::atomic<bool> m_IsDone = false;
    std::atomic<bool> m_IsError = false;
    std::atomic<bool> m_IsUnpacking = false;
    std::atomic<int64_t> m_Length;
    std::atomic<int64_t> m_FileLength = 0;
    std::atomic<int64_t> m_TotalLength = 0;
    std::atomic<int64_t> m_UnzipLength = 0;
    std::atomic<float> m_Progress = 0;
    std::atomic<float> m_UnzipProgress = 0;
};

} // namespace orrin
