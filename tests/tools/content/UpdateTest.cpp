/*
 * Runs the delivery of content updates from end to end: a package is built, an update is published
 * to a folder, and a loopback server hands it out, at times with faults. Each run of the
 * application is a forked child, so what it learns reaches the next run only through files. The
 * tests therefore prepare the disk in the parent or in an earlier run, then check in a child which
 * catalogue and bundles are used, what is refused and what is still to be downloaded.
 */
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "ContentFixture.h"
#include "engine/assets/Catalogues.h"
#include "engine/assets/Downloads.h"
#include "engine/assets/Locations.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/strings/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/InputLimits.h"
#include "engine/io/Zip.h"
#include "loopback/HttpServer.h"
#include "support/LargeCatalogue.h"
#include "support/Publish.h"

namespace orrin::test {
namespace {

using loopback::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Large enough that a bundle can be stopped halfway, or spoiled at byte 1000, well inside its
// data.
constexpr size_t k_BulkSize = 300'000;

// The package is built while today.txt still says "Old news", and the update after it is changed,
// so the text tells which of the two a test has loaded. News/bulk exists only in the update. The
// catalogue on the server keeps the package's version in its name, catalog_1.0.0, although the
// update is 1.0.1.
class ContentUpdate : public ContentFixture {
protected:
    ContentUpdate() {
        content::BuildPackage(options);
        Author("assets/News/today.txt", "New news");
        Author("assets/News/bulk.bin", Incompressible());
        BuildUpdate("1.0.1");
        Locations::SetTransform([this](const Location& location) { return Transform(location); });
        // The address is looked up through the function, so a server started later is found.
        // Without one, the address leads to a port where no test server listens.
        Locations::SetPlaceholder("Server", [this] { return server ? server->Url() : "http://127.0.0.1:1"; });
    }

    /// One run of the application, in a process of its own. Only the folders outlast it.
    void Launch(const std::function<void()>& run) {
        // Text still in the buffers would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            EXPECT_NO_THROW(run());
            // The child leaves through _exit, which runs neither the rest of the test framework
            // nor exit handlers and flushes nothing, so both the teardown and the flush are done
            // by hand. A failed expectation becomes exit code 1.
            TearDown();
            std::fflush(nullptr);
            _exit(HasFailure());
        }
        // Starts as a failure, so that a wait that yields no status is not taken for success. A
        // child that crashes gives a non-zero status as well.
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }

    // Called inside Launch, this starts a server in the child alone, so each run that needs one
    // has to start its own.
    void StartServer() {
        server.emplace();
        server->ServeFolder("/content", options.serverFolder);
    }

    static bool UpdateCatalogue() {
        const WorkHandle update = Catalogues::Update(Catalogues::CheckForUpdates().WaitForCompletion());
        return RunUntil([&] { return update.isDone(); }) && update.succeeded();
    }

    // Returned by value, so it stays usable after another catalogue comes into force. An unknown
    // key throws from at().
    static BundleInfo BundleOf(const std::string& key) {
        return Catalogues::current().bundles[Catalogues::current().assets.at(key).bundle];
    }

    // Counts the bytes still to be fetched: 0 for a bundle that is already on the disk and for a
    // label that no bundle has.
    static int64_t SizeOf(const std::string& label) { return Downloads::GetSize({label}).WaitForCompletion(); }
    static std::string TextOf(const std::string& key) { return LoadNow<TextAsset>(key)->text(); }

    static std::string InDownload(std::string_view file) {
        return Paths::Join(Application::folders().persistent + "/download", file);
    }

    // Puts the files of a published zip into the download folder, without any request to the
    // server.
    void Unpack(const std::string& zipOnServer) const {
        const ZipReader zip(OnServer(zipOnServer));
        for (const ZipEntry& entry : zip.entries()) {
            Files::WriteBytes(InDownload(entry.name), zip.Read(entry));
        }
    }

    std::optional<loopback::HttpServer> server;

private:
    static std::string Incompressible() {
        std::string bytes(k_BulkSize, 0);
        // The generator has its default seed, so every run gets the same bytes. Random bytes
        // hardly shrink when packed, which keeps the bundle near its 300,000 bytes.
        std::ranges::generate(bytes, [random = std::minstd_rand()]() mutable { return static_cast<char>(random()); });
        return bytes;
    }

    // The order matters: a downloaded file comes before the packaged one, and only when neither
    // exists does the location keep its own address, which may be on the server.
    std::string Transform(const Location& location) const {
        for (std::string path : {InDownload(location.primaryKey), InPackage("content/inpack/" + location.primaryKey)}) {
            if (Files::Exists(path)) {
                return path;
            }
        }
        return location.internalId;
    }
};

TEST_F(ContentUpdate, IsDownloadedWithProgressAndLoadsAfterARestartWithTheServerGone) {
    Launch([&] {
        StartServer();
        EXPECT_EQ(TextOf("News/today"), "Old news");
        // The package's catalogue is still in force and its bundles are on the disk, so nothing is
        // missing yet.
        EXPECT_EQ(SizeOf("update"), 0);
        ASSERT_TRUE(UpdateCatalogue());
        EXPECT_THAT(Catalogues::CheckForUpdates().WaitForCompletion(), IsEmpty());

        const BundleInfo news = BundleOf("News/today");
        EXPECT_EQ(SizeOf("update"), news.size);
        EXPECT_EQ(SizeOf("unknown"), 0);

        // The server stops after half the bundle, which holds the download at a known count long
        // enough to look at its progress.
        server->AddFault("/content/" + news.name, {.kind = Fault::Kind::Stall, .offset = news.size / 2});
        const WorkHandle download = Downloads::Start({"update", "unknown"});
        ASSERT_TRUE(RunUntil([&] { return download.downloadStatus().downloadedBytes == news.size / 2; }));
        EXPECT_EQ(download.status(), OperationStatus::None);
        EXPECT_EQ(download.downloadStatus().totalBytes, news.size);
        // Halving an odd size drops half a byte, so the share is only near 0.5.
        EXPECT_NEAR(download.downloadStatus().percent, 0.5f, 0.01f);

        server->Resume();
        ASSERT_TRUE(RunUntil([&] { return download.isDone(); }));
        EXPECT_TRUE(download.succeeded());
        EXPECT_EQ(download.downloadStatus().downloadedBytes, news.size);
    });
    // No server is started here: the news comes from the downloaded bundle and the hello text from
    // the package, while the check for updates fails with one error.
    Launch([&] {
        EXPECT_EQ(TextOf("News/today"), "New news");
        EXPECT_EQ(TextOf("Texts/hello"), "Hello");
        EXPECT_EQ(SizeOf("update"), 0);

        const auto check = Catalogues::CheckForUpdates();
        check.WaitForCompletion();
        EXPECT_EQ(check.status(), OperationStatus::Failed);
        EXPECT_EQ(console.TakeErrors().size(), 1);
    });
}

TEST_F(ContentUpdate, ATruncatedOrAlteredBundleIsRefusedAndARetryMendsIt) {
    Launch([&] {
        StartServer();
        ASSERT_TRUE(UpdateCatalogue());
        const BundleInfo news = BundleOf("News/today");
        const std::string path = "/content/" + news.name;
        const std::string good(AsText(Files::ReadBytes(OnServer(news.name))));
        // In turn: the connection ends early, a byte is changed, the first byte is missing, and
        // there are bytes too many.
        const std::function<void()> spoilers[] = {
            [&] { server->AddFault(path, {.kind = Fault::Kind::Cut, .offset = 1000}); },
            [&] { server->AddFault(path, {.kind = Fault::Kind::Corrupt, .offset = 1000}); },
            [&] { server->Serve(path, good.substr(1)); },
            [&] { server->Serve(path, good + "more"); },
        };
        for (const auto& spoil : spoilers) {
            spoil();
            const WorkHandle download = Downloads::Start({"update"});
            download.WaitForCompletion();
            EXPECT_EQ(download.status(), OperationStatus::Failed);
            EXPECT_EQ(console.TakeErrors().size(), 1);
            // The whole size is still reported, so a refused download does not count as present,
            // not even in part.
            EXPECT_EQ(SizeOf("update"), news.size);
            EXPECT_EQ(TextOf("Texts/hello"), "Hello");
        }
        server->Serve(path, good);
        // No handle is kept, so the end of the work shows only in the count of open operations
        // falling to zero.
        Downloads::StartAndRelease({"update"});
        EXPECT_TRUE(RunUntil([] { return Operation::openCount() == 0; }));
        EXPECT_EQ(SizeOf("update"), 0);
    });
}

TEST_F(ContentUpdate, ACutBundleResumesFromItsBytesInTheNextRun) {
    const auto download = [&](std::optional<Fault> fault) {
        if (fault) {
            server->AddFault("/content/" + BundleOf("News/today").name, *fault);
        }
        const WorkHandle handle = Downloads::Start({"update"});
        handle.WaitForCompletion();
        return handle.succeeded();
    };
    Launch([&] {
        StartServer();
        ASSERT_TRUE(UpdateCatalogue());
        // The first half of the bundle arrives and is kept on the disk.
        EXPECT_FALSE(download(Fault{.kind = Fault::Kind::Cut, .offset = BundleOf("News/today").size / 2}));
        EXPECT_EQ(console.TakeErrors().size(), 1);
    });
    Launch([&] {
        StartServer();
        ASSERT_TRUE(download(std::nullopt));
        // The server of this run has its own list of requests. Its last one starts at half the
        // size, so only the second half is fetched again.
        EXPECT_EQ(server->requests().back().rangeStart, BundleOf("News/today").size / 2);
        EXPECT_EQ(TextOf("News/today"), "New news");
    });
}

TEST_F(ContentUpdate, ACatalogueWithAnEscapingNameOrAWrongHashIsRefused) {
    Launch([&] {
        StartServer();
        const std::string good = Files::ReadText(OnServer("catalog_1.0.0.json"));
        // One name climbs out of the download folder and the other is an absolute path.
        for (const char* name : {"../news_", "/tmp/news_"}) {
            const std::string text = Text::Replace(good, R"("name":"news_)", fmt::format(R"("name":"{})", name));
            server->Serve("/content/catalog_1.0.0.json", text);
            // The hash is made to match the altered text, so the name alone can be the reason for
            // the refusal.
            server->Serve("/content/catalog_1.0.0.hash", Digest::Of(Digest::Kind::Sha256, AsBytes(text)));
            EXPECT_FALSE(UpdateCatalogue());
            EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("cannot be named")));
        }
        // Now the catalogue is good, but the hash still belongs to the last altered text, so the
        // two disagree.
        server->Serve("/content/catalog_1.0.0.json", good);
        EXPECT_FALSE(UpdateCatalogue());
        EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("hash file")));
        EXPECT_EQ(TextOf("News/today"), "Old news");
    });
    // A new run shows that none of the refused catalogues was left behind to be used.
    Launch([&] { EXPECT_EQ(TextOf("News/today"), "Old news"); });
}

TEST_F(ContentUpdate, ALargeDeliveredCatalogueIsParsedWhileTheFramesGoOn) {
    constexpr int k_AssetCount = 100'000;
    const std::string text = LargeCatalogueText(k_AssetCount);
    Files::WriteText(InDownload("catalog_1.0.0.json"), text);
    Files::WriteText(InDownload("catalog_1.0.0.hash"), Digest::Of(Digest::Kind::Sha256, AsBytes(text)));
    Launch([&] {
        // A download of a label that no bundle has is done once the catalogue is chosen, and not sooner.
        const WorkHandle choice = Catalogues::Initialize();
        const WorkHandle download = Downloads::Start({"unknown"});
        // Asked right after the start, both answers have to be no: the 100,000 assets are not
        // parsed within the call that begins the work.
        EXPECT_FALSE(Catalogues::Prepare(Operation::Pace::Poll));
        EXPECT_FALSE(choice.isDone());
        ASSERT_TRUE(RunUntil([&] { return choice.isDone() && download.isDone(); }));
        EXPECT_EQ(Catalogues::current().assets.size(), k_AssetCount);
    });
}

TEST_F(ContentUpdate, ACatalogueLargerThanTheLimitIsRefusedFromTheServerAndFromTheDisk) {
    // Trailing spaces keep the JSON valid, and the hash matches, so the size is the only fault.
    // The text is over the limit by the 14 characters before the spaces.
    const std::string huge = R"({"assets": {}})" + std::string(k_MaxCatalogueBytes, ' ');
    const std::string hash = Digest::Of(Digest::Kind::Sha256, AsBytes(huge));
    Launch([&] {
        StartServer();
        server->Serve("/content/catalog_1.0.0.json", huge);
        server->Serve("/content/catalog_1.0.0.hash", hash);
        EXPECT_FALSE(UpdateCatalogue());
        EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("larger than")));
        EXPECT_EQ(TextOf("News/today"), "Old news");
    });
    Files::WriteText(InDownload("catalog_1.0.0.json"), huge);
    Files::WriteText(InDownload("catalog_1.0.0.hash"), hash);
    Launch([&] {
        EXPECT_EQ(TextOf("News/today"), "Old news");
        // A refused file on the disk gives a warning, not an error, and the package's catalogue is
        // used.
        EXPECT_THAT(console.TakeWarnings(), ElementsAre(HasSubstr("larger than")));
    });
}

TEST_F(ContentUpdate, ADeliveredCatalogueIsInForceAtLaunchAndABrokenOneGivesWayToTheLastGood) {
    // News/bulk is only in the update's catalogue, so its presence tells which catalogue the
    // launch has chosen.
    const auto expectUpdated = [&](bool isUpdated, size_t warnings) {
        Launch([&] {
            EXPECT_EQ(Catalogues::current().assets.contains("News/bulk"), isUpdated);
            EXPECT_EQ(console.TakeWarnings().size(), warnings);
        });
    };
    Files::WriteText(InDownload("catalog_1.0.0.json"), "{");
    expectUpdated(false, 1);
    Unpack("catalog_1_0_1.zip");
    expectUpdated(true, 0);
    // Overwritten after a launch that accepted the good catalogue, so the fallback is that one,
    // whereas the first broken file fell back to the package.
    Files::WriteText(InDownload("catalog_1.0.0.json"), "{}");
    expectUpdated(true, 1);

    Files::Delete(Paths::Join(options.sourceFolder, "assets/News/bulk.bin"));
    // A package of a newer version puts the catalogue delivered for 1.0.0 out of force, without a
    // warning.
    options.version = "1.1.0";
    content::BuildPackage(options);
    expectUpdated(false, 0);
}

TEST_F(ContentUpdate, AnUnpackedBundleIsUsedOnlyWhenItIsSound) {
    Unpack("packs/1.0.0/ChapterTwo.zip");
    Launch([&] {
        EXPECT_EQ(SizeOf("ChapterTwo"), 0);
        // The chapter refers to a part in the "art" group, which has no label of its own. It loads
        // without a server, so the pack has to contain that bundle too.
        EXPECT_EQ(LoadNow<Chapter>("Two/Chapter")->parts.at(0).As<TextAsset>()->text(), "A map");

        // A readable zip under the right bundle name but with other contents, left for the next
        // run to find.
        ZipWriter forged;
        forged.Add("Art/map.txt", {'?'});
        forged.Save(InDownload(BundleOf("Art/map").name));
    });
    Launch([&] {
        EXPECT_FALSE(LoadNow("Two/Chapter"));
        EXPECT_EQ(console.TakeErrors().size(), 1);
        StartServer();
        // Once a server is there, the same run replaces the forged bundle with a good one.
        EXPECT_EQ(TextOf("Art/map"), "A map");
    });
}

TEST_F(ContentUpdate, LoadsDownloadABundleOnceAndAReleasedOneGivesItUp) {
    Launch([&] {
        StartServer();
        // Only the first request for this bundle stalls, and it is never resumed, so the later
        // loads must not wait for it.
        server->AddFault("/content/" + BundleOf("Art/map").name, {.kind = Fault::Kind::Stall});
        LoadHandle<Asset> givenUp = Assets::Load("Art/map");
        ASSERT_TRUE(RunUntil([&] { return server->requests().size() == 1; }));
        givenUp.Release();

        const LoadHandle<Chapter> chapter = Assets::Load<Chapter>("Two/Chapter");
        const LoadHandle<Asset> map = Assets::Load("Art/map");
        ASSERT_TRUE(RunUntil([&] { return chapter.isDone() && map.isDone(); }));
        EXPECT_THAT(chapter.result()->parts, ElementsAre(map.result()));
        // One request is the stalled one, one is for the chapter's bundle and one for the map's,
        // which both later loads share.
        EXPECT_EQ(server->requests().size(), 3);
    });
}

} // namespace
} // namespace orrin::test
