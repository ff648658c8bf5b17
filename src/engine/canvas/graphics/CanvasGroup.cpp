/*
 * Fades graphics by group, the alphas of nested groups being multiplied.
 */
#include "engine/canvas/graphics/CanvasGroup.h"

#include "engine/scene/EnabledComponents.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<CanvasBehaviour>()
        .Field("alpha", &CanvasGroup::m_Alpha)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

// Climbs from group to group until none is left, which counts as 1.
float CanvasGroup::AlphaAt(Ref<Transform> transform) {
    const Ref<CanvasGroup> nearest = FindEnabledAbove<CanvasGroup>(transform);
    return nearest ? nearest->Combine(AlphaAt(nearest->transform()->parent())) : 1;
}

// Notes no change of content, as the batcher reads the alpha on each update.
void CanvasGroup::SetAlpha(float alpha) {
    m_Alpha = Clamp01(alpha);
}

} // namespace orrin::engine
