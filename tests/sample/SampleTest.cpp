#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/Application.h"
#include "engine/base/Files.h"
#include "platform/local/LocalPlatform.h"
#include "server/Backend.h"
#include "startup/screens/HotFixTexts.h"
#include "tour/Tour.h"

namespace orrin::test {
namespace {

using loopback::Fault;
using sample::Backend;
using sample::Tour;

constexpr const char* k_Updated = "Content 1.0.1, rules edition 2: Fresh";
constexpr const char* k_Catalogue = "/content/catalog_1_0_1.zip";
constexpr const char* k_Pack = "/content/packs/1.0.0/Extras.zip";

/// A program that runs, with one of its streams going to a file.
class Launch : NonCopyable {
public:
    explicit Launch(std::vector<std::string> command, int stream = STDOUT_FILENO) {
        std::vector<char*> arguments(command.size() + 1);
        std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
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

private:
    std::string m_Output = Paths::Join(Application::folders().data, "output.txt");
    pid_t m_Process = 0;
};

class Sample : public testing::Test {
protected:
    /// Answers the address of the bundle with the new asset.
    std::string PublishUpdate() {
        const std::string server = Paths::Join(root, "backend/server");
        const std::vector<std::string> before = Files::ListFiles(server);
        Files::WriteText(Paths::Join(backend.sourceFolder(), "assets/News.txt"), "Fresh");
        backend.Publish("1.0.1");
        for (const std::string& file : Files::ListFiles(server)) {
            if (Paths::FileName(file).starts_with("base_") && std::ranges::count(before, file) == 0) {
                return Paths::Join(Backend::k_ContentPath, Paths::FileName(file));
            }
        }
        return {};
    }

    Launch Start() const { return Launch({AUTOPLAYER, backend.packageFolder(), device}); }

    int64_t RequestsFor(std::string_view path) const {
        return std::ranges::count_if(backend.web.requests(), [path](const auto& request) {
            return request.method == "GET" && request.path.starts_with(path);
        });
    }

    std::string OnDevice(std::string_view path) const { return Paths::Join(device + "/persistent", path); }

    const std::string root = Application::folders().data;
    const std::string device = Paths::Join(root, "device");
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

TEST_F(Sample, RetryingWorksAfterAFailingServerAndACutDownload) {
    const std::string bundle = PublishUpdate();
    backend.web.AddFault(Backend::k_NoticePath, {.kind = Fault::Kind::Status});
    backend.web.AddFault(k_Catalogue, {.kind = Fault::Kind::Cut, .offset = 500});
    backend.web.AddFault(bundle, {.kind = Fault::Kind::Corrupt, .offset = 500});
    Tour tour(backend.packageFolder(), device);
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
    Tour tour(backend.packageFolder(), device);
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

} // namespace
} // namespace orrin::test
