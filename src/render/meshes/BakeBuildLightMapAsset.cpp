/*
 * Finds the baked lightmap and its scale-offset for a mesh name, searching the authored entries
 * once and answering from a cache after that.
 */
#include "render/meshes/BakeBuildLightMapAsset.h"

#include "core/containers/IndexOf.h"
#include "engine/gfx/resources/Material.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void LightMapTable::LightMapInfo::Describe(TypeBuilder<LightMapInfo>& type) {
    type.Field("m_pLightMap", &LightMapInfo::m_pLightMap)
        .Field("m_aObjName", &LightMapInfo::m_aObjName)
        .Field("m_aLightmapScaleOffsets", &LightMapInfo::m_aLightmapScaleOffsets);
}

void LightMapTable::Describe(TypeBuilder<LightMapTable>& type) {
    type.Field("m_aLightMapData", &LightMapTable::m_aLightMapData);
}

void LightMapTable::GetLightMapData(const std::string& szName, AssetRef<Texture>& pLightMap,
                                    float4& vLightmapScaleOffsets) {
    auto cached = m_Caches.find(szName);
    if (cached == m_Caches.end()) {
        // A miss is stored too, so an unknown name is not searched for again. Changes to
        // m_aLightMapData therefore stay unseen for names already asked for, until OnDisabled
        // empties the cache.
        cached = m_Caches.emplace(szName, Search(szName)).first;
    }
    pLightMap = cached->second.m_pLightMap;
    vLightmapScaleOffsets = cached->second.m_vLightmapScaleOffset;
}

LightMapTable::LightMapCache LightMapTable::Search(const std::string& meshName) const {
    for (const LightMapInfo& info : m_aLightMapData) {
        // The first entry that lists the name wins. The two arrays run in parallel: a name at
        // index 2 takes the scale-offset at index 2.
        if (const int32_t index = IndexOf(info.m_aObjName, meshName); index >= 0) {
            return {info.m_pLightMap, At(info.m_aLightmapScaleOffsets, index)};
        }
    }
    return {};
}

void BakeBuildLightMapAsset::Describe(TypeBuilder<BakeBuildLightMapAsset>& type) {
    type.Base<LightMapTable>().Field("m_pEmissionMaterial", &BakeBuildLightMapAsset::m_pEmissionMaterial);
}

void LightMapRenderData::Describe(TypeBuilder<LightMapRenderData>& type) {
    type.Base<LightMapTable>();
}

} // namespace orrin
