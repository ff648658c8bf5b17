/*
 * Makes render objects from the entries of datas and keeps the runtime asset they share for as
 * long as one of them is in use. CreateRenderObject builds it on demand and records each object
 * under an id; OnRenderObjectRelease takes the id back and drops the runtime asset with the last
 * one. TotalAsset lists the assets that have one, so that SetMeshLOD can reach them. The mip level
 * asked of streaming textures follows the same cycle.
 */
#include "render/meshes/MeshRenderObjectAsset.h"

#include "core/containers/IndexOf.h"
#include "engine/gfx/resources/Texture.h"
#include "engine/scene/types/Describe.h"
#include "render/meshes/MeshRenderSingleObject.h"

namespace orrin {
namespace {

// Each mip level halves both sides, so level 4 of a 2048 texel wide texture is 128 wide.
constexpr int k_IdleMipLevel = 4;

} // namespace

void MeshRenderObjectAsset::Describe(TypeBuilder<MeshRenderObjectAsset>& type) {
    type.Field("datas", &MeshRenderObjectAsset::datas)
        .Field("AdjustColors", &MeshRenderObjectAsset::AdjustColors)
        .Field("Textures", &MeshRenderObjectAsset::Textures);
}

void MeshRenderObjectAsset::SetMeshLOD(int32_t lod) {
    // The new level is stored before the loop and outlives it: an asset that is not listed now
    // picks it up in CreateRunTimeAsset.
    if (std::exchange(m_MeshLOD, lod) == lod) {
        return;
    }
    for (const auto& [id, asset] : TotalAsset()) {
        // One that was made in code and never enabled goes without a word.
        if (!asset) {
            TotalAsset().Remove(id);
            continue;
        }
        for (MeshRenderObjectData& data : asset->datas) {
            data.SetMeshLOD(lod);
        }
    }
}

bool MeshRenderObjectAsset::GetAdjustColor(int32_t colorIndex, Color& color) const {
    const bool isFound = HasIndex(AdjustColors, colorIndex);
    color = isFound ? AdjustColors[colorIndex] : Color{1, 1, 1, 1};
    return isFound;
}

bool MeshRenderObjectAsset::GetRenderObjectIndex(std::string_view objName, int32_t& index) const {
    index = IndexOf(datas, objName, &MeshRenderObjectData::fbxName);
    return index >= 0;
}

std::shared_ptr<IRenderObject> MeshRenderObjectAsset::CreateRenderObject(Ref<Transform> parent, int32_t fbxIndex,
                                                                         bool shadowEnable) {
    if (!HasIndex(datas, fbxIndex)) {
        return nullptr;
    }
    CreateRunTimeAsset();
    // Create needs the id, so an empty slot is added first and filled once the object exists. The
    // slot holds a weak pointer and does not keep the object alive.
    const NonSequenceSetId id = m_TotalRenderObj.Add({});
    auto object = MeshRenderSingleObject::Create(parent, this, id, fbxIndex, shadowEnable);
    m_TotalRenderObj[id] = object;
    return object;
}

void MeshRenderObjectAsset::OnRenderObjectRelease(NonSequenceSetId id) {
    // An id that is no longer in the set stops here. With two objects, the first release leaves a
    // count of 1 and the second drops the runtime asset.
    if (m_TotalRenderObj.Remove(id) && m_TotalRenderObj.Count() == 0) {
        ReleaseRuntimeAsset();
    }
}

void MeshRenderObjectAsset::CreateRunTimeAsset() {
    if (m_RuntimeAssetCreateFlag) {
        return;
    }
    // Takes back the request for k_IdleMipLevel, which OnEnabled or the last release made.
    RequestMipLevel(std::nullopt);
    for (MeshRenderObjectData& data : datas) {
        data.CreateRuntimeAsset(*this, m_MeshLOD);
    }
    // Only now, so that bad content fails every time instead of being drawn half made.
    m_RuntimeAssetCreateFlag = true;
    m_TotalAssetId = TotalAsset().Add(this);
}

void MeshRenderObjectAsset::ReleaseRuntimeAsset() {
    // OnDisabled comes here even for an asset that was never drawn, which has nothing to undo.
    if (!std::exchange(m_RuntimeAssetCreateFlag, false)) {
        return;
    }
    TotalAsset().Remove(m_TotalAssetId);
    RequestMipLevel(k_IdleMipLevel);
    for (MeshRenderObjectData& data : datas) {
        data.ReleaseRuntimeAsset();
    }
}

void MeshRenderObjectAsset::OnEnabled() {
    RequestMipLevel(k_IdleMipLevel);
}

HeapNonSequenceSet<Ref<MeshRenderObjectAsset>>& MeshRenderObjectAsset::TotalAsset() {
    // Made on the first call, so its use does not depend on the order in which statics of other
    // files are initialised.
    static Immortal<HeapNonSequenceSet<Ref<MeshRenderObjectAsset>>> assets(k_InitialCapacity);
    return *assets;
}

void MeshRenderObjectAsset::RequestMipLevel(std::optional<int> level) {
    for (const AssetRef<Texture>& texture : Textures) {
        if (texture && texture->mipCount > 0 && texture->isStreaming) {
            texture->requestedMipLevel = level;
        }
    }
}

} // namespace orrin
