/*
 * Packs a component's rectangles, colour and settings into two matrices of bit patterns, and
 * builds the meshes for drawing them. The setters turn pairs of floats into pairs of halves
 * through `HalfOf` and end in `SetParamValue`, which finds the slot. A vertex's z picks the
 * rectangle in those parameters, so the mesh and the layout have to change together.
 */
#include "render/hud/batch/HUDRenderCommand.h"

#include <bit>

#include <glm/packing.hpp>

#include "engine/gfx/resources/Mesh.h"

namespace orrin {
namespace {

constexpr int k_HalfBits = 16;

// Shrinks the exponent to a half's range, rounds by adding half a unit of the last kept place, and
// shifts the rest out. 1.0 is 0x3F800000, rebiased 0x07800000, and shifted 0x3C00.
uint32_t HalfOf(float value) {
    constexpr uint32_t k_KeptBits = 0x7FFFF000;
    constexpr uint32_t k_FloatInfinity = 0x7F800000;
    constexpr uint32_t k_HalfInfinity = 0x7C00;
    constexpr uint32_t k_HalfNaN = 0x7E00;
    constexpr uint32_t k_HalfSign = 0x8000;
    constexpr uint32_t k_RoundingBit = 0x1000;
    constexpr int k_DroppedBits = 13;
    /// Moves the exponent to the half's bias. Small values pass through denormals, which must not be flushed.
    constexpr float k_Rebias = 0x1p-112f;
    constexpr float k_RoundsToInfinity = std::bit_cast<float>(0x0F7FF000);

    const auto bits = std::bit_cast<uint32_t>(value);
    const uint32_t magnitude = bits & k_KeptBits;
    const uint32_t sign = bits >> k_HalfBits & k_HalfSign;
    if (magnitude >= k_FloatInfinity) {
        return sign | (magnitude > k_FloatInfinity ? k_HalfNaN : k_HalfInfinity);
    }
    // The cap rounds up to exactly 0x7C00, infinity. Without it 131072 would become 0x8000, which
    // is the sign bit alone.
    const float rebiased = Min(std::bit_cast<float>(magnitude) * k_Rebias, k_RoundsToInfinity);
    return sign | (std::bit_cast<uint32_t>(rebiased) + k_RoundingBit) >> k_DroppedBits;
}

/// Unit squares, the first from `origin` and each `step` away from the one before.
AssetRef<Mesh> MakeQuads(float3 origin, float3 step) {
    constexpr float2 k_Corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    constexpr uint32_t k_Triangles[] = {0, 2, 1, 0, 3, 2};
    std::vector<float3> positions;
    std::vector<float2> uvs;
    std::vector<uint32_t> indices;
    for (int quad = 0; quad < HUDRenderCommand::k_RectangleCountOneMesh; ++quad, origin += step) {
        for (const uint32_t index : k_Triangles) {
            // Runs before this quad's corners are added, so the size is the index of its first
            // corner: quad 2 starts at 8.
            indices.push_back(static_cast<uint32_t>(positions.size()) + index);
        }
        for (const float2 corner : k_Corners) {
            positions.push_back(origin + float3(corner, 0));
            uvs.push_back(corner);
        }
    }
    const auto mesh = MakeAsset<Mesh>();
    mesh->SetPositions(positions);
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(indices);
    mesh->Upload(false);
    return mesh;
}

} // namespace

float HUDRenderCommand::Float2ToFloat(float a, float b) {
    return std::bit_cast<float>(HalfOf(a) << k_HalfBits | HalfOf(b));
}

float2 HUDRenderCommand::Float4ToFloat2(float4 value) {
    return {Float2ToFloat(value.x, value.y), Float2ToFloat(value.z, value.w)};
}

// `unpackHalf2x16` returns the low half first, but `Float2ToFloat` puts its first value into the
// high one, so the halves are swapped beforehand.
float2 HUDRenderCommand::FloatToFloat2(float value) {
    return glm::unpackHalf2x16(std::rotl(std::bit_cast<uint32_t>(value), k_HalfBits));
}

AssetRef<Mesh> HUDRenderCommand::CreateHUDMesh() {
    constexpr float k_NeverCulledExtent = 5000;
    // Quad i lies at z = i and runs from 2i to 2i + 1 in x. Quad 3 has x 6 and 7, and the even one
    // is the side where u is 0.
    const AssetRef<Mesh> mesh = MakeQuads({0, -0.5f, 0}, {2, 0, 1});
    // The vertices hold codes and not places, so bounds taken from them would not tell where a
    // label is.
    mesh->SetBounds({{}, float3(k_NeverCulledExtent)});
    return mesh;
}

void HUDRenderCommand::SetParamValue(int index, float value) {
    CheckIndex(index, 2 * k_ParamCountOneMatrix);
    float4x4& params = index < k_ParamCountOneMatrix ? renderParam1 : renderParam2;
    // Index 27 lands in `renderParam2[2][3]`: 27 % 16 is 11, 11 / 4 is 2 and 11 % 4 is 3.
    params[index % k_ParamCountOneMatrix / 4][index % 4] = value;
}

void HUDRenderCommand::SetRectangleInfo(int index, float2 vertexMin, float2 vertexMax, float2 uvMapping) {
    // The box only grows, so changed rectangles need a fresh command, as
    // `HUDRenderComponent::RebuildVertices` makes them.
    renderRectMin = Min(renderRectMin, vertexMin);
    renderRectMax = Max(renderRectMax, vertexMax);
    // The last rectangle, 8, takes 24 to 26 and ends right below the text flag at 27.
    const int first = index * k_ParamCountOneRectangle;
    SetParamValue(first, Float2ToFloat(vertexMin));
    SetParamValue(first + 1, Float2ToFloat(vertexMax));
    SetParamValue(first + 2, Float2ToFloat(uvMapping));
}

void HUDRenderCommand::SetGlobalPropertices(bool isFont, float RenderTypeParam, float4 customParam, Color color) {
    const auto setPair = [this](int first, float2 pair) {
        SetParamValue(first, pair.x);
        SetParamValue(first + 1, pair.y);
    };
    SetParamValue(k_IsFontParamStartOffset, Float2ToFloat(isFont ? 1 : 0, RenderTypeParam));
    setPair(k_ColorParamStartOffset, ColorToFloat2(color));
    setPair(k_CommonParamStartOffset, Float4ToFloat2(customParam));
}

AssetRef<Mesh> HUDRenderUtil::CreateHUDMesh() {
    return MakeQuads({}, k_Forward);
}

} // namespace orrin
