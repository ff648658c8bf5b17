#include "engine/io/ResumableFile.h"

#include <condition_variable>
#include <mutex>
#include <set>

#include <fmt/format.h>

#include "engine/base/app/Console.h"
#include "engine/base/files/Files.h"
#include "engine/io/Digest.h"
#include "engine/io/Http.h"

namespace orrin::engine {
namespace {

/// The most that one read takes. Each is written at once, so a kill loses no more than this.
constexpr size_t k_ChunkSize = 64 * 1024;
constexpr int k_WholeBody = 200;
constexpr int k_PartOfBody = 206;

/// The partial files that are being written. A run that was given up may still be writing when the next one begins.
class Writers : NonCopyable {
public:
    static Writers& Instance() {
        static Immortal<Writers> writers;
        return *writers;
    }

    void Enter(const std::string& path) {
        std::unique_lock lock(m_Mutex);
        m_Left.wait(lock, [&] { return !m_Paths.contains(path); });
        m_Paths.insert(path);
    }

    void Leave(const std::string& path) {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Paths.erase(path);
        }
        m_Left.notify_all();
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Left;
    std::set<std::string> m_Paths;
};

struct Writing : NonCopyable {
    explicit Writing(std::string file) : path(std::move(file)) { Writers::Instance().Enter(path); }
    ~Writing() { Writers::Instance().Leave(path); }

    const std::string path;
};

void ThrowIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) {
        throw HttpError(HttpResult::Aborted, "The download was stopped.");
    }
}

bool StartsAt(const HttpStream& answer, int64_t offset) {
    try {
        return answer.rangeStart() == offset;
    } catch (const HttpError&) {
        return false;
    }
}

/// The answer that carries on from `offset`, or else the whole file, and then `offset` becomes 0. A partial answer that
/// starts elsewhere would be wrong at every later try too, so the whole file is asked for at once.
std::unique_ptr<HttpStream> Answer(const ResumableFile& file, int64_t& offset) {
    auto answer = std::make_unique<HttpStream>(HttpRequest{.url = file.url, .offset = offset, .stop = file.stop});
    if (answer->status() == k_WholeBody) {
        offset = 0;
    }
    if (offset == 0 || StartsAt(*answer, offset)) {
        return answer;
    }
    Console::Warning(
        fmt::format("{}: asked for the bytes from {} on, the server answered {} from elsewhere; the whole "
                    "file is asked for.",
                    file.url, offset, answer->status()));
    offset = 0;
    answer.reset();
    return std::make_unique<HttpStream>(HttpRequest{.url = file.url, .stop = file.stop});
}

/// Writes the body after the `bytes` that the partial file keeps, each piece as it comes.
void Receive(const ResumableFile& file, HttpStream& answer, int64_t bytes) {
    if (answer.status() != k_WholeBody && !(answer.status() == k_PartOfBody && StartsAt(answer, bytes))) {
        throw Error(fmt::format("{}: asked for the bytes from {} on, the server answered {}.", file.url, bytes,
                                answer.status()));
    }
    const auto tell = [&] {
        if (file.onProgress) {
            file.onProgress(bytes);
        }
    };
    const int64_t end = answer.contentLength() ? bytes + *answer.contentLength() : file.size;
    FileStream partial(file.partialPath, bytes > 0 ? FileStream::Mode::Append : FileStream::Mode::Create);
    tell();
    Bytes buffer(k_ChunkSize);
    // A body that runs past the listed size is not read to its end.
    while (const size_t count = file.size <= 0 || bytes <= file.size ? answer.Read(buffer) : 0) {
        ThrowIfStopped(file.stop);
        partial.Write(std::span(buffer).first(count));
        partial.Flush();
        if (file.digest) {
            file.digest->Add(std::span(buffer).first(count));
        }
        bytes += static_cast<int64_t>(count);
        tell();
    }
    if (bytes < end) {
        throw Error(fmt::format("The download ended after {} of {} bytes.", bytes, end));
    }
}

/// The bytes that a run goes on from, which arrived in runs before it.
void DigestKeptBytes(const ResumableFile& file) {
    if (file.digest) {
        file.digest->AddFile(file.partialPath);
    }
}

} // namespace

bool ResumableFile::Fetch() const {
    ThrowIfStopped(stop);
    const Writing writing(partialPath);
    if (!Files::Exists(partialPath)) {
        Files::WriteBytes(partialPath, {});
    }
    int64_t bytes = Files::Size(partialPath);
    if (size > 0 && bytes >= size) {
        DigestKeptBytes(*this);
        return false;
    }
    const std::unique_ptr<HttpStream> answer = Answer(*this, bytes);
    if (bytes > 0) {
        DigestKeptBytes(*this);
    }
    Receive(*this, *answer, bytes);
    return true;
}

bool ResumableFile::MoveIfSound(const std::string& sha256, const std::string& path) const {
    if (!digest) {
        throw InvalidOperationError("MoveIfSound needs the digest that Fetch took.");
    }
    const Writing writing(partialPath);
    if (Files::Size(partialPath) == size && digest->Finish() == sha256) {
        Files::Move(partialPath, path);
        return true;
    }
    Files::Delete(partialPath);
    return false;
}

} // namespace orrin::engine
