#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "core/app/Core.h"
#include "core/assets/AssetManager.h"
#include "core/objects/GameObjectPool.h"
#include "engine/assets/Operation.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/gfx/device/GraphicsDevice.h"
#include "engine/io/Digest.h"
#include "engine/io/Zip.h"
#include "engine/scene/Scene.h"
#include "engine/scene/types/JsonMapper.h"
#include "platform/local/LocalPlatform.h"
#include "server/Backend.h"
#include "sim/hordes/ZombieManager.h"
#include "startup/download/DLCManager.h"
#include "startup/screens/HotFixTexts.h"
#include "tour/Tour.h"
#include "world/GameWorldManager.h"

namespace orrin::test {
namespace {

using loopback::Fault;
using sample::Backend;
using sample::Tour;
using testing::IsEmpty;

constexpr const char* k_Updated = "Content 1.0.1, rules edition 2: Fresh";
constexpr const char* k_Catalogue = "/content/catalog_1_0_1.zip";
constexpr const char* k_Pack = "/content/packs/1.0.0/Extras.zip";

/// A program that runs with nothing to read, and with one of its streams going to a file.
class Launch : NonCopyable {
public:
    explicit Launch(std::vector<std::string> command, int stream = STDOUT_FILENO) {
        std::vector<char*> arguments(command.size() + 1);
        std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, stream, m_Output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_EQ(posix_spawn(&m_Process, arguments[0], &actions, nullptr, arguments.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    /// What it has printed.
    std::string Finish(int exitCode = EXIT_SUCCESS) const {
        int status = 0;
        waitpid(m_Process, &status, 0);
        EXPECT_EQ(status, W_EXITCODE(exitCode, 0));
        return Files::ReadText(m_Output);
    }

    void SignalWhen(int signal, const std::function<bool()>& condition) const {
        while (!condition()) {
            ASSERT_EQ(waitpid(m_Process, nullptr, WNOHANG), 0) << "It has ended too soon.";
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        kill(m_Process, signal);
    }

    void KillWhen(const std::function<bool()>& condition) const {
        SignalWhen(SIGKILL, condition);
        waitpid(m_Process, nullptr, 0);
    }

    /// Kills it once `condition` holds, unless it has ended by then, and answers whether it has.
    bool EndsBefore(const std::function<bool()>& condition,
                    std::chrono::microseconds interval = std::chrono::microseconds(200)) {
        while (!condition()) {
            if (waitpid(m_Process, &m_Status, WNOHANG) == m_Process) {
                return true;
            }
            std::this_thread::sleep_for(interval);
        }
        kill(m_Process, SIGKILL);
        waitpid(m_Process, &m_Status, 0);
        return false;
    }

    /// What an ended run has printed.
    std::string Output() const {
        EXPECT_EQ(m_Status, W_EXITCODE(EXIT_SUCCESS, 0));
        return Files::ReadText(m_Output);
    }

private:
    std::string m_Output = Paths::Join(Application::folders().data, "output.txt");
    pid_t m_Process = 0;
    int m_Status = 0;
};

class Sample : public testing::Test {
protected:
    /// Answers the address of the bundle with the new asset.
    std::string PublishUpdate(const std::string& version = "1.0.1", const std::string& news = "Fresh") {
        const std::vector<std::string> before = Files::ListFiles(server);
        Files::WriteText(Paths::Join(backend.sourceFolder(), "assets/News.txt"), news);
        backend.Publish(version);
        for (const std::string& file : Files::ListFiles(server)) {
            if (Paths::FileName(file).starts_with("base_") && std::ranges::count(before, file) == 0) {
                return Paths::Join(Backend::k_ContentPath, Paths::FileName(file));
            }
        }
        return {};
    }

    Launch Start() const { return Launch({AUTOPLAYER, backend.packageFolder(), device}); }
    /// Withdraws what was published after `version`, or announces it again.
    void Announce(const std::string& version) {
        backend.notice.hotUpdateVersion = version;
        backend.Announce();
    }
    /// The sample in this process, on a small screen like the launches': no test here looks at a picture.
    Tour Play() const { return {backend.packageFolder(), device, Tour::k_SmallScreenSize}; }

    int64_t RequestsFor(std::string_view path) const {
        return std::ranges::count_if(backend.web.requests(), [path](const auto& request) {
            return request.method == "GET" && request.path.starts_with(path);
        });
    }

    std::string OnDevice(std::string_view path) const { return Paths::Join(device + "/persistent", path); }

    const std::string root = Application::folders().data;
    const std::string device = Paths::Join(root, "device");
    const std::string server = Paths::Join(root, "backend/server");
    Backend backend{Paths::Join(root, "backend")};
};

TEST_F(Sample, ThePlayerRefusesBadOptionsInOneLineAndQuitsInOrderWhenTerminated) {
    using Command = std::vector<std::string>;
    for (const Command& command : {Command{PLAYER}, {PLAYER, "-p", root}, {PLAYER, "-p", root, "--size", "0x5"}}) {
        EXPECT_THAT(Launch(command, STDERR_FILENO).Finish(EXIT_FAILURE),
                    testing::MatchesRegex("orrin-player: [^\n]+\n"));
    }
    const Launch player({PLAYER, "-p", backend.packageFolder(), "--persistent", device, "--offscreen"});
    player.SignalWhen(SIGTERM, [&] { return RequestsFor(Backend::k_NoticePath) > 0; });
    player.Finish();
}

TEST_F(Sample, TheServerSaysWhereItServesAndWhereTheFilesThatPointAPackageAtItAre) {
    const std::string folder = Paths::Join(root, "served");
    // Named as a reader names it, from where it runs; it serves until its input ends, which is at once.
    const std::string said = Launch({SERVER, std::filesystem::relative(folder).string()}).Finish();

    std::smatch line;
    ASSERT_TRUE(std::regex_match(said, line,
                                 std::regex("Serving at https://127\\.0\\.0\\.1:(\\d+); copy Settings\\.json and "
                                            "SampleServer\\.pem from (.+)\n")))
        << said;
    const std::string package = line[2];
    EXPECT_EQ(package, Paths::Join(folder, "package"));
    EXPECT_THAT(Files::ReadText(Paths::Join(package, "Settings.json")),
                testing::HasSubstr(fmt::format("\"127.0.0.1:{}\"", line[1].str())));
    EXPECT_TRUE(Files::Exists(Paths::Join(package, "SampleServer.pem")));
}

TEST_F(Sample, NewCodeAndContentRunAndTheNextLaunchDownloadsNothing) {
    PublishUpdate();
    EXPECT_EQ(Start().Finish(), k_Updated);
    const int64_t downloads = RequestsFor(Backend::k_ContentPath);
    EXPECT_EQ(Start().Finish(), k_Updated);
    EXPECT_EQ(RequestsFor(Backend::k_ContentPath), downloads);
}

TEST_F(Sample, AHotFixSurvivesBeingKilledAtEachStep) {
    const std::string bundle = PublishUpdate();
    for (const std::string& path : {std::string(k_Catalogue), bundle}) {
        backend.web.AddFault(path, {.kind = Fault::Kind::Stall, .offset = 500});
        Start().KillWhen([&] { return RequestsFor(path) > 0; });
        backend.web.Resume();
        EXPECT_FALSE(Files::Exists(OnDevice("version.json")));
    }
    Start().KillWhen([&] { return RequestsFor(bundle) > 1; });
    Start().KillWhen([&] { return Files::Exists(OnDevice("version.json")); });
    EXPECT_EQ(Start().Finish(), k_Updated);
}

constexpr const char* k_FetchedFolders[] = {"content_cache", "download_temp"};

/// By name, with their digests: what the device keeps of its downloads, or what the server has, leaving out partial
/// files and flags.
std::map<std::string, std::string> DigestsBelow(const std::string& root, std::span<const char* const> folders) {
    std::map<std::string, std::string> files;
    for (const char* folder : folders) {
        const std::string path = Paths::Join(root, folder);
        for (const std::string& file :
             Files::FolderExists(path) ? Files::ListFiles(path, Files::Depth::Recursive) : std::vector<std::string>()) {
            const std::string_view name = Paths::FileName(file);
            if (!name.starts_with("DLC_") && Paths::FileName(Paths::Folder(file)) != "partial") {
                files[std::string(name)] = Digest::OfFile(Digest::Kind::Sha256, file);
            }
        }
    }
    return files;
}

/// The bytes of what the device has fetched since `before`: bundles, and the zips of the catalogue and of the pack.
int64_t SizeOfNew(const std::string& persistent, const std::map<std::string, std::string>& before) {
    int64_t size = 0;
    for (const char* folder : k_FetchedFolders) {
        for (const std::string& file : Files::ListFiles(Paths::Join(persistent, folder))) {
            const auto known = before.find(std::string(Paths::FileName(file)));
            const bool isNew = known == before.end() || known->second != Digest::OfFile(Digest::Kind::Sha256, file);
            size += isNew ? Files::Size(file) : 0;
        }
    }
    return size;
}

/// By name, the bytes that the device keeps of its unfinished downloads. The catalogue's zip is left out: it is fetched
/// afresh at every launch, since its name may be published again with other bytes.
std::map<std::string, int64_t> KeptBytes(const std::string& persistent) {
    std::map<std::string, int64_t> kept;
    for (const char* folder : {"content_cache/partial", "download_temp"}) {
        const std::string path = Paths::Join(persistent, folder);
        for (const std::string& file :
             Files::FolderExists(path) ? Files::ListFiles(path) : std::vector<std::string>()) {
            if (!Paths::FileName(file).starts_with("catalog_")) {
                kept[std::string(Paths::FileName(file))] = Files::Size(file);
            }
        }
    }
    return kept;
}

/// The files that these requests asked for from a byte before what the device kept of them: bytes fetched twice.
std::set<std::string> FetchedAgain(std::span<const loopback::HttpServer::Request> requests,
                                   const std::map<std::string, int64_t>& kept) {
    std::set<std::string> again;
    for (const loopback::HttpServer::Request& request : requests) {
        const auto known = kept.find(std::string(Paths::FileName(request.path)));
        if (request.method == "GET" && known != kept.end() && request.rangeStart.value_or(0) < known->second) {
            again.insert(known->first);
        }
    }
    return again;
}

/// Half of the kills come after a random time, and half after a random number of bytes, which falls inside the
/// transfers. Seeded, so that every run kills at the same moments.
class RandomKills {
public:
    explicit RandomKills(const loopback::HttpServer& web) : m_Web(web) {}

    /// Kills the launch at its moment, unless it ends first, and answers whether it did.
    bool Outlives(Launch& launch) {
        const auto moment = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_Delay(m_Random));
        const int64_t lastByte = m_Web.bytesSent() + m_Bytes(m_Random);
        if (m_ByBytes(m_Random)) {
            return launch.EndsBefore([&] { return m_Web.bytesSent() >= lastByte; });
        }
        return launch.EndsBefore([&] { return std::chrono::steady_clock::now() >= moment; });
    }

private:
    static constexpr int64_t k_LatestMilliseconds = 1000;
    static constexpr int64_t k_MostBytes = 256 * 1024;

    const loopback::HttpServer& m_Web;
    std::minstd_rand m_Random{27};
    std::uniform_int_distribution<int64_t> m_Delay{0, k_LatestMilliseconds};
    std::uniform_int_distribution<int64_t> m_Bytes{0, k_MostBytes};
    std::bernoulli_distribution m_ByBytes;
};

/// Kills the player at random moments of a string of updates on a slow line: each update still ends whole, with every
/// file as the server has it, and costs little more than its bytes.
TEST_F(Sample, UpdatesKilledAtRandomMomentsFinishWithTheBytesTheyHad) {
    constexpr int k_Updates = 3;
    constexpr int k_KillsPerUpdate = 30;
    constexpr int64_t k_BytesPerSecond = 512 * 1024;
    /// Each launch fetches the notice and the catalogue's zip again, and a kill loses what was on the line and in the
    /// player's hands, which grows while a busy machine keeps the player from reading: up to 800 KB a kill under the
    /// address sanitizer. So a launch may waste at most the player's 1 MiB of received bytes and a little more, however
    /// slow the machine; that no kept byte is fetched again is checked request by request.
    constexpr int64_t k_MostBytesLostALaunch = 1536 * 1024;
    RandomKills kills(backend.web);
    backend.web.SetBytesPerSecond(k_BytesPerSecond);
    for (int update = 1; update <= k_Updates; ++update) {
        const std::string version = fmt::format("1.0.{}", update);
        const std::string news = fmt::format("Fresh {}", update);
        PublishUpdate(version, news);
        const std::map<std::string, std::string> before = DigestsBelow(OnDevice(""), k_FetchedFolders);
        const int64_t bytesBefore = backend.web.bytesSent();
        int launches = 0;
        std::string output;
        std::set<std::string> fetchedAgain;
        while (output.empty()) {
            const std::map<std::string, int64_t> kept = KeptBytes(OnDevice(""));
            const size_t requestsBefore = backend.web.requests().size();
            Launch launch = Start();
            if (++launches > k_KillsPerUpdate) {
                output = launch.Finish();
            } else if (kills.Outlives(launch)) {
                output = launch.Output();
            }
            const std::vector<loopback::HttpServer::Request> requests = backend.web.requests();
            fetchedAgain.merge(FetchedAgain(std::span(requests).subspan(requestsBefore), kept));
        }
        EXPECT_EQ(output, fmt::format("Content {}, rules edition 2: {}", version, news));
        const std::map<std::string, std::string> published = DigestsBelow(server, {{""}});
        for (const auto& [name, digest] :
             DigestsBelow(OnDevice(""), {{"download", "content_cache", "download_temp"}})) {
            EXPECT_EQ(digest, published.at(name)) << name;
        }
        const int64_t fetched = backend.web.bytesSent() - bytesBefore;
        const int64_t needed = SizeOfNew(OnDevice(""), before);
        EXPECT_LT(fetched, needed + launches * k_MostBytesLostALaunch)
            << version << " took " << launches << " launches";
        EXPECT_THAT(fetchedAgain, IsEmpty()) << version;
    }
}

/// A hostile server's pack, made from the honest one and from the server's files of before the update.
struct HostilePack {
    std::string name;
    Bytes (*make)(const std::string& honestPack, const std::string& serverBefore, int64_t listedLength);
    /// What the packaged list gives of the pack: an older package's list has no digest, and may have no length.
    bool isLengthListed = false;
    bool isDigestListed = false;
    /// What the refusal logs.
    std::vector<std::string> errors;
};

Bytes Saved(const ZipWriter& zip) {
    const std::string path = Paths::Join(Application::folders().data, "hostile.zip");
    zip.Save(path);
    return Files::ReadBytes(path);
}

ZipWriter CopyOf(const std::string& pack) {
    ZipWriter zip;
    const ZipReader honest(pack);
    for (const ZipEntry& entry : honest.entries()) {
        zip.Add(entry.name, honest.Read(entry));
    }
    return zip;
}

/// An older catalogue and its hash, which would be taken for the update's, and another pack's flag.
Bytes WithTheFrameworksNames(const std::string& honestPack, const std::string& serverBefore, int64_t) {
    ZipWriter zip = CopyOf(honestPack);
    for (const char* file : {"catalog_1.0.0.json", "catalog_1.0.0.hash"}) {
        zip.Add(file, Files::ReadBytes(Paths::Join(serverBefore, file)));
    }
    zip.Add("DLC_Other.txt", {});
    return Saved(zip);
}

Bytes WithOneMoreFile(const std::string& honestPack, const std::string&, int64_t) {
    ZipWriter zip = CopyOf(honestPack);
    zip.Add("Readme.txt", Bytes(1000, 'x'));
    return Saved(zip);
}

/// A zip that opens, of the listed length, whose bundle has the honest one's name and 11 bytes of garbage.
Bytes GarbageOfTheListedLength(const std::string& honestPack, const std::string&, int64_t listedLength) {
    const std::string bundle = ZipReader(honestPack).entries().front().name;
    Bytes padding(listedLength);
    std::ranges::generate(padding, std::minstd_rand());
    constexpr int k_Tries = 10;
    for (int64_t paddingLength = listedLength / 2, tries = 0; tries < k_Tries; ++tries) {
        ZipWriter zip;
        zip.Add(bundle, Bytes(11, 'g'));
        zip.Add("padding", Bytes(padding.begin(), padding.begin() + paddingLength));
        Bytes bytes = Saved(zip);
        if (std::ssize(bytes) == listedLength) {
            return bytes;
        }
        paddingLength += listedLength - std::ssize(bytes);
    }
    throw Error("No padding gives the listed length.");
}

void PrintTo(const HostilePack& pack, std::ostream* stream) {
    *stream << pack.name;
}

class AHostilePack : public Sample, public testing::WithParamInterface<HostilePack> {
protected:
    void ListPack(const HostilePack& pack) const {
        const std::string path = Paths::Join(backend.packageFolder(), "DLCListConfig.json");
        DLCData list = FromJson<DLCData>(Files::ReadText(path), path).value();
        DLCEntry& entry = list.allDLC.at(0);
        if (!pack.isLengthListed) {
            entry.length = 0;
        }
        if (!pack.isDigestListed) {
            entry.sha256.clear();
        }
        Files::WriteText(path, Text::Replace(ToJson(list), R"(,"sha256":"")", ""));
    }
};

/// The pack of a hostile server is refused whole, and the next launch, against an honest server, has the update and
/// installs the pack.
TEST_P(AHostilePack, TakesNothingAndTheNextLaunchInstallsTheHonestOne) {
    const std::string serverBefore = Paths::Join(root, "server-before");
    std::filesystem::copy(server, serverBefore, std::filesystem::copy_options::recursive);
    PublishUpdate();
    ListPack(GetParam());
    const std::string pack = Paths::Join(server, "packs/1.0.0/Extras.zip");
    const Bytes honest = Files::ReadBytes(pack);
    Files::WriteBytes(pack, GetParam().make(pack, serverBefore, std::ssize(honest)));
    {
        Tour tour = Play();
        for (const std::string& error : GetParam().errors) {
            tour.ExpectError(error);
        }
        tour.ConfirmDialog();
        tour.WaitForMenu();
        tour.Tap("Pack");
        tour.WaitUntil("the end of the pack's download", [] {
            const DownloadQueue::Jobs& jobs = DLCManager::Instance().GetAllHttp();
            return jobs.contains("Extras") && jobs.at("Extras")->handler()->isDone;
        });
    }
    EXPECT_FALSE(Files::Exists(OnDevice("download/DLC_Extras.txt")));
    EXPECT_FALSE(Files::Exists(OnDevice("download/DLC_Other.txt")));
    const std::map<std::string, std::string> published = DigestsBelow(server, {{""}});
    for (const auto& [name, digest] : DigestsBelow(OnDevice(""), {{"download"}})) {
        EXPECT_EQ(published.contains(name) ? published.at(name) : "not on the server", digest) << name;
    }
    Files::WriteBytes(pack, honest);
    EXPECT_EQ(Start().Finish(), k_Updated);
}

INSTANTIATE_TEST_SUITE_P(Sample, AHostilePack,
                         testing::Values(HostilePack{.name = "WithTheFrameworksNames",
                                                     .make = WithTheFrameworksNames,
                                                     .errors = {R"(holds "DLC_Other.txt")",
                                                                R"(holds "DLC_Other.txt")"}},
                                         HostilePack{.name = "OfAnotherLength",
                                                     .make = WithOneMoreFile,
                                                     .isLengthListed = true,
                                                     .errors = {"bytes arrived, where"}},
                                         HostilePack{.name = "OfGarbage",
                                                     .make = GarbageOfTheListedLength,
                                                     .isLengthListed = true,
                                                     .isDigestListed = true,
                                                     .errors = {"does not have the SHA-256"}}),
                         [](const testing::TestParamInfo<HostilePack>& info) { return info.param.name; });

TEST_F(Sample, APackResumesFromTheBytesItHadWhenKilled) {
    PublishUpdate();
    const std::string partial = OnDevice("download_temp/Extras.zip");
    for (const int64_t offset : {10'000, 100'000}) {
        backend.web.AddFault(k_Pack, {.kind = Fault::Kind::Stall, .offset = offset});
        Start().KillWhen([&] { return Files::Exists(partial) && Files::Size(partial) == offset; });
        backend.web.Resume();
    }
    EXPECT_EQ(Start().Finish(), k_Updated);
    EXPECT_EQ(backend.web.requests().back().rangeStart, 100'000);
}

constexpr const char* k_NotSigned = "not signed for this package";

/// Plays the launch that refuses the module of the update that the server announces, saying `error`.
void PlayARefusal(Tour&& tour, const std::string& error = k_NotSigned) {
    tour.ExpectError(error);
    tour.ConfirmDialog();
    tour.WaitForText("Panel/Content", error);
}

TEST_F(Sample, ARejectedModuleIsSetAsideForThePackagedContentAndUpdatedAgainOnceTheServerIsRepaired) {
    backend.PublishUnderAnotherKey("1.0.1");
    PlayARefusal(Play());
    EXPECT_FALSE(Files::Exists(OnDevice("version.json")));
    Announce("1.0.0");
    EXPECT_EQ(Start().Finish(), "Content 1.0.0, rules edition 1");
    PublishUpdate();
    EXPECT_EQ(Start().Finish(), k_Updated);
}

/// An update that no launch can run, as a broken server publishes it, and what its launch says.
struct Rejection {
    std::string name;
    std::function<void(Backend&, const std::string& version)> publish;
    std::string error;

    friend void PrintTo(const Rejection& rejection, std::ostream* stream) { *stream << rejection.name; }
};

class SampleRejection : public Sample, public testing::WithParamInterface<Rejection> {};

/// The server withdraws the update, announcing the version that the device has, and then an older one. The bundles that
/// only the refused update lists are gone, and those of the content that stays are kept.
TEST_P(SampleRejection, IsSetAsideForTheLastContentWhoseModulePassed) {
    PublishUpdate();
    EXPECT_EQ(Start().Finish(), k_Updated);
    const std::map<std::string, std::string> passed = DigestsBelow(OnDevice(""), {{"content_cache"}});
    GetParam().publish(backend, "1.0.2");
    PlayARefusal(Play(), GetParam().error);
    EXPECT_EQ(DigestsBelow(OnDevice(""), {{"content_cache"}}), passed);
    for (const char* version : {"1.0.1", "1.0.0"}) {
        Announce(version);
        EXPECT_EQ(Start().Finish(), k_Updated) << version;
    }
    EXPECT_THAT(Files::ListFiles(OnDevice("download")), testing::Not(testing::Contains(testing::HasSubstr("1_0_2"))));
}

/// With other news, so that the update has a bundle to download.
void PublishWithoutAModule(Backend& backend, const std::string& version) {
    Files::WriteText(Paths::Join(backend.sourceFolder(), "assets/News.txt"), "Stale");
    backend.PublishWithoutModule(version);
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleRejection,
                         testing::Values(Rejection{"UnderAnotherKey", &Backend::PublishUnderAnotherKey, k_NotSigned},
                                         Rejection{"WithoutAModule", PublishWithoutAModule, "No module was found"}),
                         [](const testing::TestParamInfo<Rejection>& info) { return info.param.name; });

/// Kills the launch that refuses a module at random moments after it has begun to set the update aside, which is quick:
/// each next launch, to which the server announces the device's version, runs the content whose module passed.
TEST_F(Sample, KillsWhileARejectedUpdateIsSetAsideLeaveALaunchThatStarts) {
    constexpr int k_Kills = 16;
    /// Setting aside takes about a millisecond here.
    constexpr int64_t k_LatestMicroseconds = 1500;
    constexpr auto k_Interval = std::chrono::microseconds(20);
    PublishUpdate();
    EXPECT_EQ(Start().Finish(), k_Updated);
    backend.PublishUnderAnotherKey("1.0.2");
    const std::string record = OnDevice("RejectedUpdate.json");
    std::minstd_rand random{32};
    std::uniform_int_distribution<int64_t> delay{0, k_LatestMicroseconds};
    int killsInside = 0;
    for (int kill = 0; kill < k_Kills; ++kill) {
        Announce("1.0.2");
        Launch refusal = Start();
        std::optional<std::chrono::steady_clock::time_point> moment;
        const bool hasEnded = refusal.EndsBefore(
            [&] {
                if (!moment && Files::Exists(record)) {
                    moment = std::chrono::steady_clock::now() + std::chrono::microseconds(delay(random));
                }
                return moment && std::chrono::steady_clock::now() >= *moment;
            },
            k_Interval);
        killsInside += !hasEnded && Files::Exists(record);
        Announce("1.0.1");
        EXPECT_EQ(Start().Finish(), k_Updated) << "after kill " << kill;
    }
    EXPECT_GT(killsInside, 0);
}

TEST_F(Sample, RetryingWorksAfterAFailingServerAndACutDownload) {
    const std::string bundle = PublishUpdate();
    backend.web.AddFault(Backend::k_NoticePath, {.kind = Fault::Kind::Status});
    backend.web.AddFault(k_Catalogue, {.kind = Fault::Kind::Cut, .offset = 500});
    backend.web.AddFault(bundle, {.kind = Fault::Kind::Corrupt, .offset = 500});
    Tour tour = Play();
    for (const char* error : {"HTTP status 503", "DLC_DownloadError", "base_"}) {
        tour.ExpectError(error);
    }
    for (const std::string& text : {PreGameText("DownLoadConfigError"), PreGameText("DownloadFailed"),
                                    std::string("new content"), PreGameText("DownloadFailed")}) {
        tour.WaitForText("Panel/Content", text);
        tour.ConfirmDialog();
    }
    tour.WaitForMenu();
    tour.WaitForText("Version", "Content 1.0.1, rules edition 2");
}

TEST_F(Sample, AnInvalidatedSessionPassesAllStagesAgainUntilTheModuleChanges) {
    Tour tour = Play();
    LocalPlatform& platform = LocalPlatform::Instance();
    platform.script.waitsForPlayer = true;
    platform.script.sessionFault = LocalPlatformScript::SessionFault::Invalidate;
    // The notice of the fault comes with each sign-in, and stays open until the game runs.
    const auto playUntilSignedOut = [&] {
        tour.WaitUntil("the notice", [&] {
            if (const std::string screen = platform.openScreen(); !screen.empty() && screen != "SessionInvalidated") {
                platform.ConfirmScreen();
            }
            return platform.openScreen() == "SessionInvalidated";
        });
        tour.WaitForMenu();
    };
    playUntilSignedOut();
    const Ref<SceneObject> firstMenu = tour.Find("Greeting");
    platform.script.sessionFault = LocalPlatformScript::SessionFault::Invalidate;
    platform.ConfirmScreen();
    playUntilSignedOut();
    EXPECT_FALSE(firstMenu);

    PublishUpdate();
    platform.script.waitsForPlayer = false;
    platform.ConfirmScreen();
    tour.ConfirmDialog();
    tour.WaitForText("Panel/Content", PreGameText("HotDllChanged"));
}

/// What stays between sessions, by kind. It grows when a session leaks. The wrappers waiting in their pool are left
/// out, since a pool keeps as many as were ever out at once; threads go by name, to tell whose grew.
std::map<std::string, int64_t> Footprint() {
    std::vector<Ref<Transform>> sceneObjects;
    std::vector<Ref<Transform>> pooledObjects;
    std::vector<Ref<Component>> pooledComponents;
    Scene::FindAll(sceneObjects, Inactive::Include);
    GameObjectPool::Instance()->GetComponentsBelow(pooledObjects, Inactive::Include);
    GameObjectPool::Instance()->GetComponentsBelow(pooledComponents, Inactive::Include);
    const auto pooledEngineObjects = static_cast<int64_t>(pooledObjects.size() + pooledComponents.size());
    std::map<std::string, int64_t> footprint = {
        {"scene objects", std::ssize(sceneObjects) - std::ssize(pooledObjects)},
        {"engine objects", static_cast<int64_t>(Object::liveCount()) - pooledEngineObjects},
        {"asset load handles", Operation::openCount()},
        {"GPU objects", static_cast<int64_t>(Gpu::device().liveObjectCount())},
        {"open files", std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {})}};
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name = Files::ReadText(Paths::Join(thread.path().string(), "comm"));
        ++footprint["threads " + name.substr(0, name.find('\n'))];
    }
    return footprint;
}

int CountActive(Ref<Transform> parent) {
    int count = 0;
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        count += parent->GetChild(i)->sceneObject()->activeSelf();
    }
    return count;
}

/// Plays until the platform's notice of the next session fault is open, the game is on its menu and nothing loads.
void SignIn(Tour& tour, LocalPlatform& platform) {
    platform.script.sessionFault = LocalPlatformScript::SessionFault::Invalidate;
    tour.WaitUntil("the notice", [&] {
        if (const std::string screen = platform.openScreen(); !screen.empty() && screen != "SessionInvalidated") {
            platform.ConfirmScreen();
        }
        return platform.openScreen() == "SessionInvalidated";
    });
    tour.WaitForMenu();
    tour.WaitUntil("the menu's loads", [] { return AssetManager::Instance().GetLoadingAssetCount(~0) == 0; });
    tour.RunFrames(); // for what was destroyed at the end of the last one
}

void WatchWorldMap(Tour& tour) {
    tour.Tap("WorldMap");
    tour.WaitUntil("the map's cells", [] {
        return GameWorldManager::Instance().CurrentLayer() && GameWorldManager::Instance().AssetLoadDone();
    });
}

void WatchCutscene(Tour& tour) {
    tour.Tap("Cutscene");
    tour.WaitFor("Messenger");
}

void WatchEffects(Tour& tour) {
    tour.Tap("Parade");
    tour.Tap("Parade_Fireball");
    tour.WaitFor("Fireball(Clone)");
}

void WatchTroops(Tour& tour) {
    tour.Tap("Battle");
    tour.WaitUntil("the troops", [] { return CountActive(Core::GetRoot("TroopSoldierRender")) > 0; });
}

void WatchHorde(Tour& tour) {
    tour.Tap("Battle");
    tour.Tap("Battle_Horde");
    const Ref<ZombieManager> horde = tour.WaitFor("Horde(Clone)")->GetComponent<ZombieManager>();
    tour.WaitUntil("the horde runs", [&] { return CountActive(horde->transform()) > 1; });
}

/// Each session opens forms, plays sounds (its music, the clicks) and visits every place, in an order that turns by one
/// with each session, so that each place in turn is still alive when the next sign-in comes.
TEST_F(Sample, TwentyNewSignInsInTheMiddleOfPlayLeaveNoMoreBehindThanTwo) {
    constexpr int k_NewSignIns = 20;
    constexpr void (*k_Visits[])(Tour&) = {WatchWorldMap, WatchCutscene, WatchEffects, WatchTroops, WatchHorde};
    constexpr int k_VisitCount = std::size(k_Visits);
    Tour tour = Play();
    LocalPlatform& platform = LocalPlatform::Instance();
    platform.script.waitsForPlayer = true;
    SignIn(tour, platform);
    std::map<std::string, int64_t> afterSecond;
    for (int signIn = 1; signIn <= k_NewSignIns; ++signIn) {
        tour.Tap("Forms");
        tour.WaitFor("Typed");
        for (int visit = 0; visit < k_VisitCount; ++visit) {
            tour.BackToMenu();
            k_Visits[(signIn + visit) % k_VisitCount](tour);
        }
        platform.ConfirmScreen();
        SignIn(tour, platform);
        if (signIn == 2) {
            afterSecond = Footprint();
        }
    }
    EXPECT_EQ(Footprint(), afterSecond);
}

} // namespace
} // namespace orrin::test
