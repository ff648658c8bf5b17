/*
 * Wraps a mesh render object, a cloned scene template or an atmosphere player, so that the loader
 * can move, reuse and release them alike. Each Create takes a wrapper from its pool and fills it,
 * and Release disposes of the content before it recycles the wrapper. Between the two, the loader
 * parks and hands out the same wrapper without going back to the pool.
 */
#include "world/streaming/WorldAssetObjectInstance.h"

#include "core/containers/ObjectPool.h"
#include "core/containers/PooledOwners.h"
#include "core/util/Util.h"
#include "engine/scene/SceneTemplate.h"
#include "render/materials/IMaterialPropObject.h"
#include "render/meshes/MeshRenderAsset.h"
#include "world/atmosphere/AtmospherePlayer.h"

namespace orrin {

template <class Interface>
Interface& WorldAssetMeshRenderObj::As() const {
    // The cast gives null when the render object does not implement the interface, so whatever
    // MeshRenderAsset creates must provide the ones asked for below.
    return Deref(dynamic_cast<Interface*>(m_ObjInstance.get()));
}

WorldInstancePtr WorldAssetMeshRenderObj::Create(MeshRenderAsset& asset, Ref<Transform> parent, int32_t renderIndex,
                                                 bool shadowEnable) {
    std::shared_ptr<IRenderObject> renderObject = asset.CreateRenderObject(parent, renderIndex, shadowEnable);
    // Checked before the pool is asked, so a failed creation takes no wrapper out of it.
    if (!renderObject) {
        return nullptr;
    }
    const auto instance = ObjectPool<WorldAssetMeshRenderObj>::Get();
    instance->m_ObjInstance = std::move(renderObject);
    return instance;
}

Ref<Transform> WorldAssetMeshRenderObj::rootTransform() const {
    return As<IBindPointGroup>().rootTransform();
}

void WorldAssetMeshRenderObj::OnEnable() {
    As<IMaterialPropObject>().MaterialPropChanged();
}

void WorldAssetMeshRenderObj::SetShadowEnable(bool shadowEnable) {
    As<IShadowProjectorObject>().SetShadowEnable(shadowEnable);
}

void WorldAssetMeshRenderObj::Release() {
    ReleaseAndClear(m_ObjInstance);
    ObjectPool<WorldAssetMeshRenderObj>::Recycle(*this);
}

WorldInstancePtr WorldAssetPrefabObj::Create(const SceneTemplate& asset, Ref<Transform> parent) {
    const auto instance = ObjectPool<WorldAssetPrefabObj>::Get();
    // Each instance gets its own clone, so several can be shown from one loaded template.
    instance->m_ObjInstance = asset.root()->Clone(parent);
    return instance;
}

Ref<Transform> WorldAssetPrefabObj::rootTransform() const {
    return m_ObjInstance->transform();
}

void WorldAssetPrefabObj::Release() {
    // The member is cleared as well, so the pooled wrapper keeps no reference to the destroyed
    // object.
    Util::Destroy(std::exchange(m_ObjInstance, nullptr));
    ObjectPool<WorldAssetPrefabObj>::Recycle(*this);
}

WorldInstancePtr WorldAssetAtmosphereObj::Create(const AssetRef<AtmospherePlayerData>& asset, Ref<Transform> parent) {
    const auto instance = ObjectPool<WorldAssetAtmosphereObj>::Get();
    instance->m_ObjInstance = AtmospherePlayer::Create(parent, asset);
    return instance;
}

Ref<Transform> WorldAssetAtmosphereObj::rootTransform() const {
    return Deref(Deref(m_ObjInstance).Root).transform;
}

void WorldAssetAtmosphereObj::OnEnable() {
    Deref(m_ObjInstance).Continue();
}

void WorldAssetAtmosphereObj::OnDisable() {
    // The player is paused and kept, so that OnEnable can continue the same one.
    Deref(m_ObjInstance).Pause();
}

void WorldAssetAtmosphereObj::Release() {
    ReleaseAndClear(m_ObjInstance);
    ObjectPool<WorldAssetAtmosphereObj>::Recycle(*this);
}

} // namespace orrin
