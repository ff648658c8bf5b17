#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace orrin::engine {

/// What the components that play clips share: a turn in each frame's animation step while they are enabled, and clips
/// that are bound to the object's children when they are first shown.
class ClipPlayer : public Component {
public:
    /// Moves on by `seconds` and poses the objects. It happens by itself each frame, on scaled time.
    virtual void Advance(float seconds) = 0;

protected:
    void Show(const AssetRef<AnimationClip>& clip, float time);
    /// The children are looked up afresh for what is shown next.
    void ForgetBindings() { m_Bindings.clear(); }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Binding {
        int32_t clipId;
        std::shared_ptr<const BoundClip> clip;
    };

    std::vector<Binding> m_Bindings;
    SignalToken m_StepToken = SignalToken::None;
};

} // namespace orrin::engine
