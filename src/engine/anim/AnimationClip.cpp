/*
 * Checks clips as they load and poses objects from them. Binding resolves each track's path and
 * property once, below one root, and sampling then writes curve values through those bindings. It
 * relies on loading having rejected unknown property names. The bindings point into the clip's own
 * tracks, so sampling stops once the clip is gone.
 */
#include "engine/anim/AnimationClip.h"

#include <fmt/format.h>

#include "engine/anim/AnimatedProperty.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void AnimationClip::Track::Describe(TypeBuilder<Track>& type) {
    type.Field("path", &Track::path)
        .Field("property", &Track::property)
        .Field("x", &Track::x)
        .Field("y", &Track::y)
        .Field("z", &Track::z)
        .Field("w", &Track::w);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Property("name", &AnimationClip::name, &AnimationClip::SetName)
        .Field("length", &AnimationClip::m_Length)
        .Field("isLooping", &AnimationClip::m_IsLooping)
        .Field("tracks", &AnimationClip::m_Tracks);
}

float AnimationClip::Wrap(float time) const {
    // At length 2, time 5 becomes 1 if the clip loops and 2 if not. A length of 0 leaves nothing
    // to repeat, so the time becomes 0.
    return m_IsLooping && m_Length > 0 ? Repeat(time, m_Length) : Clamp(time, 0, m_Length);
}

void AnimationClip::OnLoaded() {
    m_Length = Max(m_Length, 0.0f);
    for (const Track& track : m_Tracks) {
        if (!AnimatedProperty::Find(track.property)) {
            throw FormatError(fmt::format("{}: tracks: no clip can drive the property \"{}\"", name(), track.property));
        }
        for (const std::optional<Curve>* curve : track.channels()) {
            if (*curve && !(*curve)->keys.empty()) {
                // An authored length of 0.2 with a last key at 0.5 becomes 0.5.
                m_Length = Max(m_Length, (*curve)->keys.back().time);
            }
        }
    }
}

BoundClip::BoundClip(AssetRef<AnimationClip> clip, const Transform& root) : m_Clip(std::move(clip)) {
    for (const AnimationClip::Track& track : m_Clip->m_Tracks) {
        const AnimatedProperty& property = Deref(AnimatedProperty::Find(track.property));
        const Transform* object = track.path.empty() ? &root : root.Find(track.path).get();
        if (const Ref<Component> owner = object ? property.findOwner(*object) : nullptr) {
            m_Bindings.push_back({&track, &property, owner, property.get(*owner)});
        }
    }
}

void BoundClip::Sample(float time) const {
    if (!m_Clip) {
        return;
    }
    time = m_Clip->Wrap(time);
    for (const Binding& binding : m_Bindings) {
        // Setting an earlier binding may run hooks that destroy this owner, so it is tested just
        // before use.
        if (!binding.owner) {
            continue;
        }
        // All four channels are set together, so those without a curve need a value. Euler angles
        // may read back as other numbers for the same rotation, which cannot be mixed with a
        // curve's, so theirs come from binding.
        float4 value = binding.property->readsBack ? binding.property->get(*binding.owner) : binding.valueWhenBound;
        int channel = 0;
        for (const std::optional<Curve>* curve : binding.track->channels()) {
            if (*curve) {
                value[channel] = (*curve)->Evaluate(time);
            }
            ++channel;
        }
        binding.property->set(*binding.owner, value);
    }
}

} // namespace orrin::engine
