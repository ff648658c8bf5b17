#include "engine/assets/BundleFetch.h"

#include <atomic>
#include <mutex>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/assets/Catalogues.h"
#include "engine/assets/Locations.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/threads/BlockingPool.h"
#include "engine/io/Digest.h"
#include "engine/io/Http.h"
#include "engine/io/ResumableFile.h"
#include "engine/io/Zip.h"

namespace orrin::engine {
namespace {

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

FormatError NotTheListedBundle(const std::string& source) {
    return FormatError(fmt::format("{} is not the bundle that the catalogue lists.", source));
}

void Check(const BundleInfo& bundle, const std::string& source, int64_t size, const std::string& sha256) {
    if (size != bundle.size || sha256 != bundle.sha256) {
        throw NotTheListedBundle(source);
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

std::string partialFolder() {
    return Paths::Join(Locations::cacheFolder(), "partial");
}

/// A bundle's bytes gather under its name, which tells its content, so a later run goes on from them. What was left of
/// the bundles that the catalogue no longer lists goes at first use.
void ClearPartialFilesOfOtherBundles() {
    static const bool isCleared = [] {
        std::set<std::string, std::less<>> listed;
        for (const BundleInfo& bundle : Catalogues::current().bundles) {
            listed.insert(bundle.name);
        }
        Files::CreateFolder(partialFolder());
        for (const std::string& file : Files::ListFiles(partialFolder())) {
            if (!listed.contains(Paths::FileName(file))) {
                Files::Delete(file);
            }
        }
        return true;
    }();
    static_cast<void>(isCleared);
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
            Digest digest(Digest::Kind::Sha256);
            const ResumableFile file{
                .url = url,
                .partialPath = Paths::JoinInside(partialFolder(), bundle.name),
                .size = bundle.size,
                .stop = stop.get_token(),
                .onProgress = [this](int64_t bytes) { receivedBytes = std::min(bytes, bundle.size); },
                .digest = &digest};
            file.Fetch();
            if (!file.MoveIfSound(bundle.sha256, CachePathOf(bundle))) {
                throw NotTheListedBundle(url);
            }
        }
        return CachePathOf(bundle);
    }
};

std::shared_ptr<BundleFetch> BundleFetch::Of(const BundleInfo& bundle) {
    static Immortal<std::unordered_map<std::string, std::weak_ptr<BundleFetch>>> byName;
    ClearPartialFilesOfOtherBundles();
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
