#pragma once

// Draws at once, in call order, and allocates nothing. Main thread only.
//
//     Drawing::SetTarget(*RenderTexture::OfScreen());
//     Drawing::Clear(k_Black, true);
//     Drawing::SetViewProjection(view, projection);
//     Drawing::Draw(*mesh, *material, {.objectToWorld = matrix, .block = &block});

#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/gfx/resources/RenderTexture.h"

namespace orrin::engine {

/// Draws a mesh `count` times, with INSTANCED defined. Each time gets its own vectors, a_Instance0 and on.
struct Instances {
    /// "Common.glsl" takes these as the objects' matrices.
    static Instances OfMatrices(std::span<const float4x4> matrices) {
        return {static_cast<uint32_t>(matrices.size()), 4, std::as_bytes(matrices)};
    }

    uint32_t count = 0;
    /// From 0 to `k_MaxInstanceVectors`, of 16 bytes each.
    int vectorsPerInstance = 0;
    /// Instance after instance. Only the first `count` are read.
    std::span<const std::byte> data;
    /// Bit n makes vector n a `uvec4`, whose bits arrive untouched.
    uint32_t unsignedVectors = 0;
};

struct DrawOptions {
    /// One that mirrors turns the faces around, so that the outside is still the front.
    float4x4 objectToWorld = k_IdentityMatrix;
    int subMesh = 0;
    int pass = 0;
    const ShaderValues* block = nullptr;
    /// Only these of the sub-mesh's indices.
    std::optional<Mesh::IndexRange> indices;
    std::optional<Instances> instances;
};

namespace Drawing {

/// The viewport becomes the whole target.
void SetTarget(RenderTexture& target);
/// The last one set; at first, or when that is gone, the screen's.
AssetRef<RenderTexture> target();
void SetViewport(PixelRect viewport);

/// Clears the whole target. The colour is a gamma value; the stencil is cleared with the depth.
void Clear(std::optional<Color> color, bool clearsDepth);

/// Sets the globals _View, _Projection, _ViewProjection and _CameraPosition. Clip space runs from -1 to 1 on all three
/// axes, with y up and the near plane at -1, in every target alike.
void SetViewProjection(const float4x4& view, const float4x4& projection);

/// Draws nothing for no indices, no instances or a shader that is missing or does not compile. Throws for a sub-mesh,
/// a pass or a range that is not there.
void Draw(const Mesh& mesh, const Material& material, const DrawOptions& options = {});

/// Covers `destination`, which stays the target, with `source` as _MainTex; without a material, with a copy. The
/// shader takes its vertex stage from "Blit.glsl".
void Blit(const AssetRef<Texture>& source, RenderTexture& destination, const Material* material = nullptr,
          int pass = 0);

/// For the host: shows the screen's texture in a rectangle of the window, with black around it.
void Present(PixelRect viewport, bool isWindowSrgb);

} // namespace Drawing

} // namespace orrin::engine
