#pragma once

#include <unordered_map>
#include <vector>

#include "core/assets/ILoadAsset.h"
#include "engine/math/Vector.h"
#include "engine/scene/DataAsset.h"

namespace orrin::engine {
class Material;
class Texture;
} // namespace orrin::engine

namespace orrin {

enum class BakeBuildMaterialType : int32_t { BuildingDefault, Emission, BuildingAlphaTest };

/// Which baked lightmap lights which meshes, by the meshes' names.
class LightMapTable : public DataAsset, public ILoadAsset {
public:
    struct LightMapInfo {
        static void Describe(TypeBuilder<LightMapInfo>& type);

        AssetRef<Texture> m_pLightMap;
        std::vector<std::string> m_aObjName;
        /// One for each name: xy is the scale, zw the offset.
        std::vector<float4> m_aLightmapScaleOffsets;
    };

    static void Describe(TypeBuilder<LightMapTable>& type);

    /// None and zero for a name that the table lacks. Every answer is remembered.
    void GetLightMapData(const std::string& szName, AssetRef<Texture>& pLightMap, float4& vLightmapScaleOffsets);

    std::vector<LightMapInfo> m_aLightMapData;

protected:
    LightMapTable() = default;

private:
    struct LightMapCache {
        AssetRef<Texture> m_pLightMap;
        float4 m_vLightmapScaleOffset{};
    };

    void OnDisabled() override { m_Caches.clear(); }

    LightMapCache Search(const std::string& meshName) const;

    std::unordered_map<std::string, LightMapCache> m_Caches;
};

/// The table that `MeshRenderBakeBuildAsset` finds through `CustomDatas`.
class BakeBuildLightMapAsset final : public LightMapTable {
public:
    /// Where authoring tools save it.
    static constexpr std::string_view savePath = "Assets/Resource/BakeBuild/LightData/BakeBuildLightMapAsset.asset";

    static void Describe(TypeBuilder<BakeBuildLightMapAsset>& type);

    /// Kept for the bake.
    AssetRef<Material> m_pEmissionMaterial;
};

/// A second table, for the game's own use.
class LightMapRenderData final : public LightMapTable {
public:
    static void Describe(TypeBuilder<LightMapRenderData>& type);
};

} // namespace orrin
