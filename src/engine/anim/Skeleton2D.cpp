/*
 * Runs a queue of clips whose front entry is the one playing, with a single time that belongs to
 * that entry. Names are resolved when queued, so entries hold a clip that was found, and advancing
 * drops finished entries before showing the front.
 */
#include "engine/anim/Skeleton2D.h"

#include "engine/base/strings/Format.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void Skeleton2D::Describe(TypeBuilder<Skeleton2D>& type) {
    type.Field("clips", &Skeleton2D::m_Clips)
        .Field("animationName", &Skeleton2D::m_FirstAnimation)
        .Field("loop", &Skeleton2D::loop);
}

void Skeleton2D::Initialize() {
    // The flag is set first because putting the animation on the track calls back into this
    // method.
    if (!std::exchange(m_IsInitialized, true)) {
        SetAnimationName(m_FirstAnimation);
    }
}

std::string Skeleton2D::animationName() const {
    return m_Track.empty() ? std::string() : m_Track.front().clip->name();
}

void Skeleton2D::SetAnimationName(const std::string& name) {
    if (name.empty()) {
        ClearTracks();
    } else {
        SetAnimation(name, loop);
    }
}

void Skeleton2D::SetAnimation(std::string_view name, bool loops) {
    // Queued before anything is removed, so an unknown name throws with the current track intact.
    // The new entry is the last, and the only one kept.
    QueueAnimation(name, loops);
    m_Track.erase(m_Track.begin(), m_Track.end() - 1);
    m_Time = 0;
}

void Skeleton2D::QueueAnimation(std::string_view name, bool loops) {
    Initialize();
    m_Track.push_back({FindClip(name), loops});
}

void Skeleton2D::ClearTracks() {
    m_Track.clear();
    m_Time = 0;
}

void Skeleton2D::Advance(float seconds) {
    if (m_Track.empty()) {
        return;
    }
    m_Time += seconds;
    // Time left over carries on: 0.6 seconds into a 0.5 second clip starts the next at 0.1. The
    // last entry always stays.
    while (m_Track.size() > 1 && m_Time >= m_Track.front().clip->length()) {
        m_Time -= m_Track.front().clip->length();
        m_Track.pop_front();
    }
    const Entry entry = m_Track.front();
    const float length = entry.clip->length();
    m_Time = entry.loops && length > 0 ? Repeat(m_Time, length) : Min(m_Time, length);
    Show(entry.clip, m_Time);
}

AssetRef<AnimationClip> Skeleton2D::FindClip(std::string_view name) const {
    const auto found = std::ranges::find_if(m_Clips, [name](const auto& clip) { return clip && clip->name() == name; });
    if (found == m_Clips.end()) {
        throw KeyError(Format("The skeleton {0} has no animation {1}.", this->name(), name));
    }
    return *found;
}

} // namespace orrin::engine
