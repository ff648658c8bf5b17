/*
 * Drives a set of skeletons, collected once at wake, as one. Enabling plays `animName`, disabling
 * clears the animation name, and `RePlay` chooses between the queue and the single name. After
 * waking, the skeletons are reached through `LiveSkeletons`, which first drops the destroyed ones.
 */
#include "ui/animation/SkeletonAnimCtrl.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void SkeletonAnimCtrl::Describe(TypeBuilder<SkeletonAnimCtrl>& type) {
    type.Field("animName", &SkeletonAnimCtrl::animName)
        .Field("animQueue", &SkeletonAnimCtrl::animQueue)
        .Field("loopOnEnd", &SkeletonAnimCtrl::loopOnEnd)
        .Field("enableReplay", &SkeletonAnimCtrl::enableReplay);
}

void SkeletonAnimCtrl::Play(const std::string& aniName) {
    if (aniName.empty()) {
        return;
    }
    animName = aniName;
    for (const Ref<Skeleton2D> skeleton : LiveSkeletons()) {
        skeleton->SetAnimation(animName, skeleton->loop);
    }
}

void SkeletonAnimCtrl::SetAnimation() {
    for (const Ref<Skeleton2D> skeleton : LiveSkeletons()) {
        skeleton->ClearTracks();
        for (const std::string& queued : animQueue) {
            // Compares addresses, not names: in a queue of idle, run, idle only the third entry
            // can loop.
            skeleton->QueueAnimation(queued, loopOnEnd && &queued == &animQueue.back());
        }
    }
}

void SkeletonAnimCtrl::RePlay() {
    if (!animQueue.empty()) {
        SetAnimation();
    } else if (!firstPlay) {
        // Skipped before the first enabling, which plays `animName` itself.
        Play(animName);
    }
}

void SkeletonAnimCtrl::OnWake() {
    GetComponentsBelow(skeletonAnims);
    for (const Ref<Skeleton2D> skeleton : skeletonAnims) {
        skeleton->Initialize();
    }
    if (animName.empty() && !skeletonAnims.empty()) {
        animName = skeletonAnims.front()->animationName();
    }
}

void SkeletonAnimCtrl::OnEnabled() {
    // The exchange comes first, so that the flag falls even with `enableReplay` set.
    if (std::exchange(firstPlay, false) || enableReplay) {
        Play(animName);
    }
}

void SkeletonAnimCtrl::OnDisabled() {
    for (const Ref<Skeleton2D> skeleton : LiveSkeletons()) {
        if (skeleton->hasAnimationState()) {
            skeleton->SetAnimationName({});
        }
    }
}

const std::vector<Ref<Skeleton2D>>& SkeletonAnimCtrl::LiveSkeletons() {
    std::erase_if(skeletonAnims, [](Ref<Skeleton2D> skeleton) { return !skeleton; });
    return skeletonAnims;
}

} // namespace orrin
