/*
 * Holds the process-wide state behind `Application` and `Screen`. The accessors read and write one
 * `State` that is made at first use and never destroyed, while the device description is a static
 * of its own, filled from the environment. Only `onUnloadUnused` is emitted here; the other
 * signals are handed out by reference. Quitting takes two flags: `Quit` leaves a request to be
 * polled, and `SetQuitting` records that the shutdown has begun.
 */
#include "engine/base/app/Application.h"

#include <atomic>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <malloc.h>
#include <oneapi/tbb/scalable_allocator.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace orrin::engine {
namespace {

constexpr std::string_view k_OpenableSchemes[] = {"http://", "https://", "market://", "itms-apps://"};

/// The first prefix that matches a locale's name decides.
constexpr std::pair<std::string_view, SystemLanguage> k_Locales[] = {
    {"zh_TW", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::ChineseSimplified},
    {"en", SystemLanguage::English},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"id", SystemLanguage::Indonesian},
};

struct State {
    Application::Folders folders;
    int targetFrameRate = 0;
    bool isPlaying = true;
    bool isQuitting = false;
    Signal<bool> onPause;
    Signal<> onQuitting;
    Signal<> onShutdown;
    Signal<> onUnloadUnused;
    int screenWidth = 1280;
    int screenHeight = 720;
    bool fullScreen = false;
};

State& TheState() {
    static Immortal<State> state;
    return *state;
}

// Apart from the rest because a signal handler may not be the one to make that.
constinit std::atomic<bool> g_QuitRequested = false;

// The table's order matters: "zh_TW.UTF-8" stops at "zh_TW", while "zh_CN.UTF-8" falls through to
// the plain "zh" and is simplified. An unset LANG, or one such as "C", gives English.
SystemLanguage LanguageOfEnvironment() {
    const char* locale = std::getenv("LANG");
    for (const auto& [prefix, language] : k_Locales) {
        if (locale && std::string_view(locale).starts_with(prefix)) {
            return language;
        }
    }
    return SystemLanguage::English;
}

int PhysicalMemoryInMB() {
    constexpr int64_t k_BytesPerMB = int64_t{1} << 20;
    // Multiplied in 64 bits, since the byte count outgrows 32: 2,097,152 pages of 4,096 bytes are
    // 8,589,934,592 bytes, which gives 8192.
    return static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / k_BytesPerMB);
}

// Takes its own copy of the address because the argument array needs mutable characters. No shell
// takes part, so an "&" in the address reaches the opener as it is.
void OpenInBrowser(std::string url) {
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Console::Warning(fmt::format("There is no {} to open {}", opener, url));
        return;
    }
    // A child that has exited stays a zombie until it is waited for; the detached thread does that
    // without holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

namespace Application {

Device& device() {
    static Immortal<Device> device(
        Device{.language = LanguageOfEnvironment(), .memoryInMB = PhysicalMemoryInMB(), .urlOpener = OpenInBrowser});
    return *device;
}

Folders& folders() {
    return TheState().folders;
}

std::string_view engineVersion() {
    return ORRIN_VERSION;
}

int targetFrameRate() {
    return TheState().targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    TheState().targetFrameRate = rate;
}

bool isPlaying() {
    return TheState().isPlaying;
}

void SetPlaying(bool playing) {
    TheState().isPlaying = playing;
}

void Quit() {
    g_QuitRequested = true;
}

bool isQuitRequested() {
    return g_QuitRequested;
}

bool isQuitting() {
    return TheState().isQuitting;
}

void SetQuitting() {
    TheState().isQuitting = true;
}

Signal<bool>& onPause() {
    return TheState().onPause;
}

Signal<>& onQuitting() {
    return TheState().onQuitting;
}

Signal<>& onShutdown() {
    return TheState().onShutdown;
}

void UnloadUnusedAssets() {
    // Guarded, so that one cache that throws does not keep the later ones from letting go.
    onUnloadUnused().EmitGuarded();
}

Signal<>& onUnloadUnused() {
    return TheState().onUnloadUnused;
}

void CollectMemory() {
    // The programs allocate through oneTBB, and a sanitizer's build through the C library.
    scalable_allocation_command(TBBMALLOC_CLEAN_ALL_BUFFERS, nullptr);
    // The C library's heap is separate from oneTBB's and needs its own call; 0 asks for no spare
    // room to be kept at its top.
    malloc_trim(0);
}

void OpenUrl(const std::string& url) {
    if (std::ranges::none_of(k_OpenableSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        Console::Error(fmt::format("Only web and store addresses can be opened, not \"{}\"", url));
        return;
    }
    device().urlOpener(url);
}

} // namespace Application

namespace Screen {

int width() {
    return TheState().screenWidth;
}

int height() {
    return TheState().screenHeight;
}

bool fullScreen() {
    return TheState().fullScreen;
}

void SetResolution(int width, int height, bool fullScreen) {
    // Checked before anything is stored, so a refused size such as 0x720 leaves the old resolution
    // in place.
    if (width <= 0 || height <= 0) {
        throw ArgumentOutOfRangeError(fmt::format("A screen cannot be {}x{} pixels.", width, height));
    }
    State& state = TheState();
    state.screenWidth = width;
    state.screenHeight = height;
    state.fullScreen = fullScreen;
}

} // namespace Screen

} // namespace orrin::engine
