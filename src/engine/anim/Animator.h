#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"

namespace orrin::engine {

/// Plays the states of a controller. A clip that does not loop holds its last pose. Disabling the animator freezes the
/// pose, and enabling it goes on from there.
class Animator : public ClipPlayer {
public:
    static void Describe(TypeBuilder<Animator>& type);

    const AssetRef<AnimatorController>& controller() const { return m_Controller; }
    /// Begins again in the first state, and looks the children up afresh. Null removes the controller.
    void SetController(AssetRef<AnimatorController> controller);

    /// Enters a state at a share of its clip's length; the pose follows with the next `Advance`, which may be by 0.
    /// False, and no change, when there is no such state.
    bool Play(std::string_view stateName, float normalizedTime = 0);

    void Advance(float seconds) override;

    float speed = 1;

private:
    AssetRef<AnimatorController> m_Controller;
    size_t m_State = 0;
    float m_Time = 0;
};

} // namespace orrin::engine
