#include "startup/download/MyHttp.h"

#include <optional>
#include <shared_mutex>

#include <fmt/format.h>

#include "core/logging/LOG.h"
#include "core/threads/ThreadTaskManager.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Format.h"
#include "engine/base/strings/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/Http.h"
#include "engine/io/InputLimits.h"
#include "engine/io/ResumableFile.h"
#include "engine/io/Zip.h"
#include "startup/download/PathManagerRuntime.h"

namespace orrin {
namespace {

/// Unpacking reads this much at a time.
constexpr size_t k_BufferSize = 64 * 1024;
/// A pack is unpacked beside its zip, in a folder of this ending, which is gone once the unpack ends, however it ends.
constexpr std::string_view k_StagingEnding = ".unpacking";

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

/// What the pack's list lets an unpack write, with a margin, and what the disk can spare.
int64_t UnpackLimit(int64_t declared, const std::string& folder) {
    const int64_t listed = declared > 0 ? declared + std::max(declared / k_UnpackMarginDivisor, k_UnpackMarginFloor)
                                        : k_UndeclaredUnpackBytes;
    return std::min(listed, Files::FreeBytes(folder) - k_FreeDiskReserve);
}

/// An entry's stated size bounds what it yields, so the archive is refused before anything is written.
void CheckUnpackedSize(const std::vector<const ZipEntry*>& entries, int64_t limit, const std::string& archive) {
    uint64_t total = 0;
    for (const ZipEntry* entry : entries) {
        total += entry->size;
    }
    if (std::cmp_greater(total, limit)) {
        throw FormatError(fmt::format("{} would unpack to {} bytes, more than the {} that it may.", archive, total,
                                      std::max<int64_t>(limit, 0)));
    }
}

/// A download that is not the zip that its list gives.
struct Refusal : Error {
    using Error::Error;
};

/// Whether a file of this name in the download folder is the framework's own: a catalogue or its hash, any pack's flag
/// file (in a folder, for a name with one), or a pack list. Without case, as some phones' storage compares names.
bool IsFrameworkFile(std::string_view path) {
    const std::string name = Text::ToLower(path);
    if (name.starts_with("dlc_") && name.ends_with(".txt")) {
        return true;
    }
    if (name.find('/') != std::string::npos) {
        return false;
    }
    const bool isCatalogue = name.starts_with("catalog_") && (name.ends_with(".json") || name.ends_with(".hash"));
    return isCatalogue || std::ranges::count(PathManagerRuntime::listFileNames, name, Text::ToLower) > 0;
}

/// A pack's entries are its content only: one in the place of the framework's own file, or of a folder on its way,
/// would replace what the framework reads there, such as the catalogue in force or another pack's flag.
void RefuseFrameworkFile(const ZipEntry& entry, const std::string& pack) {
    std::string path;
    for (const std::string_view step : Text::Split(entry.name, '/')) {
        if (step.empty() || step == ".") {
            continue;
        }
        path.append(path.empty() ? "" : "/").append(step);
        if (IsFrameworkFile(path)) {
            throw FormatError(fmt::format("The pack \"{}\" holds {:?}, which is a name of the framework's own files.",
                                          pack, entry.name));
        }
    }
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
      m_ListedLength(length),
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
    } catch (const Refusal& refusal) {
        // Gone before anyone hears of it, so that a kill then leaves nothing to be refused again.
        Forget(PartialPath());
        LOG::ERROR(refusal.what());
        failure = refusal.what();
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

std::string MyHttp::PartialPath() const {
    return Paths::JoinInside(m_SavePath, Paths::FileName(m_Url));
}

void MyHttp::Fetch(const std::stop_token& stop) {
    const std::string sha256 = ExpectedSha256();
    std::optional<Digest> digest;
    if (!sha256.empty()) {
        digest.emplace(Digest::Kind::Sha256);
    }
    const ResumableFile file{.url = m_Url,
                             .partialPath = PartialPath(),
                             .size = GetLength(m_Url, stop),
                             .stop = stop,
                             .onProgress =
                                 [this](int64_t bytes) {
                                     m_FileLength = bytes;
                                     m_Progress = ShareOf(bytes, m_TotalLength);
                                 },
                             .digest = digest ? &*digest : nullptr};
    m_FileLength = Files::Exists(file.partialPath) ? Files::Size(file.partialPath) : 0;
    m_TotalLength = file.size;
    try {
        LOG::INFO(file.Fetch() ? "MyHttp Download Finish!" : "DLC_not need download!");
    } catch (const std::exception&) {
        // A body that runs on past the length is not read to its end, and is refused as what it is.
        if (!stop.stop_requested() && Files::Exists(file.partialPath) && Files::Size(file.partialPath) > file.size) {
            RefuseOtherLength(file.partialPath, file.size);
        }
        throw;
    }
    RefuseOtherLength(file.partialPath, file.size);
    if (digest && digest->Finish() != sha256) {
        throw Refusal(fmt::format("{}.zip does not have the SHA-256 that its list gives.", m_TargetName));
    }
    m_Progress = 1;
    m_IsDone = true;
}

/// Only the zip of the listed length and digest is unpacked and flagged: a server may send any other.
void MyHttp::RefuseOtherLength(const std::string& path, int64_t size) const {
    if (const int64_t arrived = Files::Size(path); arrived != size) {
        throw Refusal(fmt::format("{}.zip: {} bytes arrived, where {} were expected.", m_TargetName, arrived, size));
    }
}

std::string MyHttp::ExpectedSha256() {
    const std::scoped_lock lock(m_Mutex);
    return Text::ToLower(m_Sha256);
}

void MyHttp::Forget(const std::string& path) {
    // Kept, the file would count as downloaded and fail in the same way at every start; and the length that the server
    // told may have been as wrong.
    RunGuarded([&] { Files::Delete(path); });
    m_Length = m_ListedLength;
    m_FileLength = 0;
    m_Progress = 0;
    m_IsError = true;
    m_IsDone = false;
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

void MyHttp::UnpackDownload() {
    m_UnzipLength = 0;
    m_UnzipProgress = 0;
    m_IsUnpacking = true;
    try {
        UnpackFiles(m_TargetName, m_ZipPath, PathManagerRuntime::downloadPath());
    } catch (const std::exception& exception) {
        Forget(m_ZipPath);
        LOG::ERROR(fmt::format("unzip error!{} {}", m_TargetName, exception.what()));
    }
    m_IsUnpacking = false;
}

void MyHttp::SetEntriesToUnpack(std::vector<std::string> names) {
    const std::scoped_lock lock(m_Mutex);
    m_EntriesToUnpack = std::move(names);
}

void MyHttp::SetExpectedSha256(std::string sha256) {
    const std::scoped_lock lock(m_Mutex);
    m_Sha256 = std::move(sha256);
}

void MyHttp::UnpackFiles(const std::string& obj, const std::string& fromPath, const std::string& toFolder,
                         const std::function<void(bool)>& onUnzipFinish) {
    LOG::INFO(fmt::format("DLC_unpack：{}  {}  {}", obj, fromPath, toFolder));
    Files::CreateFolder(toFolder);
    std::string staging;
    try {
        const std::string flagFile = Paths::JoinInside(toFolder, PathManagerRuntime::GetDLCFlagFileName(obj));
        staging = Paths::JoinInside(m_SavePath, obj + std::string(k_StagingEnding));
        const ZipReader archive(fromPath);
        const std::vector<const ZipEntry*> entries = EntriesToUnpack(archive, obj);
        CheckUnpackedSize(entries, UnpackLimit(m_ZipContentLength, toFolder), fromPath);
        Stage(archive, entries, staging, toFolder);
        PutInPlace(entries, staging, toFolder);
        LOG::INFO("Unpack Finish!");
        m_UnzipProgress = 1;
        Files::WriteBytes(flagFile, {});
    } catch (const std::exception& exception) {
        LOG::ERROR(fmt::format("DLC_unzip error! name:{} fromPath:{} savePath:{}  {}", obj, fromPath, toFolder,
                               exception.what()));
        if (!staging.empty()) {
            RunGuarded([&] { Files::Delete(staging); });
        }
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

/// Entries that its caller names are its own choice; all of a pack's must be content.
std::vector<const ZipEntry*> MyHttp::EntriesToUnpack(const ZipReader& archive, const std::string& obj) {
    const std::scoped_lock lock(m_Mutex);
    std::vector<const ZipEntry*> entries;
    for (const ZipEntry& entry : archive.entries()) {
        if (m_EntriesToUnpack.empty()) {
            RefuseFrameworkFile(entry, obj);
            entries.push_back(&entry);
        } else if (std::ranges::count(m_EntriesToUnpack, entry.name) > 0) {
            entries.push_back(&entry);
        }
    }
    return entries;
}

void MyHttp::Stage(const ZipReader& archive, const std::vector<const ZipEntry*>& entries, const std::string& staging,
                   const std::string& toFolder) {
    // What a killed unpack left.
    Files::Delete(staging);
    Files::CreateFolder(staging);
    Bytes data(k_BufferSize);
    for (const ZipEntry* entry : entries) {
        // Asked first, so that a name that leaves the folder fails the unpack before anything is written.
        entry->PathUnder(toFolder);
        if (!entry->isFolder()) {
            UnpackEntry(*archive.Open(*entry), entry->PathUnder(staging), data);
        }
    }
}

/// Each file is whole where it lands; a kill on the way leaves no flag file, so the next start unpacks again.
void MyHttp::PutInPlace(const std::vector<const ZipEntry*>& entries, const std::string& staging,
                        const std::string& toFolder) {
    for (const ZipEntry* entry : entries) {
        const std::string path = entry->PathUnder(toFolder);
        if (entry->isFolder()) {
            Files::CreateFolder(path);
        } else {
            Files::CreateFolderOf(path);
            Files::Move(entry->PathUnder(staging), path);
        }
    }
    Files::Delete(staging);
}

void MyHttp::UnpackEntry(ByteStream& entry, const std::string& path, std::span<uint8_t> data) {
    Files::CreateFolderOf(path);
    FileStream file(path, FileStream::Mode::Create);
    while (const size_t size = entry.Read(data)) {
        file.Write(data.first(size));
        m_UnzipLength += static_cast<int64_t>(size);
        m_UnzipProgress = ShareOf(m_UnzipLength, m_ZipContentLength);
    }
    file.Flush();
}

} // namespace orrin
