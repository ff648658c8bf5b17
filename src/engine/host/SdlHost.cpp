/*
 * Runs the engine on SDL with an OpenGL ES 3.0 context, in a window or off-screen. Construction
 * starts SDL, opens the window and its context, then installs the graphics device and the input
 * services; destruction goes the other way. Each `RunFrame` handles the waiting events before the
 * frame, so that input and size changes count in it. Window and screen may differ in size, and
 * `pictureArea` relates the two both for showing the picture and for placing the pointer.
 */
#include "engine/host/SdlHost.h"

#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/gfx/decoders/Png.h"
#include "engine/gfx/device/gl/GlDevice.h"
#include "engine/gfx/resources/Drawing.h"
#include "engine/host/FrameLoop.h"
#include "engine/host/SdlInput.h"

namespace orrin::engine {
namespace {

// The longest sleep while paused. The caller's loop still gets control back about ten times a
// second.
constexpr int k_PausedWaitMilliseconds = 100;

int2 ScreenSize() {
    return {Screen::width(), Screen::height()};
}

// SDL reports failure by returning null. This turns it into an `Error` that carries SDL's own
// message, so that the constructor never goes on with a missing window or context.
template <class T>
T* Required(T* made) {
    if (!made) {
        throw Error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    }
    return made;
}

SDL_Window* OpenWindow(const std::string& title) {
    constexpr int k_ChannelBits = 8;
    // The attributes have to be set before the window is created, since SDL chooses its pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, k_ChannelBits);
    }
    // Everything is drawn into the screen's texture, which has the depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return Required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width(),
                                     Screen::height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
}

/// Closing the display would unload the driver, and what it keeps for the life of the process would then be lost
/// memory.
void KeepLibrariesLoaded() {
    using Names = std::vector<std::string>;
    // The names are copied during the walk and opened only after it, so that the loader's list is
    // not touched while it is being iterated.
    Names names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* out) {
            static_cast<Names*>(out)->emplace_back(library->dlpi_name);
            // Zero goes on to the next library; anything else would end the walk.
            return 0;
        },
        &names);
    for (const std::string& name : names) {
        // `RTLD_NOLOAD` finds only what is loaded already, and `RTLD_NODELETE` keeps it loaded
        // after its last close. The handle can therefore be dropped.
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

SdlHost::Library::Library(bool isOffscreen) {
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into `SDL_QUIT`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (isOffscreen) {
        // The override priority beats the `SDL_VIDEODRIVER` environment variable. The plain hint
        // for windows below gives way to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!HasDisplay()) {
        throw Error("There is no display to open a window on.");
    } else {
        // Left to itself SDL falls back to drivers that show nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw Error(fmt::format("The display cannot be opened: {}", SDL_GetError()));
    }
}

bool SdlHost::HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

SdlHost::Library::~Library() {
    SDL_Quit();
}

// Members are built in the order of their declaration and destroyed in reverse: the context goes
// before its window, and SDL stops last. Should a later step throw, the members already built are
// undone the same way.
SdlHost::SdlHost(const Settings& settings)
    : m_Library(settings.isOffscreen),
      m_IsOffscreen(settings.isOffscreen),
      m_Window(OpenWindow(settings.title), SDL_DestroyWindow),
      m_Context(Required(SDL_GL_CreateContext(m_Window.get())), SDL_GL_DeleteContext),
      m_FollowedSize(ScreenSize()) {
    // Comes after the context, because creating that is what loads the driver's libraries.
    KeepLibrariesLoaded();
    SDL_GL_SetSwapInterval(m_IsOffscreen ? 0 : 1);
    Gpu::SetDevice(CreateGlDevice());
    m_IsWindowSrgb = IsGlWindowSrgb();
    SdlInput::Connect();
}

// This body runs before the members are destroyed, so the device is let go while its context still
// exists.
SdlHost::~SdlHost() {
    SdlInput::Disconnect();
    Gpu::SetDevice(nullptr);
}

bool SdlHost::RunFrame() {
    if (FrameLoop::isPaused()) {
        // With null for the event, SDL leaves what ended the wait in the queue, for the loop below
        // to handle.
        SDL_WaitEventTimeout(nullptr, k_PausedWaitMilliseconds);
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        HandleEvent(event);
    }
    // Asked again because the events may have changed it: a restored window gets its frame at
    // once, and a window just minimised gets none.
    if (FrameLoop::isPaused()) {
        return false;
    }
    FrameLoop::RunFrame();
    if (!m_IsOffscreen) {
        Drawing::Present(pictureArea(), m_IsWindowSrgb);
        SDL_GL_SwapWindow(m_Window.get());
        WaitForNextFrame();
    }
    Gpu::device().Flush();
    return true;
}

void SdlHost::SaveScreenshot(const std::string& path) {
    RenderTexture& screen = *RenderTexture::OfScreen();
    std::vector<Color32> pixels = screen.ReadPixels();
    for (Color32& pixel : pixels) {
        pixel.a = UINT8_MAX;
    }
    Files::WriteBytes(path, EncodePng(pixels, screen.size()));
}

int2 SdlHost::windowSize() const {
    int2 size{};
    SDL_GetWindowSize(m_Window.get(), &size.x, &size.y);
    return size;
}

std::vector<Color32> SdlHost::ReadWindow() {
    // What was swapped to the front cannot be read, so it is drawn once more.
    Drawing::Present(pictureArea(), m_IsWindowSrgb);
    const int2 size = windowSize();
    std::vector<Color32> pixels(static_cast<size_t>(size.x) * size.y);
    Gpu::device().ReadTexture(GpuHandle::None, {0, 0, size.x, size.y}, pixels);
    return pixels;
}

// Flips y, takes off the picture's corner and scales to the screen. With a screen of 960x720 in a
// window of 1920x1080 the picture is 1440x1080 at (240, 0), so the window's (960, 270) becomes
// (960, 810), then (720, 810), then (480, 540). A point on the bars beside the picture gives a
// result outside the screen.
float2 SdlHost::ToScreenPoint(float2 windowPoint) const {
    const PixelRect area = pictureArea();
    const float2 fromBottom(windowPoint.x, static_cast<float>(windowSize().y) - windowPoint.y);
    return (fromBottom - float2(area.x, area.y)) * float2(ScreenSize()) / float2(area.width, area.height);
}

void SdlHost::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(event);
    } else {
        SdlInput::HandleEvent(event, *this);
    }
}

void SdlHost::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return FrameLoop::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return FrameLoop::SetPaused(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return FollowWindowSize();
        default:
            return;
    }
}

// `m_FollowedSize` is the size the screen last got from the window. If the screen has another by
// now, the application chose it, and resizing leaves it alone. The minimum of 1 keeps a collapsed
// window from giving a resolution of zero.
void SdlHost::FollowWindowSize() {
    if (ScreenSize() == m_FollowedSize) {
        m_FollowedSize = Max(windowSize(), int2(1));
        Screen::SetResolution(m_FollowedSize.x, m_FollowedSize.y, Screen::fullScreen());
    }
}

// The largest centred rectangle with the screen's proportions. The smaller of the two ratios
// decides: 960x720 in 1920x1080 gives 2 and 1.5, so the picture is 1440x1080 with 240 pixels free
// on each side. It is at least one pixel each way, as `ToScreenPoint` divides by it.
PixelRect SdlHost::pictureArea() const {
    const int2 window = windowSize();
    const float2 room = float2(window) / float2(ScreenSize());
    const float2 scaled = float2(ScreenSize()) * Min(room.x, room.y);
    const int2 size = Max(int2(RoundToInt(scaled.x), RoundToInt(scaled.y)), int2(1));
    return {(window.x - size.x) / 2, (window.y - size.y) / 2, size.x, size.y};
}

void SdlHost::WaitForNextFrame() {
    using namespace std::chrono;
    // A rate of zero or less means no wait here. At 50 a deadline is 20 ms after the last one; a
    // frame that ends 30 ms after it makes the present the new deadline and does not sleep.
    if (const int rate = Application::targetFrameRate(); rate > 0) {
        // Counted from the last deadline, so that oversleeping does not add up; time lost to a long frame stays lost.
        m_NextFrame = std::max(m_NextFrame + nanoseconds(1s) / rate, steady_clock::now());
        std::this_thread::sleep_until(m_NextFrame);
    }
}

} // namespace orrin::engine
