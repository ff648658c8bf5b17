#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

class Component;
class Transform;
struct AnimatedProperty;

/// Curves that drive an object and its children, which are found by their paths:
///
///     { "$type": "AnimationClip", "name": "Open", "isLooping": false, "tracks": [
///         { "path": "Panel/Icon", "property": "localScale", "x": {"keys": [[0, 0, 2, 2], [0.5, 1, 2, 2]]} } ] }
///
/// A track has a curve for any of the channels "x", "y", "z" and "w", which for a colour are r, g, b and a; the others
/// are left alone. The empty path is the object itself. The properties are "active" (from 0.5 up), "localPosition",
/// "localEulerAngles", "localScale", "anchoredPosition", "sizeDelta", "alpha" (of a canvas group), "color" (of a
/// graphic) and "fillAmount".
class AnimationClip : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    /// In seconds: the time of the last key, or the authored "length" if that is later.
    float length() const { return m_Length; }
    bool isLooping() const { return m_IsLooping; }
    /// Brings a time inside the clip: it wraps if the clip loops, and is clamped if not.
    float Wrap(float time) const;

private:
    friend class BoundClip;

    struct Track {
        static void Describe(TypeBuilder<Track>& type);

        std::array<const std::optional<Curve>*, 4> channels() const { return {&x, &y, &z, &w}; }

        std::string path;
        std::string property;
        std::optional<Curve> x;
        std::optional<Curve> y;
        std::optional<Curve> z;
        std::optional<Curve> w;
    };

    void OnLoaded() override;

    std::vector<Track> m_Tracks;
    float m_Length = 0;
    bool m_IsLooping = false;
};

/// A clip, with its paths looked up below one object. Tracks that find nothing, or whose target dies, are passed over.
class BoundClip {
public:
    BoundClip(AssetRef<AnimationClip> clip, const Transform& root);

    /// Poses the objects.
    void Sample(float time) const;

private:
    struct Binding {
        const AnimationClip::Track* track;
        const AnimatedProperty* property;
        Ref<Component> owner;
        float4 valueWhenBound;
    };

    AssetRef<AnimationClip> m_Clip;
    std::vector<Binding> m_Bindings;
};

} // namespace orrin::engine
