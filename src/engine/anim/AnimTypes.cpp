/*
 * Registers the animation types with `TypeRegistry` in one call; a new one has to be added to this
 * list.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Skeleton2D.h"
#include "engine/anim/timeline/Director.h"

namespace orrin::engine {

void RegisterAnimTypes() {
    TypeRegistry::Register<AnimationClip, Animator, AnimatorController, ClipAnimation, Director, Skeleton2D,
                           Timeline>();
}

} // namespace orrin::engine
