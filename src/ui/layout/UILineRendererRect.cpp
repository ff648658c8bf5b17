/*
 * Keeps the width and the points itself, so both can be set before a renderer is found; `InitLine`
 * then hands them over. A colour is not kept, and is dropped without a renderer.
 */
#include "ui/layout/UILineRendererRect.h"

#include "engine/canvas/RectangleTransform.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void UILineRendererRect::Describe(TypeBuilder<UILineRendererRect>& type) {
    type.Base<CanvasBehaviour>().Field("m_LineWidthMultiplier", &UILineRendererRect::m_LineWidthMultiplier);
}

float3 UILineRendererRect::GetPosition(PointType pointType, const Rect& rect, float2 vertexValue) {
    // A ratio of 0.75 in a rectangle that starts at -50 and is 100 wide gives -50 + 75 = 25.
    // Ratios outside 0 to 1 land outside the rectangle.
    return {pointType == PointType::LocalPosition ? vertexValue : rect.min() + rect.size() * vertexValue, 0};
}

void UILineRendererRect::InitLine() {
    m_LineRenderer = GetComponent<engine::LineRenderer>();
    SetLineWidth(m_LineWidthMultiplier);
    // Without points of its own it leaves the renderer's as they are.
    if (m_LineRenderer && !m_Points.empty()) {
        m_LineRenderer->SetPositions(m_Points);
    }
}

void UILineRendererRect::SetLineWidth(float lineWidth) {
    m_LineWidthMultiplier = lineWidth;
    if (m_LineRenderer) {
        m_LineRenderer->widthMultiplier = lineWidth;
    }
}

void UILineRendererRect::SetLineVertex(PointType pointType, std::span<const float2> vertices) {
    // Ratios are resolved against the size at this moment; a later resize does not move the
    // points.
    const Rect rect = rectTransform()->rect();
    m_Points.clear();
    for (const float2 vertex : vertices) {
        m_Points.push_back(GetPosition(pointType, rect, vertex));
    }
    if (m_LineRenderer) {
        m_LineRenderer->SetPositions(m_Points);
    }
}

void UILineRendererRect::SetColor(Color c) const {
    if (m_LineRenderer) {
        m_LineRenderer->startColor = m_LineRenderer->endColor = LinearToGamma(c);
    }
}

bool UILineRendererRect::GetLinePosition(int32_t index, float3& localPos) const {
    const bool exists = index >= 0 && index < std::ssize(m_Points);
    localPos = exists ? m_Points[index] : float3(0);
    return exists;
}

} // namespace orrin
