#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/assets/Catalogue.h"
#include "engine/base/files/ByteStream.h"

namespace orrin::engine {

/// Gets one bundle onto the disk, checked, on another thread. Everything that needs the bundle at one time shares one
/// fetch; when the last of them drops it, a download is given up. Main thread only.
class BundleFetch : NonCopyable {
public:
    static std::shared_ptr<BundleFetch> Of(const BundleInfo& bundle);

    /// False for a bundle that is local or cached.
    static bool NeedsDownload(const BundleInfo& bundle);

    explicit BundleFetch(const BundleInfo& bundle);
    ~BundleFetch();

    /// Gives the local file, or throws why there is none.
    const std::shared_future<std::string>& path() const { return m_Path; }

    /// For any thread: waits for the bundle, and reads one of its files.
    std::function<Bytes(const std::string& file)> reader() const;

    int64_t receivedBytes() const;

private:
    struct Work;

    std::shared_ptr<Work> m_Work;
    std::shared_future<std::string> m_Path;
};

} // namespace orrin::engine
