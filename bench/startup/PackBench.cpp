#include <random>
#include <thread>

#include <curl/curl.h>
#include <zip.h>

#include "engine/base/Files.h"
#include "engine/host/FrameLoop.h"
#include "engine/io/Owned.h"
#include "engine/io/Zip.h"
#include "loopback/HttpServer.h"
#include "startup/download/MyHttp.h"
#include "startup/download/PathManagerRuntime.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

constexpr int k_BundleCount = 20;
constexpr size_t k_BundleSize = 5'000'000;
constexpr size_t k_CopySize = 64 * 1024;

/// Serves 100 MB that, like bundles, do not compress.
struct PackServer {
    PackServer() {
        const std::string folder = FileUtils::GetCachePath("server");
        Bytes bundle(k_BundleSize);
        std::ranges::generate(bundle, std::minstd_rand());
        ZipWriter pack;
        for (int i = 0; i < k_BundleCount; ++i) {
            pack.Add(std::to_string(i) + ".bundle", bundle);
        }
        pack.Save(folder + "/pack.zip");
        server.ServeFolder("", folder);
    }

    loopback::HttpServer server;
};

void WithJob(const std::string& url) {
    const auto job = std::make_shared<MyHttp>("pack", url, PathManagerRuntime::savePath(), 0, true, 0);
    job->SetHandler(std::make_shared<FileDownloadHandler>());
    job->TryStart(true);
    while (!job->handler()->isDone) {
        FrameLoop::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void WithLibraries(const std::string& url) {
    using File = Owned<std::FILE, std::fclose>;
    const std::string path = PathManagerRuntime::savePath() + "/pack.zip";
    {
        const File file(std::fopen(path.c_str(), "wb"));
        const Owned<CURL, curl_easy_cleanup> curl(curl_easy_init());
        curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
        curl_easy_perform(curl.get());
    }
    const Owned<zip_t, zip_discard> archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr));
    Bytes buffer(k_CopySize);
    for (int i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        const std::string target = Paths::Join(PathManagerRuntime::downloadPath(), zip_get_name(archive.get(), i, 0));
        const File file(std::fopen(target.c_str(), "wb"));
        const Owned<zip_file_t, zip_fclose> entry(zip_fopen_index(archive.get(), i, 0));
        for (zip_int64_t count = 0; (count = zip_fread(entry.get(), buffer.data(), buffer.size())) > 0;) {
            std::fwrite(buffer.data(), 1, count, file.get());
        }
    }
}

void DownloadPack(benchmark::State& state, void (*fetchAndUnpack)(const std::string&)) {
    static const Immortal<PackServer> pack;
    const auto work = [&] {
        for (const std::string& folder : {PathManagerRuntime::savePath(), PathManagerRuntime::downloadPath()}) {
            Files::Delete(folder);
            Files::CreateFolder(folder);
        }
        fetchAndUnpack(pack->server.Url("/pack.zip"));
    };
    Measure(state, work, 1);
    if (!Files::Exists(PathManagerRuntime::downloadPath() + "/0.bundle")) {
        state.SkipWithError("The pack did not arrive.");
    }
}

ORRIN_BENCHMARK("Pack/Download", DownloadPack, WithJob);
ORRIN_BENCHMARK("Pack/Download/baseline", DownloadPack, WithLibraries);

} // namespace
} // namespace orrin::bench
