#pragma once

#include "engine/anim/Skeleton2D.h"

namespace orrin {

/// Plays one name on all the skeletons that are active at or below its object when it wakes.
class SkeletonAnimCtrl : public Component {
public:
    static void Describe(TypeBuilder<SkeletonAnimCtrl>& type);

    /// Each skeleton loops as its own setting says. The empty name changes nothing.
    void Play(const std::string& aniName);
    /// Plays `animQueue` in order.
    void SetAnimation();
    /// The queue if there is one, else `animName`.
    void RePlay();

    /// Left empty, it is the first skeleton's.
    std::string animName;
    std::vector<std::string> animQueue;
    /// The queue's last animation loops.
    bool loopOnEnd = false;
    /// Otherwise only the first enabling plays `animName`.
    bool enableReplay = true;

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    const std::vector<Ref<Skeleton2D>>& LiveSkeletons();

    std::vector<Ref<Skeleton2D>> skeletonAnims;
    bool firstPlay = true;
};

} // namespace orrin
