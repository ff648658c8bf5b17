/*
 * Builds and runs the renderers of one entry in an asset's `datas`. `Create` fills a pooled object
 * and `Init` makes the renderers, adding a skinning player if the asset calls for one. Later
 * changes of shadow or material reach the renderers through `ForEachRenderer`, which works out the
 * mesh index from the position in `m_Children`. Bind points are made on demand under the root.
 * `data()` reads through `m_Asset`, so it can be used only between `Create` and `OnRelease`.
 */
#include "render/meshes/MeshRenderSingleObject.h"

#include "core/containers/IndexOf.h"
#include "core/logging/LOG.h"
#include "core/objects/GameObjectPool.h"
#include "render/objects/GameObjectRenderer.h"
#include "render/skinning/GPUSkinningMeshRenderAsset.h"
#include "render/skinning/GPUSkinningPlayer.h"

namespace orrin {

std::shared_ptr<MeshRenderSingleObject> MeshRenderSingleObject::Create(Ref<Transform> parent,
                                                                       AssetRef<MeshRenderObjectAsset> asset,
                                                                       NonSequenceSetId cacheId, int32_t dataIndex,
                                                                       bool shadowEnable) {
    // The asset and index must be in place before `Init`, which reads the mesh data through both.
    const auto object = TakeFromPool(shadowEnable);
    object->m_Asset = std::move(asset);
    object->m_CacheId = cacheId;
    object->m_DataIndex = dataIndex;
    object->Init(parent);
    return object;
}

void MeshRenderSingleObject::Init(Ref<Transform> parent) {
    CreateRenderers(parent);
    m_BindPointCount = static_cast<int32_t>(data().BindPoints.size());
    // `typeid` on the reference compares the exact dynamic type, so an asset of a class derived
    // from `GPUSkinningMeshRenderAsset` gets no player here.
    if (const MeshRenderObjectAsset& asset = *m_Asset; typeid(asset) == typeid(GPUSkinningMeshRenderAsset)) {
        m_GPUSkinningPlayer = GPUSkinningPlayer::Create(m_Asset.As<GPUSkinningMeshRenderAsset>(), &m_PropertySet, this);
    }
}

// Children are added in mesh order with the root's mesh left out, and `ForEachRenderer` depends on
// that. If meshes 0 and 1 of three have a local transform and mesh 2 has none, the root draws mesh
// 2 and the children draw 0 and 1.
void MeshRenderSingleObject::CreateRenderers(Ref<Transform> parent) {
    GameObjectPool& pool = *GameObjectPool::Instance();
    m_RootRenderer = pool.GetObject<GameObjectRenderer>(GameObjectType::Renderer, parent);
    m_RootRendererMeshIndex = -1;
    for (int32_t i = 0; HasIndex(data().TotalMeshes, i); ++i) {
        const RenderAssetSingleMesh& mesh = data().TotalMeshes[i];
        GameObjectRenderer* renderer = m_RootRenderer.get();
        if (m_RootRendererMeshIndex < 0 && !mesh.HasLocalTransformInfo) {
            m_RootRendererMeshIndex = i;
        } else {
            m_Children.push_back(pool.GetObject<GameObjectRenderer>(GameObjectType::Renderer, rootTransform()));
            renderer = m_Children.back().get();
            data().SetupLocalTransform(renderer->transform, mesh.LocalTransformIndex);
        }
        renderer->SetRenderInfo(mesh, nullptr);
        ApplyShadowState(*renderer, i);
    }
    // With no mesh of its own the root is switched off as a renderer, but its transform still
    // carries the children and bind points.
    if (m_RootRendererMeshIndex < 0) {
        m_RootRenderer->SetEnabled(false);
    }
}

// A projector mesh is there only for the shadow, so it is turned on or off as a whole. Other
// meshes stay enabled and change layer instead.
void MeshRenderSingleObject::ApplyShadowState(GameObjectRenderer& renderer, int32_t meshIndex) const {
    if (At(data().TotalMeshes, meshIndex).MeshType == RenderAssetMeshType::ShadowProjector) {
        renderer.SetEnabled(m_ShadowEnable);
    } else {
        renderer.SetLayer(shadowLayer());
    }
}

std::shared_ptr<IAnimPlayer> MeshRenderSingleObject::animPlayer() const {
    return m_GPUSkinningPlayer;
}

GameObjectBase* MeshRenderSingleObject::rootObject() const {
    return m_RootRenderer.get();
}

Ref<Transform> MeshRenderSingleObject::GetBindPointTransform(int32_t index) {
    if (index < 0 || index >= m_BindPointCount) {
        return nullptr;
    }
    // The first request sizes the list with empty slots; later ones find it at that size and
    // change nothing. A slot is filled when its own index is asked for.
    m_BindPoints.resize(m_BindPointCount);
    std::shared_ptr<GameObjectEmpty>& point = m_BindPoints[index];
    if (!point) {
        point = GameObjectPool::Instance()->GetObject<GameObjectEmpty>(GameObjectType::Empty, rootTransform());
        point->SetName(At(data().BindPoints, index));
    }
    return point->transform;
}

Ref<Transform> MeshRenderSingleObject::GetBindPointTransform(std::string_view name) {
    return m_BindPointCount == 0 || name.empty() ? nullptr : GetBindPointTransform(IndexOf(data().BindPoints, name));
}

// Looks without creating: a bind point that nobody has requested counts as missing, and
// `transform` is then overwritten with null.
bool MeshRenderSingleObject::TryGetBindPointTransform(int32_t index, Ref<Transform>& transform) const {
    transform = HasIndex(m_BindPoints, index) && m_BindPoints[index] ? m_BindPoints[index]->transform : nullptr;
    return static_cast<bool>(transform);
}

bool MeshRenderSingleObject::TryGetBindPointTransform(std::string_view name, Ref<Transform>& transform) const {
    // While the list is empty no name can match, so -1 skips the search and leaves `data()`
    // untouched.
    return TryGetBindPointTransform(m_BindPoints.empty() ? -1 : IndexOf(data().BindPoints, name), transform);
}

const MeshRenderObjectData& MeshRenderSingleObject::data() const {
    return At(m_Asset->datas, m_DataIndex);
}

template <class Visit>
void MeshRenderSingleObject::ForEachRenderer(Visit visit) {
    const bool hasRootMesh = m_RootRendererMeshIndex >= 0;
    if (hasRootMesh) {
        visit(*m_RootRenderer, m_RootRendererMeshIndex);
    }
    for (int32_t i = 0; HasIndex(m_Children, i); ++i) {
        // Children from the root's mesh onwards stand one place below their mesh index. With the
        // root on mesh 1 of three, child 0 is mesh 0 and child 1 is mesh 2.
        visit(*m_Children[i], hasRootMesh && i >= m_RootRendererMeshIndex ? i + 1 : i);
    }
}

void MeshRenderSingleObject::OnShadowStateChanged() {
    ForEachRenderer([this](GameObjectRenderer& renderer, int32_t index) { ApplyShadowState(renderer, index); });
}

void MeshRenderSingleObject::OnRelease() {
    // Both members are emptied before the asset is told, so the object no longer refers to the
    // asset or the cache id during that call.
    if (const AssetRef<MeshRenderObjectAsset> asset = std::exchange(m_Asset, nullptr)) {
        asset->OnRenderObjectRelease(std::exchange(m_CacheId, {}));
    }
    if (m_GPUSkinningPlayer) {
        std::exchange(m_GPUSkinningPlayer, nullptr)->Release();
    }
    // Bind points and children hang under the root, so they are given back before it.
    ReleaseBindPoints();
    for (; !m_Children.empty(); m_Children.pop_back()) {
        m_Children.back()->Release();
    }
    m_RootRenderer->Release();
    m_RootRenderer = nullptr;
    m_RootRendererMeshIndex = -1;
}

void MeshRenderSingleObject::ReleaseBindPoints() {
    for (std::shared_ptr<GameObjectEmpty>& point : m_BindPoints) {
        if (!point) {
            continue;
        }
        // Something still attached is reported by name, but the bind point is released all the
        // same.
        if (point->transform && point->transform->childCount() > 0) {
            LOG::ERROR("BindPoint " + point->gameObject->name() + " is not empty!!");
        }
        point->Release();
        point = nullptr;
    }
    m_BindPoints.clear();
    // A count of 0 makes both `GetBindPointTransform` overloads answer null before they reach
    // `data()`, which has no asset after release.
    m_BindPointCount = 0;
}

void MeshRenderSingleObject::MaterialPropChanged() {
    ForEachRenderer([this](GameObjectRenderer& renderer, int32_t) { renderer.SetMaterialProperty(&m_PropertySet); });
}

void MeshRenderSingleObject::OnMaterialPropertyFloatValueSet(PropertyId nameId, float value) {
    ForEachRenderer([&](GameObjectRenderer& renderer, int32_t) {
        renderer.OnMaterialPropertyFloatValueSet(&m_PropertySet, nameId, value);
    });
}

void MeshRenderSingleObject::OnMaterialPropertyVectorValueSet(PropertyId nameId, float4 value) {
    ForEachRenderer([&](GameObjectRenderer& renderer, int32_t) {
        renderer.OnMaterialPropertyVectorValueSet(&m_PropertySet, nameId, value);
    });
}

void MeshRenderSingleObject::OnMaterialPropertyTextureValueSet(PropertyId nameId, const AssetRef<Texture>& value) {
    ForEachRenderer([&](GameObjectRenderer& renderer, int32_t) {
        renderer.OnMaterialPropertyTextureValueSet(&m_PropertySet, nameId, value);
    });
}

} // namespace orrin
