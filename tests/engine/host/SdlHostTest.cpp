/*
 * Runs the SDL host frame by frame and checks what reaches the input, the window, saved pictures
 * and the pause callback. The fixture draws a fixed two-coloured picture, so a pixel's colour
 * tells where it landed. In-process tests queue SDL events or resize the window, then call
 * RunFrame, which takes the change in. The last two tests start the player as a child process on a
 * package written beforehand, and judge it by its exit status, its screenshot and its error
 * output.
 */
#include "engine/host/SdlHost.h"

#include <cstdlib>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/base/app/Application.h"
#include "engine/base/app/FrameStep.h"
#include "engine/base/files/Files.h"
#include "engine/base/time/Clock.h"
#include "engine/gfx/decoders/Png.h"
#include "engine/gfx/resources/Drawing.h"
#include "engine/input/Input.h"
#include "support/GlTest.h"
#include "support/VirtualDisplay.h"

namespace orrin::test {
namespace {

using namespace testing;

constexpr Color32 k_Sky{40, 90, 160};
constexpr Color32 k_Sand{220, 180, 100};

/// Every frame shows sky, with sand in its bottom left quarter.
class SdlHostTest : public EngineTest {
protected:
    SdlHostTest() {
        Screen::SetResolution(80, 40, false);
        OnFrameStep(FrameStep::Draw).Add([] {
            PropertyBlock block;
            block.SetColor("_Color", ToColor(k_Sand));
            Drawing::SetTarget(*RenderTexture::OfScreen());
            Drawing::Clear(ToColor(k_Sky), true);
            // With identity matrices, positions are already clip coordinates. The quad, moved by
            // -0.5 on both axes, covers -1 to 0 in x and y, which is the bottom left quarter.
            Drawing::SetViewProjection(k_IdentityMatrix, k_IdentityMatrix);
            Drawing::Draw(*Mesh::Quad(), *Material::DefaultSprite(),
                          {.objectToWorld = TRS({-0.5f, -0.5f, 0}, {}, float3(1)), .block = &block});
        });
    }

    static std::string PathOf(const char* name) { return Paths::Join(Application::folders().persistent, name); }

    // Acts on the window whose GL context is current, so a host must be alive when this is called.
    static void Resize(SdlHost& host, int2 size) {
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
        // The surface takes the new size at a swap.
        host.RunFrame();
        // The second frame is the one drawn at the new size, so callers may read the window
        // straight afterwards.
        host.RunFrame();
    }

    static void SendWindowEvent(SDL_WindowEventID id) {
        // SDL copies a pushed event into its queue, so this local may go out of scope before a
        // frame handles it.
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
        SDL_PushEvent(&event);
    }

    /// The smallest package that the player opens.
    static void WritePackage() {
        const std::string& package = Application::folders().packaged;
        Files::WriteText(Paths::Join(package, "StartScene.json"), R"({"objects": []})");
        Files::WriteText(Paths::Join(package, "Settings.json"), "{}");
    }

    /// Answers whether it succeeded; what it said is in "said.txt".
    static bool RunPlayer(std::string_view environment, std::string_view arguments) {
        const std::string& package = Application::folders().packaged;
        // The environment text goes to env, so it may hold NAME=value pairs or "-u NAME" removals.
        // The arguments are pasted in unquoted and may hold several options. Only standard error
        // goes to the file, which the next run overwrites.
        return std::system(fmt::format("env {} '{}' -p '{}' --persistent '{}' --frames 2 {} 2>'{}'", environment,
                                       ORRIN_PLAYER, package, PathOf("player"), arguments, PathOf("said.txt"))
                               .c_str()) == 0;
    }
};

TEST_F(SdlHostTest, MouseKeysTextAndClipboardReachTheInput) {
    SdlHost host({.isOffscreen = true});
    Input::SetTextInputActive(true);
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 0}},
        {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}},
        {.text = {.type = SDL_TEXTINPUT, .text = "字"}},
    };
    std::ranges::for_each(events, [](SDL_Event& event) { SDL_PushEvent(&event); });
    host.RunFrame();
    EXPECT_TRUE(Input::mouseWentDown());
    // SDL counts rows from the top and Input from the bottom, and a position means the middle of
    // its pixel: x is 10 + 0.5, and y is 40 - 0 - 0.5 = 39.5.
    EXPECT_EQ(Input::mousePosition(), float2(10.5f, 39.5f));
    EXPECT_EQ(Input::wheel(), float2(0, -2));
    // The key press and the entered text make one keystroke apiece, in the order they were queued.
    // This is an ASSERT because the lines below index both.
    ASSERT_EQ(Input::keystrokes().size(), 2);
    EXPECT_TRUE(Input::KeyWentDown(Key::V) && Input::keystrokes()[0].control);
    EXPECT_EQ(Input::keystrokes()[1].text, "字");

    SDL_SetClipboardText("Copied");
    EXPECT_EQ(Input::clipboard(), "Copied");
}

TEST_F(SdlHostTest, WindowShowsWhatTheOffscreenSurfaceDoes) {
    {
        // The inner block ends the offscreen host before the windowed one starts, so the file is
        // all that passes between them.
        SdlHost offscreen({.isOffscreen = true});
        offscreen.RunFrame();
        offscreen.SaveScreenshot(PathOf("offscreen.png"));
    }
    const AssetRef<Texture> expected = CreateTexture(DecodePng(Files::ReadBytes(PathOf("offscreen.png")), "picture"));
    EXPECT_THAT(ToColor32(expected->GetPixel(0, 0)), IsColor(k_Sand));

    // Declared before the host so that it is destroyed after it; the window needs its display
    // until the end.
    const VirtualDisplay display;
    SdlHost host({});
    // Makes sure that SDL really opened an X11 window, as otherwise the comparison would not
    // concern a window at all.
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    host.RunFrame();
    const std::vector<Color32> shown = host.ReadWindow();
    ASSERT_EQ(shown.size(), 80u * 40);
    for (int i = 0; i < 80 * 40; ++i) {
        // The pixels come row by row from the bottom, like GetPixel: i = 85 is x = 5, y = 1. One
        // step of difference per channel is let through.
        ASSERT_THAT(shown[i], IsColor(expected->GetPixel(i % 80, i / 80), 1)) << i;
    }
}

TEST_F(SdlHostTest, ScreenFollowsTheWindowUntilAResolutionIsSet) {
    const VirtualDisplay display;
    SdlHost host({});
    Resize(host, {120, 60});
    EXPECT_EQ(Screen::width(), 120);

    Screen::SetResolution(50, 25, false);
    Resize(host, {100, 100});
    EXPECT_EQ(Screen::width(), 50);
    const std::vector<Color32> shown = host.ReadWindow();
    // The 50x25 picture is doubled to 100x50 and centred in the 100x100 window, which leaves black
    // bands of 25 rows below and above. Row 10 is in the lower band; row 30 at x = 10 falls in the
    // sand, which fills rows 25 to 49 and columns 0 to 49; row 70 at x = 90 is sky.
    EXPECT_THAT(shown[10 * 100 + 10], IsColor(k_Black));
    EXPECT_THAT(shown[30 * 100 + 10], IsColor(k_Sand));
    EXPECT_THAT(shown[70 * 100 + 90], IsColor(k_Sky));
    // Window points count from the top. Row 25 is where the picture begins, so it maps to the
    // screen's top edge, y = 25, and x = 100 halves to 50.
    EXPECT_EQ(host.ToScreenPoint({100, 25}), float2(50, 25));
}

TEST_F(SdlHostTest, NoFrameRunsWhileMinimised) {
    std::vector<bool> pauses;
    Application::onPause().Add([&](bool isPaused) { pauses.push_back(isPaused); });
    SdlHost host({.isOffscreen = true});
    SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(host.RunFrame());
    SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(host.RunFrame());
    // The refused frame must not advance the clock, so just the frame after the restore is
    // counted.
    EXPECT_EQ(Clock::frame().frameCount, 1);
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(SdlHostTest, PlayerSavesAScreenshot) {
    WritePackage();
    ASSERT_TRUE(RunPlayer("", fmt::format("--offscreen --size 30x20 --screenshot '{}'", PathOf("shot.png"))))
        << Files::ReadText(PathOf("said.txt"));
    EXPECT_EQ(DecodePng(Files::ReadBytes(PathOf("shot.png")), "shot").size, int2(30, 20));
}

TEST_F(SdlHostTest, PlayerSaysInOneLineWhatItLacks) {
    WritePackage();
    // The variable tells the EGL loader which driver descriptions to read. With a path that does
    // not exist it finds no driver, whatever the machine has installed.
    EXPECT_FALSE(RunPlayer("__EGL_VENDOR_LIBRARY_FILENAMES=/none", "--offscreen"));
    // ElementsAre with one matcher also demands that the output is exactly one line.
    EXPECT_THAT(Files::ReadLines(PathOf("said.txt")), ElementsAre(HasSubstr("OpenGL ES 3.0 is not available")));
    EXPECT_FALSE(RunPlayer("-u DISPLAY -u WAYLAND_DISPLAY", ""));
    EXPECT_THAT(Files::ReadLines(PathOf("said.txt")),
                ElementsAre(AllOf(HasSubstr("no display"), HasSubstr("--offscreen"))));
    // Deleted last, so that the two runs above had a whole package and could fail just for the
    // reason they test.
    Files::Delete(Paths::Join(Application::folders().packaged, "Settings.json"));
    EXPECT_FALSE(RunPlayer("", "--offscreen"));
    EXPECT_THAT(Files::ReadLines(PathOf("said.txt")), ElementsAre(HasSubstr("has no Settings.json")));
}

} // namespace
} // namespace orrin::test
