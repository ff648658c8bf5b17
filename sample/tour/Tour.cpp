/*
 * Plays through the sample without a window, by injecting input, running frames and looking at the
 * active scene. Waits, taps and checks all come down to RunFrames, which is also where an
 * unexpected logged error becomes an exception. Objects are found by the end of their path, such
 * as "Buttons/Left", anew at each call. Errors that a step is meant to cause must be announced
 * with ExpectError beforehand.
 */
#include "tour/Tour.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/time/Clock.h"
#include "engine/base/time/Patience.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/gfx/resources/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextGraphic.h"

namespace orrin::sample {
namespace {

/// How long a wait may last before the tour gives up, where programs run at native speed.
constexpr std::chrono::seconds k_Patience(60);
/// Longer than the time for which one click of a button holds off the next.
constexpr float k_PauseAfterTap = 0.2f;

bool PathEndsWith(Ref<Transform> transform, std::string_view path) {
    const size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name. For "Buttons/Left" the
    // object must be called Left, and the recursion then asks its parent for "Buttons". A path
    // longer than the chain of parents ends at a null transform.
    if (!transform || transform->name() != path.substr(slash + 1)) {
        return false;
    }
    return slash == std::string_view::npos || PathEndsWith(transform->parent(), path.substr(0, slash));
}

} // namespace

Tour::Tour(const std::string& packageFolder, std::string folder) : m_Folder(std::move(folder)) {
    // The clock and the language are set before the player is made, so that its start already sees
    // them.
    Clock::SetRealtime(0);
    Application::device().language = SystemLanguage::English;
    m_Player.emplace(player::Options{.packageFolder = packageFolder,
                                     .persistentFolder = Paths::Join(m_Folder, "persistent"),
                                     .screenSize = int2(k_ScreenSize),
                                     .isOffscreen = true,
                                     .fixedStep = k_Step,
                                     .seed = 1});
}

Tour::~Tour() {
    // The player goes while the listener is still in place, so what it logs on its way out is
    // heard.
    m_Player.reset();
    Console::RemoveListener(m_Listener);
}

void Tour::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        m_Player->host().RunFrame();
        // Taken only after the frame, since Hear locks the same mutex for errors logged during it.
        const std::scoped_lock lock(m_ErrorMutex);
        if (!m_UnexpectedError.empty()) {
            throw Error("An error was logged: " + m_UnexpectedError);
        }
    }
}

void Tour::RunSeconds(float seconds) {
    // Rounded up, so a part of a step still gets a whole frame.
    RunFrames(CeilToInt(seconds / k_Step));
}

void Tour::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    // Measured in real time, not in the player's fixed steps, so a wait for the network or the
    // disk isn't cut short by fast frames.
    const auto deadline = std::chrono::steady_clock::now() + Patience(k_Patience);
    // The condition is tested first, so one that already holds costs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw Error(fmt::format("Waited in vain for {}", what));
        }
        RunFrames();
    }
}

Ref<SceneObject> Tour::WaitFor(std::string_view name) {
    WaitUntil(name, [name] { return static_cast<bool>(Find(name)); });
    return Find(name);
}

void Tour::WaitForText(std::string_view name, std::string_view text) {
    WaitUntil(fmt::format("\"{}\" on {}", text, name), [=] { return TextOf(name).find(text) != std::string::npos; });
}

void Tour::ExpectError(std::string text) {
    const std::scoped_lock lock(m_ErrorMutex);
    m_ExpectedErrors.push_back(std::move(text));
}

void Tour::Hear(const Console::Message& message) {
    if (message.severity == Console::Severity::Log || message.severity == Console::Severity::Warning) {
        return;
    }
    const std::scoped_lock lock(m_ErrorMutex);
    const auto expected = std::ranges::find_if(
        m_ExpectedErrors, [&](const std::string& text) { return message.text.find(text) != std::string::npos; });
    if (expected != m_ExpectedErrors.end()) {
        // Each expectation covers one message, so an error that comes twice must be expected
        // twice.
        m_ExpectedErrors.erase(expected);
    } else if (m_UnexpectedError.empty()) {
        // Only the first is kept, as later errors may just follow from it.
        m_UnexpectedError = message.text;
    }
}

Ref<SceneObject> Tour::Find(std::string_view name) {
    std::vector<Ref<Transform>> active;
    Scene::FindAll(active);
    // Searches from the back, so among several matches the last one listed wins.
    const auto found =
        std::find_if(active.rbegin(), active.rend(), [name](Ref<Transform> each) { return PathEndsWith(each, name); });
    return found == active.rend() ? nullptr : (*found)->sceneObject();
}

std::string Tour::TextOf(std::string_view name) {
    const Ref<SceneObject> object = Find(name);
    // A missing object gives an empty text, so WaitForText simply goes on waiting. An object that
    // is found must have a TextGraphic at or below it. The qualified call reads that class's own
    // text, even if a derived class overrides it.
    return object ? object->GetComponentBelow<TextGraphic>()->TextGraphic::text() : std::string();
}

float2 Tour::PlaceOf(std::string_view name) {
    WaitFor(name);
    RunFrames(); // for its layout
    // Looked up again, since the frame in between may have replaced the object.
    const Ref<RectangleTransform> rectangle = RectangleTransform::Of(WaitFor(name)->transform());
    const float3 middle = rectangle->LocalToWorld({rectangle->rect().center(), 0});
    return ScreenPoints::FromWorld(middle, rectangle->GetComponentAbove<Canvas>()->eventCamera());
}

void Tour::Check(bool condition, std::string_view what) {
    if (!condition) {
        throw Error(fmt::format("It is not so that {}", what));
    }
}

void Tour::TapAt(float2 position) {
    // Both phases are injected before the next frame runs, so the tap takes no time of its own.
    Input::InjectTouch(0, TouchPhase::Began, position);
    Input::InjectTouch(0, TouchPhase::Ended, position);
    RunSeconds(k_PauseAfterTap);
}

void Tour::Drag(float2 from, float2 to, int frames) {
    Input::InjectTouch(0, TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        RunFrames();
        // With 4 frames the finger is moved to 1/4, 1/2, 3/4 and all of the way.
        Input::InjectTouch(0, TouchPhase::Moved,
                           Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    // The last move still needs a frame to be seen, and the finger then rests at `to` before it
    // lifts.
    RunSeconds(k_PauseAfterTap);
    Input::InjectTouch(0, TouchPhase::Ended, to);
    RunFrames();
}

void Tour::Pinch(float factor, int frames) {
    constexpr float2 k_Reach{150, 0};
    // Takes two rounds more than `frames` has moves at its start and end: with 10, round 0 begins,
    // rounds 1 to 10 move and round 11 lifts.
    for (int frame = 0; frame <= frames + 1; ++frame) {
        const TouchPhase phase =
            frame == 0 ? TouchPhase::Began : (frame > frames ? TouchPhase::Ended : TouchPhase::Moved);
        // The fingers start 300 apart, and a factor of 2 takes them to 600. In the last round the
        // fraction exceeds 1, and the clamping lifts them where they last were.
        const float2 reach =
            k_Reach * LerpClamped(1.0f, factor, static_cast<float>(frame) / static_cast<float>(frames));
        Input::InjectTouch(0, phase, k_ScreenSize / 2.0f - reach);
        Input::InjectTouch(1, phase, k_ScreenSize / 2.0f + reach);
        RunFrames();
    }
}

void Tour::Press(Key key) {
    Input::InjectKeystroke({.key = key});
    RunFrames();
}

void Tour::Type(std::string text) {
    Input::InjectKeystroke({.text = std::move(text)});
    RunFrames();
}

void Tour::Picture(std::string_view name) {
    RunFrames();
    // The leading number makes the files sort in the order in which they were taken, as 01, 02 and
    // so on.
    const std::string path = Paths::Join(m_Folder, fmt::format("{:02}-{}.png", ++m_PictureCount, name));
    m_Player->host().SaveScreenshot(path);
    fmt::print("{}\n", path);
    const std::vector<Color32> pixels = RenderTexture::OfScreen()->ReadPixels();
    // One pair of differing neighbours is enough. A screen of a single colour has none, and fails
    // the check.
    Check(std::ranges::adjacent_find(pixels, std::not_equal_to()) != pixels.end(), "the screen shows something");
}

void Tour::ConfirmDialog() {
    WaitFor("UIHotfixDialogForm");
    // Prefers the left button and takes the right one in a dialog that shows no left one.
    Tap(Find("Buttons/Left") ? "Buttons/Left" : "Buttons/Right");
}

void Tour::WaitForMenu() {
    // GameServer's answer to Hello contains this word, so the wait also covers the connection to
    // it.
    WaitForText("Greeting", "welcomes");
}

void Tour::BackToMenu() {
    WaitUntil("the menu", [this] {
        // The condition itself presses the key, so each round closes at most what one Escape
        // closes before looking again. It is pressed at least once, even when the menu is already
        // showing.
        Press(Key::Escape);
        return static_cast<bool>(Find("Greeting"));
    });
}

} // namespace orrin::sample
