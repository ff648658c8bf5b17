#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

namespace orrin {

namespace engine {
class Material;
class Texture;
} // namespace engine

class HUDAssetGroup;

/// A font or an atlas in the form that the HUD shader reads. A rectangle of a command carries no texture coordinates,
/// only the place of a texel in the asset's mapping texture, which holds them.
class HUDRenderAsset : NonCopyable {
public:
    /// The middle of an entry's texel in a mapping texture of that side.
    static float2 MappingUV(int32_t entry, int32_t side) {
        return (float2(entry % side, entry / side) + 0.5f) / static_cast<float>(side);
    }

    virtual ~HUDRenderAsset() = default;

    /// The group is borrowed until `UnusedBy`. Sets its material up.
    void UsedBy(HUDAssetGroup& group);
    /// Whether it was using this asset.
    bool UnusedBy(HUDAssetGroup& group) { return std::erase(m_UsedAssetGroup, &group) > 0; }
    int32_t UsedCount() const { return static_cast<int32_t>(m_UsedAssetGroup.size()); }
    void RefreshAllMaterial() const;

    virtual void SetupMaterial(Material& material) const = 0;
    /// Once a frame while it is used, after the labels have been collected.
    virtual void Update() {}
    virtual void Rebuild() = 0;
    virtual void Dispose() = 0;

protected:
    static AssetRef<Texture> CreateMappingTexture(int32_t side, std::string name);

    std::vector<HUDAssetGroup*> m_UsedAssetGroup;
};

} // namespace orrin
