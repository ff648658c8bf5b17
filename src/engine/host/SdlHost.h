#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/device/Formats.h"
#include "engine/math/Color.h"

struct SDL_Window;
union SDL_Event;

namespace orrin::engine {

/// Gives the engine a real graphics device, in a window or off-screen, for as long as it lives. One at a time.
///
///     SdlHost host({.title = "Game"});
///     while (!Application::isQuitRequested()) {
///         host.RunFrame();
///     }
///     FrameLoop::Shutdown();
///
/// The window opens at the `Screen`'s size, and the screen follows it when it is resized. Once the application has set
/// another resolution, that one stays and is scaled to fit.
class SdlHost : NonCopyable {
public:
    struct Settings {
        std::string title = "Orrin";
        /// Needs no display, and runs as fast as it can.
        bool isOffscreen = false;
    };

    /// Throws an `Error` of one line when there is no display or no usable OpenGL ES 3.
    explicit SdlHost(const Settings& settings);

    /// Whether there is a display to open a window on.
    static bool HasDisplay();
    ~SdlHost();

    /// Handles the window's events, runs a frame, shows it and waits out the target frame rate. While the window is
    /// minimised it only waits a moment for events, and answers false.
    bool RunFrame();

    /// Writes the last frame, at the screen's resolution, as an opaque PNG file.
    void SaveScreenshot(const std::string& path);

    int2 windowSize() const;
    /// The last frame as the window shows it, bottom row first.
    std::vector<Color32> ReadWindow();

    /// From a point of the window, which counts from the top left, to one of the screen.
    float2 ToScreenPoint(float2 windowPoint) const;

private:
    /// Starts SDL's video, and shuts SDL down last.
    struct Library : NonCopyable {
        explicit Library(bool isOffscreen);
        ~Library();
    };

    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void FollowWindowSize();
    /// The part of the window that shows the screen.
    PixelRect pictureArea() const;
    void WaitForNextFrame();

    Library m_Library;
    bool m_IsOffscreen;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
    bool m_IsWindowSrgb = false;
    int2 m_FollowedSize;
    std::chrono::steady_clock::time_point m_NextFrame;
};

} // namespace orrin::engine
