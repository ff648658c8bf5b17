/*
 * Wraps an object with an animator for pooled use: Init puts a pooled player over the animator,
 * and OnRelease gives the player back, then disables the animator and drops its controller.
 */
#include "render/models/GameObjectAnimator.h"

#include "engine/anim/Animator.h"
#include "render/models/AnimatorPlayer.h"

namespace orrin {

GameObjectAnimator::GameObjectAnimator(Ref<Transform> root, int layer)
    : GameObjectBase(k_Type, root, layer), m_Animator(gameObject->AddComponent<Animator>(false)) {}

void GameObjectAnimator::Init() {
    m_Player = AnimatorPlayer::Create(m_Animator);
}

void GameObjectAnimator::OnRelease() {
    // First, because releasing a paused player enables its animator.
    std::exchange(m_Player, nullptr)->Release();
    m_Animator->SetEnabled(false);
    m_Animator->SetController(nullptr);
}

} // namespace orrin
