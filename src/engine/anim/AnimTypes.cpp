#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Skeleton2D.h"

namespace orrin::engine {

void RegisterAnimTypes() {
    TypeRegistry::Register<AnimationClip, Animator, AnimatorController, ClipAnimation, Skeleton2D>();
}

} // namespace orrin::engine
