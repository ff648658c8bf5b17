/*
 * Times downloading and unpacking a pack through MyHttp against plain libcurl and libzip, with
 * packs of 2 and 20 bundles. PackServer builds the packs and serves them from this process, and
 * DownloadPack empties the target folders, runs one of the two ways and measures time and peak
 * memory. Neither way reports failure; DownloadPack looks for the last bundle at the end instead.
 */
#include <array>
#include <map>
#include <random>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>
#include <zip.h>

#include "engine/base/files/Files.h"
#include "engine/host/FrameLoop.h"
#include "engine/io/Digest.h"
#include "engine/io/Owned.h"
#include "engine/io/Zip.h"
#include "loopback/HttpServer.h"
#include "startup/download/MyHttp.h"
#include "startup/download/PathManagerRuntime.h"
#include "support/Bench.h"
#include "support/ResidentPeak.h"

namespace orrin::bench {
namespace {

constexpr size_t k_BundleSize = 5'000'000;
/// A pack of 10 MB and one of 100 MB, to tell whether memory grows with the pack.
constexpr std::array k_BundleCounts = {2, 20};
constexpr size_t k_CopySize = 64 * 1024;
constexpr double k_Megabyte = 1e6;

/// A pack as its list gives it.
struct ListedPack {
    std::string url;
    int64_t length = 0;
    std::string sha256;
};

/// Serves "/<n>/pack.zip" for each count `n` of bundles of 5 MB, which, like real ones, do not compress.
struct PackServer {
    PackServer() {
        Bytes bundle(k_BundleSize);
        // The generator starts from its default seed, so the bytes are the same in each run.
        std::ranges::generate(bundle, std::minstd_rand());
        for (const int bundleCount : k_BundleCounts) {
            const std::string folder = FileUtils::GetCachePath("server/" + std::to_string(bundleCount));
            ZipWriter pack;
            for (int i = 0; i < bundleCount; ++i) {
                pack.Add(std::to_string(i) + ".bundle", bundle);
            }
            const std::string path = folder + "/pack.zip";
            // Saved before its size and digest are taken, as both are read from the file.
            pack.Save(path);
            server.ServeFolder("/" + std::to_string(bundleCount), folder);
            packs[bundleCount] = {server.Url(fmt::format("/{}/pack.zip", bundleCount)), Files::Size(path),
                                  Digest::OfFile(Digest::Kind::Sha256, path)};
        }
    }

    loopback::HttpServer server;
    std::map<int, ListedPack> packs;
};

void WithJob(const ListedPack& pack) {
    const auto job = std::make_shared<MyHttp>("pack", pack.url, PathManagerRuntime::savePath(), pack.length, true, 0);
    job->SetHandler(std::make_shared<FileDownloadHandler>());
    // The handler and the expected digest are set before the start, so the job has them from its
    // first byte.
    job->SetExpectedSha256(pack.sha256);
    job->TryStart(true);
    while (!job->handler()->isDone) {
        // Frames are run by hand while waiting, as no other loop is running here. The pause keeps
        // the wait from taking a whole core, and can add about a millisecond to the time.
        FrameLoop::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void WithLibraries(const ListedPack& pack) {
    using File = Owned<std::FILE, std::fclose>;
    const std::string path = PathManagerRuntime::savePath() + "/pack.zip";
    {
        // The block closes the file, and so writes out its buffer, before the archive is opened
        // from the same path.
        const File file(std::fopen(path.c_str(), "wb"));
        const Owned<CURL, curl_easy_cleanup> curl(curl_easy_init());
        curl_easy_setopt(curl.get(), CURLOPT_URL, pack.url.c_str());
        // Without a write function of its own, libcurl passes the data to fwrite with this file,
        // so the pack goes to disk piece by piece.
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
        curl_easy_perform(curl.get());
    }
    // The archive is only read, so it is discarded rather than closed, as there are no changes to
    // write.
    const Owned<zip_t, zip_discard> archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr));
    Bytes buffer(k_CopySize);
    for (int i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        const std::string target = Paths::Join(PathManagerRuntime::downloadPath(), zip_get_name(archive.get(), i, 0));
        const File file(std::fopen(target.c_str(), "wb"));
        const Owned<zip_file_t, zip_fclose> entry(zip_fopen_index(archive.get(), i, 0));
        // Holds at most 64 KB of an entry at a time. zip_fread gives 0 at the end and -1 on an
        // error, and both end the loop.
        for (zip_int64_t count = 0; (count = zip_fread(entry.get(), buffer.data(), buffer.size())) > 0;) {
            std::fwrite(buffer.data(), 1, count, file.get());
        }
    }
}

/// Also reports, as "peakMB" and in the label, how far the process's resident set rose above what it held before the
/// first download: it would grow with the pack if a pack or an entry were held whole.
void DownloadPack(benchmark::State& state, int bundleCount, void (*fetchAndUnpack)(const ListedPack&)) {
    // Static, so the packs are built and hashed once per process and not for each call.
    static const Immortal<PackServer> server;
    // Throws for a count that is not in k_BundleCounts, so benchmarks may be registered only with
    // those.
    const ListedPack& pack = server->packs.at(bundleCount);
    const auto work = [&] {
        // Each run starts from empty folders, so no run can profit from files of the one before.
        // This small cost is part of the time.
        for (const std::string& folder : {PathManagerRuntime::savePath(), PathManagerRuntime::downloadPath()}) {
            Files::Delete(folder);
            Files::CreateFolder(folder);
        }
        fetchAndUnpack(pack);
    };
    // Made after the server, so the memory used to build the packs does not count as growth, and
    // before Measure, so the warm-up download does.
    const ResidentPeak peak;
    Measure(state, work, 1);
    const double peakMegabytes = static_cast<double>(peak.growth()) / k_Megabyte;
    state.counters["peakMB"] = peakMegabytes;
    state.SetLabel(
        fmt::format("{} MB pack, peak resident +{:.1f} MB", bundleCount * k_BundleSize / 1'000'000, peakMegabytes));
    // Bundles are numbered from 0, so for 20 the last is 19.bundle. As the folders are emptied
    // each time, this shows only that the last run got through.
    if (!Files::Exists(fmt::format("{}/{}.bundle", PathManagerRuntime::downloadPath(), bundleCount - 1))) {
        state.SkipWithError("The pack did not arrive.");
    }
}

ORRIN_BENCHMARK("Pack/Download", DownloadPack, 20, WithJob);
ORRIN_BENCHMARK("Pack/Download/baseline", DownloadPack, 20, WithLibraries);
ORRIN_BENCHMARK("Pack/Download/10MB", DownloadPack, 2, WithJob);
ORRIN_BENCHMARK("Pack/Download/10MB/baseline", DownloadPack, 2, WithLibraries);

} // namespace
} // namespace orrin::bench
