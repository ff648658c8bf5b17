#pragma once

#include <functional>
#include <mutex>

#include "engine/base/app/Console.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "player/Player.h"

namespace orrin::sample {

/// Plays a package off-screen as a person would: by looking, touching and typing. Each call runs the frames it takes,
/// at a fixed step, and throws when what it waits for does not come or an error is logged that nobody expects.
///
/// An object is named by the end of its path, such as "Back" or "Bar/Back". Of the active ones the last counts.
class Tour : NonCopyable {
public:
    static constexpr float k_Step = 1.0f / 30;
    static constexpr float2 k_ScreenSize{1280, 720};

    /// The folder gets the pictures, and "persistent" for what the player keeps.
    Tour(const std::string& packageFolder, std::string folder);
    ~Tour();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);
    Ref<SceneObject> WaitFor(std::string_view name);
    /// Until the label of that name contains the text.
    void WaitForText(std::string_view name, std::string_view text);
    /// The next error that contains the text is no failure.
    void ExpectError(std::string text);

    /// Empty when no such object is active.
    static Ref<SceneObject> Find(std::string_view name);
    static std::string TextOf(std::string_view name);
    /// The middle of a piece of UI, in pixels from the bottom left.
    float2 PlaceOf(std::string_view name);
    static void Check(bool condition, std::string_view what);

    void Tap(std::string_view name) { TapAt(PlaceOf(name)); }
    void TapAt(float2 position);
    /// It rests before it lets go, so nothing flies on.
    void Drag(float2 from, float2 to, int frames = 10);
    /// Two fingers about the middle of the screen, whose distance changes by this factor.
    void Pinch(float factor, int frames = 10);
    void Press(Key key);
    void Type(std::string text);

    /// A stop of the tour: saves the screen as "<number>-<name>.png", and throws if it is of one colour.
    void Picture(std::string_view name);

    /// Waits for the update dialog, and taps its button.
    void ConfirmDialog();
    /// Waits for the menu, with the game server's greeting on it.
    void WaitForMenu();
    /// Presses Escape until the menu is back.
    void BackToMenu();

private:
    void Hear(const Console::Message& message);

    std::string m_Folder;
    int m_PictureCount = 0;
    std::mutex m_ErrorMutex;
    std::vector<std::string> m_ExpectedErrors;
    std::string m_UnexpectedError;
    Console::ListenerId m_Listener = Console::AddListener([this](const Console::Message& message) { Hear(message); });
    std::optional<player::Player> m_Player;
};

} // namespace orrin::sample
