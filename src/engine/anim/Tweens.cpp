/*
 * Builds tweens for common properties by pairing a way to read a value with a way to write it.
 * Where only one axis or channel is driven, small adapters leave the rest of the value to others.
 */
#include "engine/anim/Tweens.h"

#include "engine/canvas/ScrollRectangle.h"
#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"

namespace orrin::engine::Tweens {

Tween Scale(Ref<Transform> target, float3 to, float duration) {
    return Property(target, &Transform::localScale, &Transform::SetLocalScale, to, duration);
}

Tween LocalEulerAngles(Ref<Transform> target, float3 from, float3 to, float duration) {
    // The step uses the target without testing it, so the tween must end with the target. Both
    // ends come from the caller, since a rotation may read back as other angles than were set.
    return Between(from, to, duration, [target](float3 degrees) { target->SetLocalEulerAngles(degrees); })
        .SetTarget(target);
}

Tween AnchoredPosition(Ref<RectangleTransform> target, float2 to, float duration) {
    return Property(target, &RectangleTransform::anchoredPosition, &RectangleTransform::SetAnchoredPosition, to,
                    duration);
}

Tween AnchoredPosition(Ref<RectangleTransform> target, Axis axis, float to, float duration) {
    const auto get = [axis](const RectangleTransform& rectangle) { return rectangle.anchoredPosition()[axis]; };
    const auto set = [axis](RectangleTransform& rectangle, float value) {
        // Read afresh at each write, so a tween on the other axis can run alongside: writing 5 to
        // the first axis of (3, 8) gives (5, 8).
        float2 position = rectangle.anchoredPosition();
        position[axis] = value;
        rectangle.SetAnchoredPosition(position);
    };
    return Property(target, get, set, to, duration);
}

Tween ScrollPosition(Ref<ScrollRectangle> target, Axis axis, float to, float duration) {
    const auto get = [axis](const ScrollRectangle& scroll) { return scroll.normalizedPosition()[axis]; };
    const auto set = [axis](ScrollRectangle& scroll, float value) { scroll.SetNormalizedPosition(axis, value); };
    return Property(target, get, set, to, duration);
}

Tween Alpha(Ref<CanvasGroup> target, float to, float duration) {
    return Property(target, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, to, duration);
}

Tween Alpha(Ref<Graphic> target, float to, float duration) {
    const auto get = [](const Graphic& graphic) { return graphic.color().a; };
    const auto set = [](Graphic& graphic, float alpha) {
        // Red, green and blue are taken from the current colour, so changes made to them meanwhile
        // survive.
        Color color = graphic.color();
        color.a = alpha;
        graphic.SetColor(color);
    };
    return Property(target, get, set, to, duration);
}

Tween Tint(Ref<Graphic> target, Color to, float duration) {
    // This writes the whole colour, alpha included, so it competes with an alpha tween on the same
    // graphic.
    return Property(target, &Graphic::color, &Graphic::SetColor, to, duration);
}

} // namespace orrin::engine::Tweens
