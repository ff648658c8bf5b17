/*
 * Finds the rectangle behind an element and reads or writes it, leaving things alone where there
 * is none. The helpers for position, size and offsets go through the `RectValue` constants, which
 * look the rectangle up with `ExtGetRectTransform` on every call. A form for one axis reads both
 * coordinates, replaces one and writes both back. The later functions convert points, stretch a
 * bar and attach a child, the last two with the help of the same setters.
 */
#include "ui/util/OrrinExtRect.h"

#include <cmath>

#include "core/util/OrrinExtTransform.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/SceneObject.h"

namespace orrin::OrrinExtUtil {
namespace {

/// One of a rectangle's two-dimensional values.
struct RectValue {
    // Getter and setter are held as member pointers, so one check for a missing rectangle serves
    // all four values below.
    float2 (RectangleTransform::*get)() const;
    void (RectangleTransform::*set)(float2);

    float2 Get(Ref<SceneElement> element) const {
        const Ref<RectangleTransform> rectangle = ExtGetRectTransform(element);
        return rectangle ? (*rectangle.*get)() : float2(0);
    }

    void Set(Ref<SceneElement> element, float2 value) const {
        if (const Ref<RectangleTransform> rectangle = ExtGetRectTransform(element)) {
            (*rectangle.*set)(value);
        }
    }

    // Without a rectangle `Get` yields zeros, but the write is then skipped as well, so they end
    // up nowhere.
    void Set(Ref<SceneElement> element, Axis axis, float coordinate) const {
        float2 value = Get(element);
        value[axis] = coordinate;
        Set(element, value);
    }
};

constexpr RectValue k_AnchoredPosition{&RectangleTransform::anchoredPosition, &RectangleTransform::SetAnchoredPosition};
constexpr RectValue k_SizeDelta{&RectangleTransform::sizeDelta, &RectangleTransform::SetSizeDelta};
constexpr RectValue k_OffsetMin{&RectangleTransform::offsetMin, &RectangleTransform::SetOffsetMin};
constexpr RectValue k_OffsetMax{&RectangleTransform::offsetMax, &RectangleTransform::SetOffsetMax};

} // namespace

Ref<RectangleTransform> ExtGetRectTransform(Ref<SceneElement> element) {
    return element ? RectangleTransform::Of(element->transform()) : nullptr;
}

void ExtSetAnchoredPosition(Ref<SceneElement> element, float x, float y) {
    k_AnchoredPosition.Set(element, {x, y});
}

void ExtSetAnchoredPositionX(Ref<SceneElement> element, float x) {
    k_AnchoredPosition.Set(element, k_Horizontal, x);
}

void ExtSetAnchoredPositionY(Ref<SceneElement> element, float y) {
    k_AnchoredPosition.Set(element, k_Vertical, y);
}

// A missing source leaves the element where it is; it is not moved to zero.
void ExtSetAnchoredPositionByRectTransform(Ref<SceneElement> element, Ref<RectangleTransform> rectTransform) {
    if (rectTransform) {
        k_AnchoredPosition.Set(element, rectTransform->anchoredPosition());
    }
}

float2 ExtGetSizeDelta(Ref<SceneElement> element) {
    return k_SizeDelta.Get(element);
}

float ExtGetSizeDeltaX(Ref<SceneElement> element) {
    return k_SizeDelta.Get(element).x;
}

float ExtGetSizeDeltaY(Ref<SceneElement> element) {
    return k_SizeDelta.Get(element).y;
}

void ExtSetSizeDelta(Ref<SceneElement> element, float2 sizeDelta) {
    k_SizeDelta.Set(element, sizeDelta);
}

void ExtSetSizeDeltaXY(Ref<SceneElement> element, float x, float y) {
    k_SizeDelta.Set(element, {x, y});
}

void ExtSetSizeDeltaX(Ref<SceneElement> element, float x) {
    k_SizeDelta.Set(element, k_Horizontal, x);
}

void ExtSetSizeDeltaY(Ref<SceneElement> element, float y) {
    k_SizeDelta.Set(element, k_Vertical, y);
}

void ExtSetOffSet(Ref<SceneElement> element, float minX, float minY, float maxX, float maxY) {
    ExtSetOffSetMin(element, minX, minY);
    ExtSetOffSetMax(element, maxX, maxY);
}

void ExtSetOffSetMin(Ref<SceneElement> element, float minX, float minY) {
    k_OffsetMin.Set(element, {minX, minY});
}

void ExtSetOffSetMinX(Ref<SceneElement> element, float minX) {
    k_OffsetMin.Set(element, k_Horizontal, minX);
}

void ExtSetOffSetMinY(Ref<SceneElement> element, float minY) {
    k_OffsetMin.Set(element, k_Vertical, minY);
}

void ExtSetOffSetMax(Ref<SceneElement> element, float maxX, float maxY) {
    k_OffsetMax.Set(element, {maxX, maxY});
}

void ExtSetOffSetMaxX(Ref<SceneElement> element, float maxX) {
    k_OffsetMax.Set(element, k_Horizontal, maxX);
}

void ExtSetOffSetMaxY(Ref<SceneElement> element, float maxY) {
    k_OffsetMax.Set(element, k_Vertical, maxY);
}

void ExtSetLocalEulerAngle(Ref<SceneElement> element, float x, float y, float z) {
    if (const Ref<RectangleTransform> rectangle = ExtGetRectTransform(element)) {
        rectangle->SetLocalEulerAngles({x, y, z});
    }
}

void ExtForceRebuildImmediate(Ref<SceneElement> element) {
    if (const Ref<RectangleTransform> rectangle = ExtGetRectTransform(element)) {
        Layout::RebuildImmediately(rectangle);
    }
}

// Adds the pivot's offset from the centre. In a 200 by 100 rectangle with its pivot at (0, 0), the
// point (30, 20) becomes (30, 20) + (200, 100) * -0.5 = (-70, -30).
float2 ExtLocalToAnchorPos(Ref<RectangleTransform> rectTransform, float x, float y) {
    return rectTransform ? float2(x, y) + rectTransform->rect().size() * (rectTransform->pivot() - 0.5f) : float2(0);
}

float2 ExtWorldToAnchorPos(Ref<RectangleTransform> rectTransform, float x, float y) {
    if (!rectTransform) {
        return float2(0);
    }
    const float3 point = rectTransform->LocalToWorld({x, y, rectTransform->position().z});
    return ExtLocalToAnchorPos(rectTransform, point.x, point.y);
}

void ExtLookAt(Ref<RectangleTransform> rectTrans, float3 localStart, float3 localTarget) {
    if (!rectTrans || (rectTrans->pivot().x != 0 && rectTrans->pivot().y != 0)) {
        return;
    }
    const float3 span = localTarget - localStart;
    // A pivot of (0, 0) lies on both edges, and then the y axis wins.
    const Axis axis = rectTrans->pivot().y == 0 ? k_Vertical : k_Horizontal;
    // The angle turns the chosen axis onto the span: for a span of (10, 0) a vertical bar gets
    // atan2(-10, 0), which is -90 degrees, and a horizontal one gets 0. The z part counts towards
    // the length below, but not towards the angle.
    const float angle = axis == k_Vertical ? std::atan2(-span.x, span.y) : std::atan2(span.y, span.x);
    rectTrans->SetLocalPosition(localStart);
    // Only the size along the stretched axis is written, so the bar keeps its thickness.
    k_SizeDelta.Set(rectTrans, axis, Length(span));
    // In radians, as `atan2` gives them, whereas `ExtSetLocalEulerAngle` takes degrees.
    rectTrans->SetLocalRotation(FromEulerRadians({0, 0, angle}));
}

} // namespace orrin::OrrinExtUtil

namespace orrin::Util {

void AddChild(Ref<SceneObject> go, Ref<Transform> parent, bool isResetSizeDelta) {
    go->transform()->SetParent(parent, KeepPose::Local);
    // The local pose that the change of parent has kept is discarded here.
    OrrinExtUtil::ResetLocalPose(go);
    // On an object with a plain transform these two calls do nothing, so the flag has no effect
    // there.
    if (isResetSizeDelta) {
        OrrinExtUtil::ExtSetAnchoredPosition(go, 0, 0);
        OrrinExtUtil::ExtSetSizeDelta(go, float2(0));
    }
}

} // namespace orrin::Util
