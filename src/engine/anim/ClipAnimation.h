#pragma once

#include "engine/anim/ClipPlayer.h"

namespace orrin::engine {

/// Plays one of its "clips" at a time, by the clip's name. The pose stays where a clip ends or is stopped.
class ClipAnimation : public ClipPlayer {
public:
    /// Where one clip stands.
    struct State {
        float length() const { return clip->length(); }

        AssetRef<AnimationClip> clip;
        /// In seconds.
        float time = 0;
    };

    static void Describe(TypeBuilder<ClipAnimation>& type);

    void AddClip(AssetRef<AnimationClip> clip) { m_States.push_back({std::move(clip)}); }

    /// Null when no clip has that name. Good until a clip is added.
    State* FindState(std::string_view name);

    /// Stops any other clip and plays this one from its state's time. False when there is none of that name.
    bool Play(std::string_view name);
    /// Stops playing, and rewinds the state that played.
    void Stop();
    bool isPlaying() const { return m_Playing.has_value(); }

    void Advance(float seconds) override;

private:
    std::vector<AssetRef<AnimationClip>> clips() const;
    void SetClips(const std::vector<AssetRef<AnimationClip>>& clips);

    std::vector<State> m_States;
    std::optional<size_t> m_Playing;
};

} // namespace orrin::engine
