#pragma once

#include "engine/gfx/renderers/Renderer.h"

namespace orrin::engine {

/// Draws a strip through its points that faces the camera. The texture's u and the colour run along its length. The
/// width is in world units, whatever the object's scale.
class LineRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    Bounds bounds() override;

    int positionCount() const { return static_cast<int>(m_Positions.size()); }
    /// New points are at the origin. Throws for a negative count.
    void SetPositionCount(int count);
    float3 GetPosition(int index) const { return At(m_Positions, index); }
    void SetPosition(int index, float3 position) { At(m_Positions, index) = position; }
    /// Replaces all points; the count follows.
    void SetPositions(std::span<const float3> positions) { m_Positions.assign(positions.begin(), positions.end()); }

    /// Otherwise the points are in the object's space.
    bool useWorldSpace = true;
    float width = 1;
    float widthMultiplier = 1;
    Color startColor = k_White;
    Color endColor = k_White;

private:
    Mesh* MeshFor(const Camera& camera) override;
    void AdjustDraw(DrawOptions& options) override;

    float halfWidth() const { return std::abs(width * widthMultiplier) / 2; }
    /// Without those that repeat the one before. Valid until the next call on any line.
    std::span<const float3> WorldPoints() const;

    std::vector<float3> m_Positions;
    AssetRef<Mesh> m_Mesh;
};

} // namespace orrin::engine
