/*
 * Prepares a material instance for a mesh by looking up its baked lightmap by name and switching
 * the shader's lightmap use on or off to match.
 */
#include "render/meshes/MeshRenderBakeBuildAsset.h"

#include "core/assets/CustomDatas.h"
#include "engine/gfx/resources/Material.h"
#include "engine/scene/types/Describe.h"
#include "render/StaticShaderID.h"
#include "render/meshes/BakeBuildLightMapAsset.h"

namespace orrin {

void MeshRenderBakeBuildAsset::Describe(TypeBuilder<MeshRenderBakeBuildAsset>& type) {
    type.Base<MeshRenderObjectAsset>().Field("m_BakeBuildLightMapAsset",
                                             &MeshRenderBakeBuildAsset::m_BakeBuildLightMapAsset);
}

const AssetRef<BakeBuildLightMapAsset>& MeshRenderBakeBuildAsset::BakeBuildLightMapAsset() {
    // Fetched on first need, and asked for again on later calls as long as none was found.
    if (!m_BakeBuildLightMapAsset) {
        // The namespace is needed because inside this class the plain name means the method.
        m_BakeBuildLightMapAsset = CustomDatas::Instance().GetCustomData<orrin::BakeBuildLightMapAsset>();
    }
    return m_BakeBuildLightMapAsset;
}

void MeshRenderBakeBuildAsset::InitMaterialInstance(Material& materialInstance, const std::string& meshName) {
    using namespace StaticShaderID;
    const auto& table = BakeBuildLightMapAsset();
    // Without a table the material is left untouched, unlike a mesh missing from the table, whose
    // lightmap flags are set to 0.
    if (!table) {
        return;
    }
    AssetRef<Texture> lightMap;
    float4 scaleOffset{};
    table->GetLightMapData(meshName, lightMap, scaleOffset);
    if (lightMap) {
        materialInstance.SetTexture(ID_LightMapPropertyID, lightMap);
        // A scale-offset of (0.5, 0.5, 0.25, 0) gives a scale of (0.5, 0.5) and an offset of
        // (0.25, 0).
        materialInstance.SetTextureScale(ID_LightMapPropertyID, float2(scaleOffset.x, scaleOffset.y));
        materialInstance.SetTextureOffset(ID_LightMapPropertyID, float2(scaleOffset.z, scaleOffset.w));
    }
    const bool isLit = static_cast<bool>(lightMap);
    // Written in both cases, so that an instance whose flags were on before is switched off when
    // its mesh has no lightmap.
    materialInstance.SetInt(ID_LightMapOnPropertyID, isLit ? 1 : 0);
    materialInstance.SetInt(ID_UserLightMapPropertyID, isLit ? 1 : 0);
    materialInstance.SetKeyword("_USERLIGHTMAP", isLit);
}

} // namespace orrin
