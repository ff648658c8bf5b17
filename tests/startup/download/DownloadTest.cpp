/*
 * Runs the pack downloads against a local HTTP server that can cut, stall, corrupt or misreport a
 * transfer, and checks what is left on disk and in the log. Each test serves zips of known bytes,
 * then either drives a single job or goes through the pack manager and its queue. Packs arrive as
 * temporary files in one folder and are unpacked into another, where a flag file marks a finished
 * pack. Most failure tests therefore look at the unpacked files, the temporary file or both. The
 * managers are singletons, and the queue moves on when its LateUpdate is called, which the tests
 * do by hand.
 */
#include <random>

#include "core/io/PrefsUtil.h"
#include "core/threads/ThreadTaskManager.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/host/FrameLoop.h"
#include "engine/io/Digest.h"
#include "engine/io/InputLimits.h"
#include "engine/io/Zip.h"
#include "engine/scene/types/JsonMapper.h"
#include "loopback/HttpServer.h"
#include "startup/download/DLCManager.h"
#include "startup/download/HotfixDownloadManager.h"
#include "startup/download/PathManagerRuntime.h"
#include "startup/download/PlayAssetCustomInPackRuntimeData.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using loopback::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Code = DownloadQueue::DownloadCode;
using Status = DownloadQueue::DownloadStatus;

// Half the size of bulk. A zip of bulk is a little over 200,000 bytes, since random bytes hardly
// compress, so a fault at this offset falls inside the entry's data and not in the zip's headers.
constexpr int64_t k_Halfway = 100'000;

class Download : public FrameworkTest {
protected:
    Download() {
        // The generator has its default seed, so every run serves the same bytes.
        std::ranges::generate(bulk, std::minstd_rand());
        for (const std::string name : {"a", "b", "c"}) {
            ServeZip(name, {{name + "/sub/bulk.bin", bulk}});
        }
    }

    // Also leaves the zip in the data folder, from which ZipSize and Sha256Of read it. A second
    // call with the same name replaces the file and what the server answers.
    void ServeZip(const std::string& name, const std::vector<std::pair<std::string, Bytes>>& entries) {
        ZipWriter zip;
        for (const auto& [entry, contents] : entries) {
            zip.Add(entry, contents);
        }
        const std::string path = ServedZip(name);
        zip.Save(path);
        server.Serve("/" + name + ".zip", std::string(AsText(Files::ReadBytes(path))));
    }

    // With the defaults, no size or digest is declared and every entry is unpacked. The result of
    // TryStart is ignored, so callers judge the job by Succeeds or by its state.
    std::shared_ptr<MyHttp> Start(const std::string& name, int64_t declaredContentLength = 0,
                                  std::vector<std::string> entriesToUnpack = {}, std::string sha256 = {}) {
        auto job = std::make_shared<MyHttp>(name, server.Url("/" + name + ".zip"), PathManagerRuntime::savePath(), 0,
                                            true, declaredContentLength);
        job->SetHandler(std::make_shared<FileDownloadHandler>());
        job->SetEntriesToUnpack(std::move(entriesToUnpack));
        job->SetExpectedSha256(std::move(sha256));
        job->TryStart(true);
        return job;
    }

    // Returns with the job still running and exactly 100,000 bytes of its file written.
    std::shared_ptr<MyHttp> StartAndStall(const std::string& name) {
        server.AddFault("/" + name + ".zip", {.kind = Fault::Kind::Stall, .offset = k_Halfway});
        auto job = Start(name);
        EXPECT_TRUE(RunUntil([&] { return job->fileLength() == k_Halfway; }));
        return job;
    }

    // The handler's isDone is set after a failure as well, so it only ends the wait; isError then
    // tells the outcome.
    static bool Succeeds(const MyHttp& job) {
        EXPECT_TRUE(RunUntil([&] { return job.handler()->isDone.load(); }));
        return !job.isError();
    }

    static std::string ServedZip(const std::string& name) {
        return Paths::Join(Application::folders().data, name + ".zip");
    }

    static int64_t ZipSize(const std::string& name) { return Files::Size(ServedZip(name)); }

    static std::string Sha256Of(const std::string& name) {
        return Digest::OfFile(Digest::Kind::Sha256, ServedZip(name));
    }

    static std::vector<std::string> AllUnpacked() {
        // Nothing may have been unpacked yet, in which case the folder itself can be absent.
        const std::string folder = PathManagerRuntime::downloadPath();
        return Files::FolderExists(folder) ? Files::ListFiles(folder, Files::Depth::Recursive)
                                           : std::vector<std::string>();
    }

    static std::string Unpacked(std::string_view file) { return Paths::Join(PathManagerRuntime::downloadPath(), file); }

    // Asks for the flag file as well as the contents: for "a" these are DLC_a.txt and
    // a/sub/bulk.bin. Either one alone would let a half-finished unpack pass.
    bool IsWhole(const std::string& name) const {
        return Files::Exists(Unpacked("DLC_" + name + ".txt")) &&
               Files::ReadBytes(Unpacked(name + "/sub/bulk.bin")) == bulk;
    }

    DLCData PackList() const {
        DLCData list{server.Url(), {}};
        for (const char* name : {"a", "b", "c"}) {
            list.allDLC.push_back({name, 0, ZIPEnterDefine::DLCType::fromAASGroup, 0});
        }
        return list;
    }

    DLCManager& CreatePacks() { return CreatePacks(ToJson(PackList())); }

    // The list must be on disk before InitDLCConfig, and it must hold a pack "a", because the wait
    // ends when that one is known. Calling this again initialises the same singleton anew, as
    // after a restart.
    DLCManager& CreatePacks(const std::string& listText) {
        Files::WriteText(PathManagerRuntime::DLCConfigPath(), listText);
        DLCManager& packs = DLCManager::Instance();
        packs.InitDLCConfig();
        EXPECT_TRUE(RunUntil([&] { return packs.ExistDLC("a"); }));
        return packs;
    }

    // LateUpdate runs inside the condition so that the queue can finish one pack and start the
    // next while frames pass.
    static bool RunQueueUntilDownloaded(const std::string& name) {
        return RunUntil([&] {
            HotfixDownloadManager::Instance().LateUpdate();
            return DLCManager::Instance().IsDownloadByDLCName(name);
        });
    }

    Bytes bulk = Bytes(2 * k_Halfway);
    loopback::HttpServer server;
};

TEST_F(Download, CutTransferFailsAndResumesFromItsBytesOrAfreshWhenTheServerWillNot) {
    // Each job has its SHA-256, which a resumed run must take of the bytes it goes on from too. A server that answers
    // every range with the whole file as a part would fail each resume.
    constexpr int k_Always = 1000;
    // The number is how many requests the resume takes. With "b" the range is ignored and the
    // whole file comes in answer to the one request. With "c" the first answer cannot be used, so
    // a second request follows.
    const std::tuple<std::string, std::optional<Fault>, size_t> servers[] = {
        {"a", std::nullopt, 1},
        {"b", Fault{.kind = Fault::Kind::IgnoreRange}, 1},
        {"c", Fault{.kind = Fault::Kind::WholeAsPart, .times = k_Always}, 2},
    };
    for (const auto& [name, rangeFault, requestsToResume] : servers) {
        const std::string path = "/" + name + ".zip";
        // Added ahead of the range fault, so the first transfer of every pack breaks off at byte
        // 100,000.
        server.AddFault(path, {.kind = Fault::Kind::Cut, .offset = k_Halfway});
        if (rangeFault) {
            server.AddFault(path, *rangeFault);
        }
        const auto job = Start(name, 0, {}, Sha256Of(name));
        EXPECT_FALSE(Succeeds(*job));
        // The job's own isDone differs from the handler's: it stays false after a failure, and the
        // job may be started again.
        EXPECT_FALSE(job->isDone());
        EXPECT_NE(job->handler()->error(), "");
        EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("DLC_DownloadError!")));

        const size_t before = server.requests().size();
        ASSERT_TRUE(job->TryStart(true));
        EXPECT_TRUE(Succeeds(*job)) << name;
        const std::vector<loopback::HttpServer::Request> requests = server.requests();
        // An assertion, because the next line indexes the first request of the resume. That
        // request must ask from byte 100,000 whatever the server then does with it.
        ASSERT_EQ(requests.size(), before + requestsToResume);
        EXPECT_EQ(requests[before].rangeStart, k_Halfway);
        EXPECT_TRUE(IsWhole(name));
        // A job that has finished declines a new start by returning false.
        EXPECT_FALSE(job->TryStart(true));
    }
    // One warning for all three servers: "c" causes it, while a plain resume and an ignored range
    // log none.
    EXPECT_THAT(console.TakeWarnings(), ElementsAre(HasSubstr("the whole file is asked for")));
}

TEST_F(Download, CompleteTemporaryFileIsOnlyUnpacked) {
    ASSERT_TRUE(Succeeds(*Start("a")));
    // Removes the unpacked files but not the temporary zip, which lies under savePath().
    Files::Delete(PathManagerRuntime::downloadPath());
    ASSERT_TRUE(Succeeds(*Start("a", 0, {}, Sha256Of("a"))));
    // The last request asks for the headers alone, so the second job fetched no body and unpacked
    // the zip already there.
    EXPECT_EQ(server.requests().back().method, "HEAD");
    EXPECT_TRUE(IsWhole("a"));
}

TEST_F(Download, RestartRightAfterAStopWritesOneSoundFile) {
    const auto job = StartAndStall("a");
    // Starting a running job throws, unlike starting a finished one, which returns false.
    EXPECT_THROW(job->TryStart(true), InvalidOperationError);
    // The new start follows with no frame in between, so the stopped run may still be winding up.
    // If both wrote to the file, its contents would not match bulk.
    job->Close();
    ASSERT_TRUE(job->TryStart(true));
    EXPECT_TRUE(RunUntil([&] { return job->isDone() && !job->running(); }));
    EXPECT_TRUE(IsWhole("a"));
}

TEST_F(Download, BadZipLeavesNoFileAndIsFetchedAfresh) {
    // The damage is inside the entry's data and Start gives no digest here, so the transfer ends
    // normally and the unpack is what finds it.
    server.AddFault("/a.zip", {.kind = Fault::Kind::Corrupt, .offset = k_Halfway});
    const auto job = Start("a");
    EXPECT_FALSE(Succeeds(*job));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("DLC_unzip error! name:a"), HasSubstr("unzip error!a")));
    EXPECT_THAT(Files::ListFiles(PathManagerRuntime::downloadPath(), Files::Depth::Recursive), ElementsAre());

    // The bad zip must be gone by now. A complete temporary file is unpacked without being
    // fetched, so keeping it would make every retry fail in the same way.
    ASSERT_TRUE(job->TryStart(true));
    EXPECT_TRUE(Succeeds(*job));
    EXPECT_TRUE(IsWhole("a"));
}

TEST_F(Download, AnUnpackBeyondItsDeclaredSizeOrWithAFailingEntryLeavesNothing) {
    const Bytes bomb(4 * 1024 * 1024);
    constexpr int64_t k_Declared = 1000;
    // The first entry uses up exactly the 1000 bytes declared, so the limit is broken by the
    // second, after a file has already been written that must be removed again.
    ServeZip("bomb", {{"bomb/small.bin", Bytes(k_Declared)}, {"bomb/zeros.bin", bomb}});
    ServeZip("failing", {{"failing/first.bin", bulk}, {"failing/second.bin", bulk}});
    // The first entry fills about 200,000 bytes of the zip, so offset 300,000 lies in the second.
    // The first one unpacks correctly and still has to go.
    server.AddFault("/failing.zip", {.kind = Fault::Kind::Corrupt, .offset = 3 * k_Halfway});
    // The braces around 0 give both pairs the same type, which the list needs to be deduced.
    for (const auto& [name, declared] : {std::pair("bomb", k_Declared), std::pair("failing", int64_t{0})}) {
        EXPECT_FALSE(Succeeds(*Start(name, declared)));
        EXPECT_THAT(console.TakeErrors(),
                    ElementsAre(HasSubstr("DLC_unzip error! name:" + std::string(name)), HasSubstr("unzip error!")));
        EXPECT_THAT(Files::ListFiles(PathManagerRuntime::downloadPath(), Files::Depth::Recursive), ElementsAre());
        EXPECT_THAT(Files::ListFiles(PathManagerRuntime::savePath(), Files::Depth::Recursive), ElementsAre());
    }
}

TEST_F(Download, AnUnpackThatWouldLeaveTooLittleOfTheDiskFreeLeavesNothingAndGoesOnceThereIsRoom) {
    // The pack declares 8 MiB and really holds 2 MiB. With 1 MiB free above the reserve, the limit
    // is that 1 MiB, the 1048576 of the error, and the unpack fails.
    constexpr int64_t k_Declared = int64_t{8} << 20;
    ServeZip("large", {{"large/sub/bulk.bin", Bytes(int64_t{2} << 20)}});
    Files::SetFreeBytes(k_FreeDiskReserve + (int64_t{1} << 20));
    EXPECT_FALSE(Succeeds(*Start("large", k_Declared)));
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre(HasSubstr("more than the 1048576 that it may"), HasSubstr("unzip error!")));
    EXPECT_THAT(Files::ListFiles(PathManagerRuntime::downloadPath(), Files::Depth::Recursive), ElementsAre());

    // Now 3 MiB are free above the reserve. The 2 MiB entry fits, although the declared 8 MiB
    // would not, so the bytes really written are what counts.
    Files::SetFreeBytes(k_FreeDiskReserve + (int64_t{3} << 20));
    EXPECT_TRUE(Succeeds(*Start("large", k_Declared)));
    EXPECT_TRUE(Files::Exists(Unpacked("large/sub/bulk.bin")));
}

TEST_F(Download, OnlyTheEntriesAskedForAreUnpacked) {
    ServeZip("catalog_1", {{"catalog_1.json", {'{', '}'}}, {"catalog_1.hash", {}}, {"bomb.bin", Bytes(1000)}});
    EXPECT_TRUE(Succeeds(*Start("catalog_1", 0, {"catalog_1.json", "catalog_1.hash"})));
    // The flag file is written besides the two entries asked for, and the empty .hash still
    // becomes a file. ElementsAre also fixes the order, so the flag file must be listed first.
    EXPECT_THAT(Files::ListFiles(PathManagerRuntime::downloadPath()),
                ElementsAre(Unpacked("DLC_catalog_1.txt"), Unpacked("catalog_1.hash"), Unpacked("catalog_1.json")));
}

TEST_F(Download, APackWithAnEntryInThePlaceOfTheFrameworksOwnFilesWritesNothing) {
    // The second value tells whether the pack is refused. The check sees through "./" and letter
    // case, and also refuses a folder standing where a flag file would go. The same catalogue name
    // inside a subfolder is fine, as is a DLC_ name at the top with another ending.
    const std::pair<std::string, bool> entries[] = {
        {"catalog_1.0.0.json", true},   {"catalog_1.0.0.hash", true},        {"DLC_Other.txt", true},
        {"./Catalog_1.0.0.JSON", true}, {"DLC_Other.txt/inner.bin", true},   {"DLC_x/y.txt", true},
        {"DLCListConfig.json", true},   {"DLCDownloadingConfig.json", true}, {"a/catalog_1.0.0.json", false},
        {"DLC_Art.bundle", false},
    };
    for (const auto& [entry, isRefused] : entries) {
        ServeZip("a", {{"a/sub/bulk.bin", bulk}, {entry, {'{', '}'}}});
        // Success and refusal must be opposites, so one line covers both kinds of row.
        EXPECT_NE(Succeeds(*Start("a")), isRefused) << entry;
        if (isRefused) {
            EXPECT_THAT(console.TakeErrors(),
                        ElementsAre(HasSubstr(fmt::format(R"(The pack "a" holds "{}")", entry)), HasSubstr("unzip")));
            // Even the harmless entry that comes first in the zip must not be there.
            EXPECT_THAT(AllUnpacked(), IsEmpty());
        }
        // Every round reuses the name "a". A complete temporary file left behind would be unpacked
        // in place of the next round's zip.
        Files::Delete(PathManagerRuntime::downloadPath());
        Files::Delete(PathManagerRuntime::savePath());
    }

    // Started again once the server is honest, the job asks for the length again.
    ServeZip("a", {{"a/sub/bulk.bin", bulk}, {"DLC_Other.txt", {}}});
    const auto job = Start("a");
    EXPECT_FALSE(Succeeds(*job));
    EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr(R"(holds "DLC_Other.txt")")));
    // This zip is shorter than the first by one entry, so a length remembered from the failed run
    // would not fit it.
    ServeZip("a", {{"a/sub/bulk.bin", bulk}});
    ASSERT_TRUE(job->TryStart(true));
    EXPECT_TRUE(Succeeds(*job));
    EXPECT_TRUE(IsWhole("a"));
}

TEST_F(Download, APackIsTakenOnlyWithTheLengthAndDigestOfItsListWhereItGivesThem) {
    DLCData list = PackList();
    for (const std::string name : {"d", "e"}) {
        ServeZip(name, {{name + "/sub/bulk.bin", bulk}});
        list.allDLC.push_back({name, 0, ZIPEnterDefine::DLCType::fromAASGroup, 0});
    }
    // The length is right, so the digest, taken from another pack's zip, is the only ground for
    // refusing "a".
    list.allDLC[0].length = ZipSize("a");
    list.allDLC[0].sha256 = Sha256Of("b");
    // The server's answer ends before the listed length, or runs on past it by a little or by much.
    list.allDLC[1].length = ZipSize("b") + 1000;
    list.allDLC[2].length = ZipSize("c") - 1;
    list.allDLC[3].length = k_Halfway;
    // The row for "d" leaves open how many bytes arrived, and checks only the length that was
    // expected.
    const std::pair<std::string, std::string> refusals[] = {
        {"a", "a.zip does not have the SHA-256 that its list gives."},
        {"b", fmt::format("b.zip: {} bytes arrived, where {} were expected.", ZipSize("b"), ZipSize("b") + 1000)},
        {"c", fmt::format("c.zip: {} bytes arrived, where {} were expected.", ZipSize("c"), ZipSize("c") - 1)},
        {"d", fmt::format("where {} were expected.", k_Halfway)},
    };
    // The entries without a digest are as in a list of before the digests.
    const std::string listText = Text::Replace(ToJson(list), R"(,"sha256":"")", "");
    // Guards the replacement above: if ToJson wrote the field differently, nothing would be
    // removed and the list would no longer be one without digests.
    ASSERT_THAT(listText, HasSubstr(R"({"name":"e","length":0,"dlcType":2,"contentLength":0})"));
    DLCManager& packs = CreatePacks(listText);
    for (const auto& [name, error] : refusals) {
        packs.DownloadByDLCName(name);
        ASSERT_FALSE(Succeeds(*packs.GetAllHttp().at(name))) << name;
        EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr(error))) << name;
        // A refused pack counts as stopped, with no unpacked file and no temporary bytes, so a
        // later attempt starts from nothing.
        EXPECT_EQ(packs.GetStatusByDLCName(name), Status::stop);
        EXPECT_THAT(AllUnpacked(), IsEmpty());
        EXPECT_EQ(DownloadQueue::GetTempFileLengthByDLCName(name), 0);
        // Gives the queue a turn to deal with the failed pack before the next one is asked for.
        HotfixDownloadManager::Instance().LateUpdate();
    }
    // The list gives neither a length nor a digest for "e", so there is nothing to hold it against
    // and it is accepted.
    packs.DownloadByDLCName("e");
    EXPECT_TRUE(RunQueueUntilDownloaded("e"));
    EXPECT_TRUE(IsWhole("e"));
}

TEST_F(Download, EntryThatPointsOutOfTheFolderWritesNothing) {
    ServeZip("evil", {{"../escaped/bulk.bin", bulk}});
    EXPECT_FALSE(Succeeds(*Start("evil")));
    // The download folder lies directly in the cache folder, so "../escaped" would come out here.
    EXPECT_FALSE(Files::FolderExists(FileUtils::GetCachePath("escaped")));
    EXPECT_FALSE(Files::Exists(Unpacked("DLC_evil.txt")));
    EXPECT_EQ(console.TakeErrors().size(), 2);
}

TEST_F(Download, APackNameThatLeadsOutOfTheFolderIsRefusedBeforeAnythingIsWritten) {
    // A zip may make a folder "DLC_..", through which the flag file of such a name would lead up.
    const std::string name = "../../../escaped";
    const std::string zip = Paths::Join(Application::folders().data, "dots.zip");
    ZipWriter dots;
    dots.Add("DLC_../", {});
    dots.Save(zip);
    // Built with a harmless name, because the constructor itself refuses the bad one, as shown
    // below. This way UnpackFiles has to make its own check.
    MyHttp job("a", server.Url("/a.zip"), PathManagerRuntime::savePath(), 0, true, 0);
    // The flag file would be DLC_../../../escaped.txt. Once a folder "DLC_.." exists, that path
    // goes into it, back to the download folder and up to the cache folder, giving escaped.txt
    // there.
    EXPECT_THROW(job.UnpackFiles(name, zip, PathManagerRuntime::downloadPath()), FormatError);
    EXPECT_FALSE(Files::Exists(FileUtils::GetCachePath("escaped.txt")));
    EXPECT_FALSE(Files::FolderExists(Unpacked("DLC_..")));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("would leave its folder")));

    EXPECT_THROW(MyHttp(name, server.Url("/a.zip"), PathManagerRuntime::savePath(), 0, true, 0), FormatError);
    DownloadQueue& queue = HotfixDownloadManager::Instance();
    // Where the constructor throws, the queue answers with an error code, and the refused name
    // leaves no entry in its list.
    EXPECT_EQ(queue.StartDownload(name, server.Url("/a.zip"), 0, 0, nullptr), Code::error);
    EXPECT_EQ(queue.GetDownloadStatusByName(name), Status::stop);
    EXPECT_THAT(queue.downloadList(), IsEmpty());
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("would leave its folder")));
}

TEST_F(Download, JobOutlivesThePoolUntilQuit) {
    const auto running = StartAndStall("a");
    // No frame is waited for after this start, so the pool is released before the job has begun.
    const auto notBegun = Start("b");
    ThreadTaskManager::Instance()->sceneObject()->SetActive(false);
    ThreadTaskManager::Instance()->Release();
    // A job that had not begun must still end, as a failure, or whoever waits on its handler would
    // wait for ever.
    EXPECT_FALSE(Succeeds(*notBegun));
    EXPECT_TRUE(running->running());

    FrameLoop::Shutdown();
    // Read directly and not through Succeeds, because the shutdown must have ended the job by the
    // time it returns. The 100,000 bytes received stay on disk for a later resume.
    EXPECT_TRUE(running->handler()->isDone);
    EXPECT_EQ(DownloadQueue::GetTempFileLengthByDLCName("a"), k_Halfway);
}

TEST_F(Download, PacksTakeTurnsAndOneQueuedTwiceBlocksNothing) {
    DLCManager& packs = CreatePacks();
    EXPECT_EQ(packs.DownloadByDLCName("a"), Code::success);
    // The code here does not mean that nothing happened: "b" and "c" are queued behind "a",
    // although their calls return error. "a" is already running, the second "c" is a repeat and
    // "unlisted" is not in the list.
    for (const char* queued : {"a", "b", "c", "c", "unlisted"}) {
        EXPECT_EQ(packs.DownloadByDLCName(queued), Code::error);
    }
    EXPECT_EQ(packs.StopDownloadByDLCName("b"), Code::success);
    ASSERT_TRUE(Succeeds(*packs.GetAllHttp().at("a")));
    // "a" has finished, but LateUpdate has not run since, so the turn has not passed to "c".
    EXPECT_EQ(packs.GetStatusByDLCName("c"), Status::stop);

    ASSERT_TRUE(RunQueueUntilDownloaded("c"));
    EXPECT_THAT(packs.GetDLCNameDownloadedByType(ZIPEnterDefine::DLCType::fromAASGroup), ElementsAre("a", "c"));
    EXPECT_FLOAT_EQ(packs.GetAllDownloadProgress(), 2.0f / 3);
    // The names are recorded once each in the order asked for. "b" stays although it was stopped,
    // and "unlisted" is left out.
    EXPECT_EQ(Files::ReadText(PathManagerRuntime::DLCDownloadingConfigPath()),
              R"({"allDLC":[{"name":"a"},{"name":"b"},{"name":"c"}]})");
}

TEST_F(Download, StartedPacksResumeUnlessTheEngineHasChanged) {
    // "gone" is recorded as started but is not in the pack list, so it must not hold up "b".
    Files::WriteText(PathManagerRuntime::DLCDownloadingConfigPath(), R"({"allDLC":[{"name":"gone"},{"name":"b"}]})");
    DLCManager& packs = CreatePacks();
    packs.DownloadAllStartedDLC();
    ASSERT_TRUE(RunQueueUntilDownloaded("b"));
    EXPECT_TRUE(packs.IsAllDownloadedStarted());
    EXPECT_FALSE(packs.IsAllDownloaded());
    // Progress is counted over the two recorded names, "gone" included, and not over the three
    // packs of the list, which would give a third.
    EXPECT_EQ(packs.GetAllDownloadProgress(), 0.5f);

    EXPECT_EQ(CreatePacks().GetStatusByDLCName("b"), Status::downloaded);
    ASSERT_TRUE(Succeeds(*packs.GetAllHttp().at("b")));
    // Stands for a start under another engine version: the next initialisation drops the downloads
    // that the one before it had kept.
    PrefsUtil::SetPrefsString("ORRIN_VERSION", "older");
    EXPECT_EQ(CreatePacks().GetStatusByDLCName("b"), Status::stop);
    EXPECT_FALSE(Files::FolderExists(PathManagerRuntime::savePath()));
}

TEST_F(Download, BundlesComeFromDownloadsThenThePackageThenTheServer) {
    using InPack = PlayAssetCustomInPackRuntimeData;
    FileUtils::SaveTextLocal("HotFixUrl.txt", "http://cdn");
    FileUtils::SaveTextLocal("download/both", "");
    // Lies beside the download folder, so "../outside" would find a real file if the key were
    // simply joined to that folder.
    FileUtils::SaveTextLocal("outside", "");
    InPack& inPack = InPack::Instance();
    inPack.Create();
    inPack.Init();
    std::vector<std::string> errors;
    // Waits for Init's own load to fail before a list is supplied by hand. TakeErrors empties the
    // log, so the condition keeps what it took for the check that follows.
    ASSERT_TRUE(RunUntil([&] { return !(errors = console.TakeErrors()).empty(); }));
    EXPECT_THAT(errors, Contains(HasSubstr("Could not load")));
    inPack.InitBundlePack(R"({"allInPackBundle": [{"BundleName": "both"}, {"BundleName": "packed"}]})");
    EXPECT_TRUE(inPack.isDone());

    using enum Location::Kind;
    // "both" is downloaded and also listed in the package, and the download wins. As kind Other,
    // the same key goes to the server, because local copies count for bundles and catalogues. The
    // path for catalog_1.json is given although this test writes no such file.
    const std::tuple<Location::Kind, std::string, std::string> cases[] = {
        {Bundle, "both", Unpacked("both")},
        {Bundle, "packed", Locations::runtimeFolder() + "/inpack/packed"},
        {Bundle, "remote", "http://cdn/remote"},
        {Bundle, "../outside", "http://cdn/../outside"},
        {Catalogue, "catalog_1.json", Unpacked("catalog_1.json")},
        {Catalogue, "other.json", "http://cdn/other.json"},
        {Other, "both", "http://cdn/both"},
    };
    for (const auto& [kind, key, expected] : cases) {
        EXPECT_EQ(Locations::Resolve(kind, key, "{AppConst.HotFixRemoteUrl}/" + key), expected);
    }
}

} // namespace
} // namespace orrin::test
