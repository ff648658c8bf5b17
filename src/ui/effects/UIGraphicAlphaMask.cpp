/*
 * Measures a rectangle and hands it, with the mask settings, to each effect in its list. Changes
 * of setting, size, canvas or enabled state all end in `RebuildMaskInfo`, which sends the effects
 * a fresh copy. Until `OnStart` has found the canvas and the transform, that copy is marked as
 * disabled.
 */
#include "ui/effects/UIGraphicAlphaMask.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/gfx/resources/Texture.h"
#include "engine/scene/types/Describe.h"
#include "ui/effects/UIGraphicEffect.h"

namespace orrin {

void UIGraphicAlphaMask::Describe(TypeBuilder<UIGraphicAlphaMask>& type) {
    type.Base<CanvasBehaviour>()
        .Field("texture", &UIGraphicAlphaMask::texture)
        .Field("radius", &UIGraphicAlphaMask::radius)
        .Field("range", &UIGraphicAlphaMask::range)
        .Field("inverse", &UIGraphicAlphaMask::inverse)
        .Field("offset", &UIGraphicAlphaMask::offset);
}

void UIGraphicAlphaMask::SetCenterOffset(float2 value) {
    // The value is stored even when it is nearly equal; only the rebuild is skipped.
    if (!NearlyEqual(std::exchange(offset, value), value)) {
        RebuildMaskInfo();
    }
}

void UIGraphicAlphaMask::AddImageEffect(Ref<UIGraphicEffect> effect) {
    listImgEffects.push_back(effect);
    // A newcomer gets the current state at once, whether enabled or not, and need not wait for the
    // next rebuild.
    effect->SetMaskInfo(maskInfo);
}

void UIGraphicAlphaMask::RemoveImageEffect(Ref<UIGraphicEffect> effect) {
    if (const auto found = std::ranges::find(listImgEffects, effect); found != listImgEffects.end()) {
        listImgEffects.erase(found);
    }
}

void UIGraphicAlphaMask::RebuildMaskInfo() {
    if (rect_transform && isActiveAndEnabled()) {
        maskInfo = Measure();
    } else {
        // Only the flag changes, so the effects drop the mask when they are told below.
        maskInfo.enabled = false;
    }
    // By index: an effect that has not initialised yet joins the list when it is told.
    for (size_t i = 0; i < listImgEffects.size(); ++i) {
        if (const Ref<UIGraphicEffect> effect = listImgEffects[i]) {
            effect->SetMaskInfo(maskInfo);
        }
    }
}

GraphicAlphaMaskInfo UIGraphicAlphaMask::Measure() const {
    // Shaders see the positions of a nested canvas in the space of its root.
    const Ref<Canvas> root = canvas->rootCanvas();
    const Transform& space = *(root ? root : canvas)->transform();
    const std::array<float3, 4> corners = rect_transform->worldCorners();
    const Rect rect = Rect::FromMinMax(float2(space.WorldToLocal(corners[0])), float2(space.WorldToLocal(corners[2])));
    // The offset moves `rectValue` alone, not `rect`. A rectangle from (0, 0) to (200, 100) with
    // an offset of (10, 0) gives the centre (110, 50) and the half size (100, 50).
    return {.texture = texture,
            .rectValue = {rect.center() + offset, rect.size() / 2.0f},
            .rangeValue = {radius, range, inverse ? 0 : 1, inverse ? 1 : 0},
            .radiusValue = radius,
            .range = range,
            .rect = rect,
            .inverseValue = inverse,
            .enabled = true};
}

void UIGraphicAlphaMask::OnStart() {
    canvas = GetComponentAbove<Canvas>();
    rect_transform = rectTransform();
    // Comes last, because `Measure` reads both references set above.
    RebuildMaskInfo();
}

} // namespace orrin
