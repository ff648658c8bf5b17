/*
 * Builds the live form of a group asset: one pooled root, and below it a render object for each
 * entry that can be made. Init picks the kind of root, adds the children and hands over the
 * controller last. Release calls OnRelease just before it recycles the object, so nothing of this
 * use may stay in the members.
 */
#include "render/meshes/MeshRenderGroupObject.h"

#include "core/objects/GameObjectPool.h"
#include "core/util/OrrinExtTransform.h"
#include "render/meshes/FinishOrRelease.h"
#include "render/meshes/MeshRenderObjectGroupAsset.h"
#include "render/models/AnimatorPlayer.h"
#include "render/models/GameObjectAnimator.h"

namespace orrin {

std::shared_ptr<MeshRenderGroupObject> MeshRenderGroupObject::CreateObject(Ref<Transform> parent,
                                                                           AssetRef<MeshRenderObjectGroupAsset> asset,
                                                                           bool shadowEnable) {
    const auto object = TakeFromPool(shadowEnable);
    // Init reads the controller, the name and the entries from here, so the asset has to be in
    // place first.
    object->m_RenderDataGroup = std::move(asset);
    FinishOrRelease(*object, [&] { object->Init(parent); });
    return object;
}

std::shared_ptr<IAnimPlayer> MeshRenderGroupObject::animPlayer() const {
    return m_AnimPlayer;
}

void MeshRenderGroupObject::Init(Ref<Transform> parent) {
    GameObjectPool& pool = *GameObjectPool::Instance();
    if (m_RenderDataGroup->AnimatorController) {
        const auto animator = pool.GetObject<GameObjectAnimator>(GameObjectType::Animator, parent);
        m_RootObj = animator;
        m_AnimPlayer = animator->AnimatorPlayer();
    } else {
        m_RootObj = pool.GetObject<GameObjectEmpty>(GameObjectType::Empty, parent);
    }
    m_RootObj->SetName(m_RenderDataGroup->name());
    InitChildren();
    // Last, because the clips find the children by their names.
    if (m_AnimPlayer) {
        m_AnimPlayer->SetupAnimatorController(m_RenderDataGroup->AnimatorController);
    }
}

void MeshRenderGroupObject::InitChildren() {
    for (const MeshRenderObjectGroupAsset::MeshObjectInfo& info : m_RenderDataGroup->objects) {
        auto child =
            info.asset ? info.asset->CreateRenderObject(rootTransform(), info.fbxName, m_ShadowEnable) : nullptr;
        // A skipped entry leaves no gap: if the second of three fails, m_Children holds two, and
        // its index 1 is the third entry.
        if (!child) {
            continue;
        }
        const Ref<Transform> root = As<IBindPointGroup>(child).rootTransform();
        root->sceneObject()->SetName(info.name);
        OrrinExtUtil::SetLocalPose(root, info.localPosition, info.localRotation, info.localScale);
        As<IMaterialPropObject>(child).materialPropSet().MergeFrom(m_PropertySet);
        m_Children.push_back(std::move(child));
    }
}

void MeshRenderGroupObject::OnRelease() {
    MeshRenderParentObject::OnRelease();
    // Init sets the player only when there is a controller, so one left here would turn up in
    // animPlayer() of a later group without one.
    m_AnimPlayer = nullptr;
    m_RenderDataGroup = nullptr;
}

} // namespace orrin
