#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/scene/Asset.h"

namespace orrin {

namespace engine {
class Mesh;
}

/// Up to nine rectangles of one component, drawn as one instance of the HUD mesh. "HUDBatch.shader" reads its 32
/// parameters, each of which is two halves:
///
///     3i, 3i + 1   the corners of rectangle i       27       whether it is text; the kind's type parameter
///     3i + 2       its texel in a mapping texture   28, 29   the linear colour        30, 31   the kind's own four
///
/// A parameter is a bit pattern and no number: copy it, and never compute with it.
struct HUDRenderCommand {
    static constexpr int k_ParamCountOneMatrix = 16;
    static constexpr int k_ParamCountOneRectangle = 3;
    static constexpr int k_RectangleCountOneMesh = 9;
    static constexpr int k_IsFontParamStartOffset = 27;
    static constexpr int k_ColorParamStartOffset = 28;
    static constexpr int k_CommonParamStartOffset = 30;

    /// `a` goes into the high half. Ties round away from zero, and 65520 and above become infinite.
    static float Float2ToFloat(float a, float b);
    static float Float2ToFloat(float2 value) { return Float2ToFloat(value.x, value.y); }
    static float2 Float4ToFloat2(float4 value);
    static float2 ColorToFloat2(Color color) { return Float4ToFloat2(ToFloat4(color)); }
    static float2 FloatToFloat2(float value);

    /// Nine quads. A vertex's z names its rectangle; the parity of x and the sign of y name the corner.
    static AssetRef<Mesh> CreateHUDMesh();

    void SetParamValue(int index, float value);
    void SetRectangleInfo(int index, float2 vertexMin, float2 vertexMax, float2 uvMapping);
    /// `color` is linear already.
    void SetGlobalPropertices(bool isFont, float RenderTypeParam, float4 customParam, Color color);

    bool cullState() const { return m_CullStateFlag == 1; }
    void SetCullState(bool isVisible) { m_CullStateFlag = isVisible ? 1 : 0; }

    float4x4 renderParam1{};
    float4x4 renderParam2{};
    /// The component's local-to-world matrix, in a batch's copy.
    float4x4 matrix{};
    /// Around the rectangles and the origin.
    float2 renderRectMin{};
    float2 renderRectMax{};
    int32_t m_CullStateFlag = 0;
};

static_assert(sizeof(HUDRenderCommand) == 212 && std::is_trivially_copyable_v<HUDRenderCommand>);

namespace HUDRenderUtil {

inline constexpr int k_MeshGridCount = HUDRenderCommand::k_RectangleCountOneMesh;

/// Nine unit squares from the origin, one behind the other.
AssetRef<Mesh> CreateHUDMesh();

inline float ToOneFloat(float a, float b) {
    return HUDRenderCommand::Float2ToFloat(a, b);
}

inline float2 ToTowFloat(float value) {
    return HUDRenderCommand::FloatToFloat2(value);
}

inline float2 ColorToFloat(Color color) {
    return HUDRenderCommand::ColorToFloat2(color);
}

} // namespace HUDRenderUtil

} // namespace orrin
