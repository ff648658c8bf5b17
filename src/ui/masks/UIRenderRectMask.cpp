/*
 * Keeps a mask's world rectangle, cut to that of the nearest mask above, and counts its changes.
 * Each mask remembers the version of its parent that it last used, so a change is noticed by
 * comparing numbers and passes down the chain.
 */
#include "ui/masks/UIRenderRectMask.h"

#include <algorithm>

#include "core/app/OrrinTime.h"
#include "core/util/OrrinExtUtil.h"
#include "engine/canvas/RectangleTransform.h"

namespace orrin {
namespace {

float4 WorldRectOf(const RectangleTransform& rectangle) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rectangle.worldCorners();
    return {bottomLeft.x, bottomLeft.y, topRight.x, topRight.y};
}

/// A NaN in `outer` leaves that side as it is.
float4 Intersect(float4 own, float4 outer) {
    // Rectangles that do not meet give a minimum above its maximum: x from 0 to 1 with x from 2 to
    // 3 gives 2 to 1.
    return {std::max(own.x, outer.x), std::max(own.y, outer.y), std::min(own.z, outer.z), std::min(own.w, outer.w)};
}

} // namespace

void UIRenderRectMask::Init() {
    m_Version = 0;
    // Versions start at 0, so -1 matches no enabled parent, and the next refresh beneath one
    // recomputes.
    m_ParentVersion = k_NoParent;
    m_Parent = OrrinExtUtil::ExtGetParentComponent<UIRenderRectMask>(transform());
}

void UIRenderRectMask::UpdateClipRect() {
    const Ref<RectangleTransform> rectangle = RectangleTransform::Of(transform());
    if (!rectangle || std::exchange(m_LastRefreshFrame, OrrinTime::frameCount) == OrrinTime::frameCount) {
        return;
    }
    // A disabled mask adds no limit of its own but still takes the parent's.
    const float4 own = enabled() ? WorldRectOf(*rectangle) : kUnClipped;
    const bool hasParent = m_Parent && m_Parent->enabled();
    const int64_t parentVersion = hasParent ? m_Parent->m_Version : k_NoParent;
    if (own == m_ClipRect && parentVersion == m_ParentVersion) {
        return;
    }
    m_ClipRect = own;
    m_RealClipRect = hasParent ? Intersect(own, m_Parent->m_RealClipRect) : own;
    m_ParentVersion = parentVersion;
    ++m_Version;
}

bool UIRenderRectMask::GetClipRect(float4& clipRect) {
    UpdateClipRect();
    clipRect = m_RealClipRect;
    return isActiveAndEnabled();
}

} // namespace orrin
