#pragma once

#include <span>

#include "engine/canvas/CanvasBehaviour.h"
#include "engine/gfx/renderers/LineRenderer.h"
#include "engine/math/Rect.h"

namespace orrin {

enum class PointType : int32_t { RectRatio, LocalPosition };

/// Feeds the line renderer on its object, if there is one, with points that are given relative to its rectangle.
class UILineRendererRect : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<UILineRendererRect>& type);

    static float3 GetPosition(PointType pointType, const Rect& rect, float2 vertexValue);

    Ref<engine::LineRenderer> LineRenderer() const { return m_LineRenderer; }

    /// Finds the renderer and hands it the width and the points. Runs by itself when the component wakes.
    void InitLine();
    void SetLineWidth(float lineWidth);
    void SetLineVertex(PointType pointType, std::span<const float2> vertices);
    /// Takes a linear colour.
    void SetColor(Color c) const;
    /// False, and the origin, for an index that has no point.
    bool GetLinePosition(int32_t index, float3& localPos) const;

private:
    void OnWake() override { InitLine(); }

    float m_LineWidthMultiplier = 1;
    Ref<engine::LineRenderer> m_LineRenderer;
    std::vector<float3> m_Points;
};

} // namespace orrin
