#pragma once

#include "engine/gfx/resources/Texture.h"
#include "engine/gfx/shading/PropertyId.h"

namespace orrin::engine {

struct RenderTextureDescriptor {
    int width = 1;
    int height = 1;
    TextureFormat format = TextureFormat::RGBA8Srgb;
    /// Any but 0 gives 24 bits of depth and 8 of stencil.
    int depthBits = 0;
    int samples = 1;
    bool hasMips = false;

    bool operator==(const RenderTextureDescriptor&) const = default;
};

/// A texture that can be drawn into: see `Drawing::SetTarget`.
class RenderTexture final : public Texture {
public:
    /// What the player sees: always of the `Screen`'s size, with depth. The host scales it to the window.
    static const AssetRef<RenderTexture>& OfScreen();

    /// From a pool, with whatever its last user left in it. It may be held for any number of frames.
    static AssetRef<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor,
                                                TextureFilter filter = TextureFilter::Bilinear);
    /// Does nothing for none, or for one that is not a temporary in use.
    static void ReleaseTemporary(const AssetRef<RenderTexture>& texture);

    /// A temporary that is the global texture of that name until it is released, or until the name is asked for again.
    static AssetRef<RenderTexture> GetTemporary(PropertyId id, const RenderTextureDescriptor& descriptor,
                                                TextureFilter filter = TextureFilter::Bilinear);
    /// None when there is no such temporary.
    static AssetRef<RenderTexture> FindTemporary(PropertyId id);
    static void ReleaseTemporary(PropertyId id);

    explicit RenderTexture(const RenderTextureDescriptor& descriptor);

    RenderTextureDescriptor descriptor() const;
    /// Keeps its identity, and its contents too when nothing changes.
    void SetDescriptor(const RenderTextureDescriptor& descriptor);

    /// Makes the GPU's target when there is none.
    GpuHandle gpuTarget();

private:
    void OnGpuTextureLost() override { m_Target.Reset(); }

    int m_DepthBits = 0;
    int m_Samples = 1;
    bool m_HasMips = false;
    bool m_IsLent = false;
    GpuObject m_Target;
};

} // namespace orrin::engine
