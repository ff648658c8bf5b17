/*
 * Downloads the bundles of some labels a few at a time, as operations advanced step by step.
 * `Start` keeps one `LabelDownload` between steps, which takes its list from `MissingBundles`,
 * hands bundles to `BundleFetch` and turns the bytes into a status. `GetSize` only sums the same
 * list. Both wait for the catalogue to be chosen, since building the list reads it.
 */
#include "engine/assets/Downloads.h"

#include <algorithm>
#include <deque>

#include "engine/assets/BundleFetch.h"
#include "engine/assets/Catalogues.h"
#include "engine/base/threads/BlockingPool.h"

namespace orrin::engine::Downloads {
namespace {

using Pace = Operation::Pace;

// Per `LabelDownload`, so two at once can have eight fetches running.
constexpr size_t k_MaxConnections = 4;

constinit bool g_RecompressesBundles = true;

struct MissingBundles {
    explicit MissingBundles(const std::vector<std::string>& labels) {
        for (const BundleInfo& bundle : Catalogues::current().bundles) {
            // A bundle with several of the labels counts once; an empty list of labels matches
            // nothing.
            const bool isWanted = std::ranges::find_first_of(bundle.labels, labels) != bundle.labels.end();
            if (isWanted && BundleFetch::NeedsDownload(bundle)) {
                bundles.push_back(bundle);
                size += bundle.size;
            }
        }
    }

    std::deque<BundleInfo> bundles;
    int64_t size = 0;
};

class LabelDownload {
public:
    explicit LabelDownload(const std::vector<std::string>& labels) : m_Missing(labels) {}

    /// Answers whether everything has arrived.
    bool Advance(Pace pace) {
        // With nothing running yet, a blocking call skips the wait and starts fetches; later
        // passes wait for the oldest until none is left.
        do {
            if (pace == Pace::Block && !m_Running.empty()) {
                m_Running.front().fetch->path().wait();
            }
            // Collecting first frees places that `StartMore` fills in the same step, so an empty
            // `m_Running` afterwards means nothing waits either.
            CollectFinished();
            StartMore();
        } while (pace == Pace::Block && !m_Running.empty());
        return m_Running.empty();
    }

    DownloadStatus status() const {
        int64_t bytes = m_FinishedBytes;
        for (const Running& running : m_Running) {
            bytes += running.fetch->receivedBytes();
        }
        // With 300 bytes finished and 50 arrived of the last 100, 350 of 400 gives 0.875. Nothing
        // missing gives 0, not a division by zero.
        const float percent = m_Missing.size > 0 ? static_cast<float>(bytes) / static_cast<float>(m_Missing.size) : 0;
        return {bytes, m_Missing.size, percent};
    }

private:
    struct Running {
        std::shared_ptr<BundleFetch> fetch;
        int64_t size;
    };

    void CollectFinished() {
        for (auto running = m_Running.begin(); running != m_Running.end();) {
            if (IsReady(running->fetch->path())) {
                // Rethrows the fetch's error, which leaves `Advance` before the bytes are counted.
                running->fetch->path().get();
                m_FinishedBytes += running->size;
                running = m_Running.erase(running);
            } else {
                ++running;
            }
        }
    }

    void StartMore() {
        for (auto& waiting = m_Missing.bundles; !waiting.empty() && m_Running.size() < k_MaxConnections;
             waiting.pop_front()) {
            m_Running.push_back({BundleFetch::Of(waiting.front()), waiting.front().size});
        }
    }

    // Its queue shrinks as fetches start, while its `size` stays the total for the status.
    MissingBundles m_Missing;
    std::vector<Running> m_Running;
    int64_t m_FinishedBytes = 0;
};

} // namespace

OperationHandle<int64_t> GetSize(const std::vector<std::string>& labels) {
    return OperationHandle<int64_t>(
        Operation::Start([labels](Pace pace, DownloadStatus&) -> std::optional<Operation::Result> {
            if (!Catalogues::Prepare(pace)) {
                return std::nullopt;
            }
            return MissingBundles(labels).size;
        }));
}

WorkHandle Start(const std::vector<std::string>& labels) {
    return WorkHandle(
        Operation::Start([labels, download = std::optional<LabelDownload>()](
                             Pace pace, DownloadStatus& status) mutable -> std::optional<Operation::Result> {
            if (!Catalogues::Prepare(pace)) {
                return std::nullopt;
            }
            // Built only now because its constructor reads `Catalogues::current()`, which would
            // block until the catalogue is chosen.
            const bool isFinished = (download ? *download : download.emplace(labels)).Advance(pace);
            status = download->status();
            return isFinished ? std::optional(Operation::Result()) : std::nullopt;
        }));
}

void StartAndRelease(const std::vector<std::string>& labels) {
    Start(labels).OnCompleted([](WorkHandle handle) { handle.Release(); });
}

bool recompressesBundles() {
    return g_RecompressesBundles;
}

void SetRecompressesBundles(bool recompresses) {
    g_RecompressesBundles = recompresses;
}

} // namespace orrin::engine::Downloads
