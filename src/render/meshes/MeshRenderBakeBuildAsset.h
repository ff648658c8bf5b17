#pragma once

#include "render/meshes/MeshRenderObjectAsset.h"

namespace orrin {

class BakeBuildLightMapAsset;

/// Buildings with baked light: each mesh draws with a copy of its material that has the mesh's lightmap.
class MeshRenderBakeBuildAsset : public MeshRenderObjectAsset {
public:
    static void Describe(TypeBuilder<MeshRenderBakeBuildAsset>& type);

    /// The table that it names, or else that of `CustomDatas`; empty when there is neither.
    const AssetRef<orrin::BakeBuildLightMapAsset>& BakeBuildLightMapAsset();

    bool NeedCreateMaterialInstance() const override { return true; }
    void InitMaterialInstance(Material& materialInstance, const std::string& meshName) override;

private:
    AssetRef<orrin::BakeBuildLightMapAsset> m_BakeBuildLightMapAsset;
};

} // namespace orrin
