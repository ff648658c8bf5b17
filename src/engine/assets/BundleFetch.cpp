#include "engine/assets/BundleFetch.h"

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/assets/Locations.h"
#include "engine/base/Application.h"
#include "engine/base/Files.h"
#include "engine/base/threads/BlockingPool.h"
#include "engine/io/Digest.h"
#include "engine/io/Http.h"
#include "engine/io/Zip.h"

namespace orrin::engine {
namespace {

constexpr size_t k_ChunkSize = 64 * 1024;

std::string Resolve(const BundleInfo& bundle) {
    return Locations::Resolve(Location::Kind::Bundle, bundle.name, bundle.address);
}

std::string CachePathOf(const BundleInfo& bundle) {
    return Paths::JoinInside(Locations::cacheFolder(), bundle.name);
}

/// Only checked files enter the cache, under a name that tells their content.
bool IsCached(const BundleInfo& bundle) {
    const std::string path = CachePathOf(bundle);
    return Files::Exists(path) && Files::Size(path) == bundle.size;
}

void Check(const BundleInfo& bundle, const std::string& source, int64_t size, const std::string& sha256) {
    if (size != bundle.size || sha256 != bundle.sha256) {
        throw FormatError(fmt::format("{} is not the bundle that the catalogue lists.", source));
    }
}

/// Reads each file once in a run.
void CheckLocalFile(const BundleInfo& bundle, const std::string& path) {
    static Immortal<std::mutex> mutex;
    static Immortal<std::unordered_set<std::string>> checked;
    if (const std::scoped_lock lock(*mutex); checked->contains(path)) {
        return;
    }
    Check(bundle, path, Files::Size(path), Digest::OfFile(Digest::Kind::Sha256, path));
    const std::scoped_lock lock(*mutex);
    checked->insert(path);
}

/// A download that was given up may still be writing, so no name is used twice. A killed run's files go at first use.
std::string NewPartialFile() {
    static const Immortal<std::string> folder([] {
        std::string path = Paths::Join(Locations::cacheFolder(), "partial");
        Files::Delete(path);
        Files::CreateFolder(path);
        return path;
    }());
    static std::atomic<int> count = 0;
    return Paths::Join(*folder, std::to_string(++count));
}

} // namespace

struct BundleFetch::Work {
    BundleInfo bundle;
    /// What the transform hook made of `ownAddress`.
    std::string source;
    std::string ownAddress;
    std::stop_source stop;
    std::atomic<int64_t> receivedBytes = 0;
    std::atomic<bool> hasFailed = false;

    /// Opening reads the whole directory, so the loads that share the fetch share that too.
    std::optional<ZipReader> zip;
    std::mutex zipMutex;

    Bytes Read(const std::string& path, const std::string& file) {
        const std::scoped_lock lock(zipMutex);
        const ZipEntry* entry = (zip ? *zip : zip.emplace(path)).Find(file);
        if (!entry) {
            throw FormatError(fmt::format("{} has no {}.", path, file));
        }
        return zip->Read(*entry);
    }

    std::string Run() {
        try {
            return Http::IsUrl(source) ? FromServer(source) : FromDisk();
        } catch (...) {
            hasFailed = true;
            throw;
        }
    }

    std::string FromDisk() {
        try {
            // The package is vouched for by whatever installed it.
            if (Paths::Below(Application::folders().packaged, source).empty()) {
                CheckLocalFile(bundle, source);
            }
            return source;
        } catch (const FormatError& error) {
            // A local file wins by its name alone, so without this a damaged one would be in the way for good.
            if (!Http::IsUrl(ownAddress)) {
                throw;
            }
            Console::Warning(error.what());
            return FromServer(ownAddress);
        }
    }

    std::string FromServer(const std::string& url) {
        if (!IsCached(bundle)) {
            const std::string partial = NewPartialFile();
            try {
                Download(url, partial);
                Files::Move(partial, CachePathOf(bundle));
            } catch (...) {
                Files::Delete(partial);
                throw;
            }
        }
        return CachePathOf(bundle);
    }

    void Download(const std::string& url, const std::string& path) {
        HttpStream answer({.url = url, .stop = stop.get_token()});
        FileStream file(path, FileStream::Mode::Create);
        Digest digest(Digest::Kind::Sha256);
        Bytes buffer(k_ChunkSize);
        int64_t size = 0;
        // A body that runs past the listed size is not read to its end.
        while (const size_t count = size <= bundle.size ? answer.Read(buffer) : 0) {
            const std::span chunk(buffer.data(), count);
            file.Write(chunk);
            digest.Add(chunk);
            size += static_cast<int64_t>(count);
            receivedBytes = std::min(size, bundle.size);
        }
        Check(bundle, url, size, digest.Finish());
        file.Flush();
    }
};

std::shared_ptr<BundleFetch> BundleFetch::Of(const BundleInfo& bundle) {
    static Immortal<std::unordered_map<std::string, std::weak_ptr<BundleFetch>>> byName;
    std::shared_ptr<BundleFetch> fetch = (*byName)[bundle.name].lock();
    if (!fetch || fetch->m_Work->hasFailed) {
        (*byName)[bundle.name] = fetch = std::make_shared<BundleFetch>(bundle);
    }
    return fetch;
}

bool BundleFetch::NeedsDownload(const BundleInfo& bundle) {
    return Http::IsUrl(Resolve(bundle)) && !IsCached(bundle);
}

BundleFetch::BundleFetch(const BundleInfo& bundle)
    : m_Work(new Work{.bundle = bundle, .source = Resolve(bundle), .ownAddress = Locations::Evaluate(bundle.address)}),
      m_Path(BlockingPool::Run([work = m_Work] { return work->Run(); })) {}

BundleFetch::~BundleFetch() {
    m_Work->stop.request_stop();
}

std::function<Bytes(const std::string&)> BundleFetch::reader() const {
    return [work = m_Work, path = m_Path](const std::string& file) { return work->Read(path.get(), file); };
}

int64_t BundleFetch::receivedBytes() const {
    return m_Work->receivedBytes;
}

} // namespace orrin::engine
