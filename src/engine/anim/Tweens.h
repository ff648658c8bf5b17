#pragma once

#include <optional>
#include <type_traits>

#include "engine/anim/Tween.h"
#include "engine/math/Color.h"

namespace orrin::engine {

class CanvasGroup;
class Graphic;
class RectangleTransform;
class ScrollRectangle;
class Transform;
enum Axis : int;

/// Tweens of values and of the usual properties. Durations are in seconds. Where no start value is given, it is read at
/// the first step, after the delay; a tween of a component dies with it.
namespace Tweens {

/// Like `Lerp`, but exactly `to` at 1.
template <class T>
T Blend(const T& from, const T& to, float share) {
    return share == 1 ? to : Lerp(from, to, share);
}

/// Of a float, a vector or a colour: calls `step(value)` each frame, also when the two ends are equal.
template <class T, class Step>
Tween Between(T from, std::type_identity_t<T> to, float duration, Step step) {
    return Tween::Start(duration, [=](float share) mutable { step(Blend(from, to, share)); });
}

/// The same, from what `get()` answers at the first step.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(Get get, Set set, std::type_identity_t<T> to, float duration) {
    return Tween::Start(duration, [=, from = std::optional<T>()](float share) mutable {
        if (!from) {
            from = get();
        }
        set(Blend(*from, to, share));
    });
}

/// Of any property of a component: `Tweens::Property(light, &Light::range, &Light::SetRange, 10, 0.5f)`.
template <class C, class Get, class Set>
Tween Property(Ref<C> target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, C&>> to, float duration) {
    return To([=] { return std::invoke(get, *target); }, [=](const auto& value) { std::invoke(set, *target, value); },
              to, duration)
        .SetTarget(target);
}

Tween Scale(Ref<Transform> target, float3 to, float duration);
/// In degrees. Both ends are given, since a rotation does not remember whole turns.
Tween LocalEulerAngles(Ref<Transform> target, float3 from, float3 to, float duration);

Tween AnchoredPosition(Ref<RectangleTransform> target, float2 to, float duration);
/// Leaves the other axis free.
Tween AnchoredPosition(Ref<RectangleTransform> target, Axis axis, float to, float duration);
/// The normalized position.
Tween ScrollPosition(Ref<ScrollRectangle> target, Axis axis, float to, float duration);

Tween Alpha(Ref<CanvasGroup> target, float to, float duration);
/// Leaves the other channels free.
Tween Alpha(Ref<Graphic> target, float to, float duration);
Tween Tint(Ref<Graphic> target, Color to, float duration);

} // namespace Tweens

} // namespace orrin::engine
