#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"

namespace orrin::engine {

void RegisterAnimTypes() {
    TypeRegistry::Register<AnimationClip, Animator, AnimatorController, ClipAnimation>();
}

} // namespace orrin::engine
