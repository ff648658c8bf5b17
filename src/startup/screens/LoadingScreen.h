#pragma once

#include <functional>
#include <string>

#include "engine/anim/Tween.h"
#include "startup/screens/PreGameForm.h"

namespace orrin {

/// What the two controllers of the start scene's "UILoadingForm" share. A widget that is missing is passed over.
class LoadingScreen {
public:
    Ref<SceneObject> gameObject() const { return m_Form.object(); }

    void SetEnable(bool enabled);
    void EnableProgressBar(bool enabled);
    void SetTip(const std::string& text);

    /// Fills the bar up to a value from 0 to 1, and calls back once if that makes it full. A lower value is shown at
    /// once, and neither changes the label nor calls back.
    void SetProgress(float value, std::function<void()> callback = {});
    /// Leaves the bar where it is.
    void Stop();

    /// Refreshes the line with the user's id and the versions.
    void LoadVersion();

    static void OnClickService();
    static void OnClickAccount();

protected:
    ~LoadingScreen() = default;

    /// Finds the widgets and empties them.
    void Bind();
    void ShowButtons(bool shown);

private:
    /// Whether the bar goes from `target` to `value` without a fill.
    virtual bool JumpsTo(float value, float target) const = 0;
    virtual void OnUserKnown() {}

    void SetBar(float value);

    PreGameForm m_Form;
    Tween tweener;
};

} // namespace orrin
