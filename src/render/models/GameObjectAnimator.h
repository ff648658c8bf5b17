#pragma once

#include "core/objects/GameObjectBase.h"

namespace orrin::engine {
class Animator;
}

namespace orrin {

class AnimatorPlayer;

/// An animator. It is handed out disabled and without a controller; give it one through its player.
class GameObjectAnimator final : public GameObjectBase {
public:
    static constexpr GameObjectType k_Type = GameObjectType::Animator;

    GameObjectAnimator(Ref<Transform> root, int layer);

    /// It goes back with the wrapper.
    const std::shared_ptr<orrin::AnimatorPlayer>& AnimatorPlayer() const { return m_Player; }

private:
    void Init() override;
    void OnRelease() override;

    const Ref<Animator> m_Animator;
    std::shared_ptr<orrin::AnimatorPlayer> m_Player;
};

} // namespace orrin
