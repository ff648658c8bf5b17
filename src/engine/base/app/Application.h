#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"

namespace orrin::engine {

enum class PlatformKind { Other, Android, IPhone };

enum class Reachability { NotReachable, CarrierNetwork, LocalNetwork };

/// The numbers are stored in preferences and must not change.
enum class SystemLanguage : int32_t {
    Chinese = 6,
    English = 10,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Japanese = 50,
    Korean = 51,
    Indonesian = 52,
    Unknown = 63,
};

/// The running program and the device it runs on. Main thread only, except that any thread may read the folders: the
/// host sets those before the first frame.
namespace Application {

/// What the host knows about the device. Tests set these to be another device.
struct Device {
    PlatformKind platform = PlatformKind::Other;
    /// Starts as the language of the environment's locale.
    SystemLanguage language = SystemLanguage::Unknown;
    Reachability reachability = Reachability::LocalNetwork;
    int memoryInMB = 0;
    std::string graphicsDeviceName;
    /// Words separated by blanks, such as "Android OS 13 / API-33".
    std::string operatingSystem;
    /// Reads one of Android's system properties; unset where there are none.
    std::function<std::string(std::string_view name)> systemProperty;
    /// Shows an address that `OpenUrl` has accepted; by default in the desktop's browser.
    std::function<void(const std::string& url)> urlOpener;
};

struct Folders {
    /// Writable, and kept across launches and package updates.
    std::string persistent;
    /// The read-only files that ship with the package.
    std::string packaged;
    /// The folder of the application itself.
    std::string data;
};

Device& device();
Folders& folders();

std::string_view engineVersion();

/// Frames per second at which a host with a display paces the loop; 0 or less means as fast as it can.
int targetFrameRate();
void SetTargetFrameRate(int rate);

/// False only in a tool that works on content without running it.
bool isPlaying();
void SetPlaying(bool playing);

/// Asks the host to shut down once this frame has ended. Any thread, also a signal handler.
void Quit();
bool isQuitRequested();

/// True from the quit hooks on, while the scene is torn down.
bool isQuitting();
void SetQuitting();

/// Raised with true when the application goes to the background or is about to quit, after the components' hooks; with
/// false when it comes back.
Signal<bool>& onPause();
/// Raised after the components' quit hooks and before anything is destroyed.
Signal<>& onQuitting();
/// Raised last of all, after the scene has been destroyed: the time to stop threads and close devices.
Signal<>& onShutdown();

/// Assets go with their last reference; this asks the engine's own caches to let go of theirs, through
/// `onUnloadUnused`.
void UnloadUnusedAssets();
Signal<>& onUnloadUnused();
/// Hands the heap's free pages back to the system. It can take milliseconds.
void CollectMemory();

/// Opens an http, https or store address. Any other is refused with an error on the console.
void OpenUrl(const std::string& url);

} // namespace Application

/// The drawing surface, in pixels from the bottom left. Main thread only.
namespace Screen {

int width();
int height();
bool fullScreen();

/// Takes effect at once; a host with a window scales the picture to fit it. Throws unless both sides are positive.
void SetResolution(int width, int height, bool fullScreen);

} // namespace Screen

} // namespace orrin::engine
