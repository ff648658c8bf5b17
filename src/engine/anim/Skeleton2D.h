#pragma once

#include <deque>

#include "engine/anim/ClipPlayer.h"

namespace orrin::engine {

/// A cut-out figure: its "clips" move the objects below it. It has one track, with a queue behind it. Until it is
/// initialised, which it is when it wakes at the latest, it has no track.
class Skeleton2D : public ClipPlayer {
public:
    static void Describe(TypeBuilder<Skeleton2D>& type);

    /// Makes the track and puts the authored "animationName" on it, unless there is one already.
    void Initialize();
    bool hasAnimationState() const { return m_IsInitialized; }

    /// What is on the track; empty for nothing.
    std::string animationName() const;
    /// Plays it as `loop` says. The empty name clears the track.
    void SetAnimationName(const std::string& name);

    /// Replaces the track and the queue. This and the next throw `KeyError` when no clip has that name.
    void SetAnimation(std::string_view name, bool loops);
    /// Plays it when the one before has run to its end once.
    void QueueAnimation(std::string_view name, bool loops);
    /// The pose stays as it is.
    void ClearTracks();

    void Advance(float seconds) override;

    bool loop = false;

private:
    struct Entry {
        AssetRef<AnimationClip> clip;
        bool loops = false;
    };

    void OnWake() override { Initialize(); }

    AssetRef<AnimationClip> FindClip(std::string_view name) const;

    std::vector<AssetRef<AnimationClip>> m_Clips;
    std::string m_FirstAnimation;
    /// The first is playing.
    std::deque<Entry> m_Track;
    float m_Time = 0;
    bool m_IsInitialized = false;
};

} // namespace orrin::engine
