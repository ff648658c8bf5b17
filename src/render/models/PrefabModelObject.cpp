/*
 * Instantiates a template through the asset manager and fits the result to the model's state. A
 * record change clears the old instance, then queues a new one whose arrival runs
 * `OnAssetLoadDone`, which adopts it and reports the load done. What the model has put on the
 * pooled instance, such as a shadow layer or a property block, `ClearAsset` takes off before it
 * releases the handler.
 */
#include "render/models/PrefabModelObject.h"

#include "core/assets/AssetManager.h"
#include "core/util/LayerUtil.h"
#include "core/util/OrrinExtUtil.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/renderers/Renderer.h"
#include "fx/effects/EffectComponentContainer.h"
#include "render/models/AnimatorPlayer.h"
#include "ui/animation/SkeletonAnimCtrl.h"

namespace orrin {

PrefabModelObject::~PrefabModelObject() {
    // Dropped without a release, it must not be called back.
    if (m_AssetHandler && !m_AssetHandler->IsLoadDone()) {
        ReleaseHandler(m_AssetHandler);
    }
}

Ref<Transform> PrefabModelObject::GetBindPointTransform(int32_t index) {
    return m_BindPointGroup ? m_BindPointGroup->GetBindPointTransform(index) : nullptr;
}

Ref<Transform> PrefabModelObject::GetBindPointTransform(std::string_view name) {
    return m_BindPointGroup ? m_BindPointGroup->GetBindPointTransform(name) : nullptr;
}

void PrefabModelObject::OnScpChanged() {
    ClearAsset();
    if (!m_Scp.IsVaild) {
        // An invalid record still ends in `AssetLoadDone`, with no instance.
        OnAssetLoadDone(nullptr);
        return;
    }
    // The callback holds a bare `this`, so a pending handler must be released before this object
    // goes.
    const auto onLoaded = [this](const InstanceHandlerPtr& handler) { OnAssetLoadDone(handler->mAsset()); };
    m_AssetHandler = AssetManager::Instance().Instantiate(m_Scp.Value.AssetName, AssetType::MapObject, onLoaded,
                                                          InstantiationMode::Queue, m_Parent);
}

void PrefabModelObject::OnAssetLoadDone(Ref<SceneObject> instance) {
    // Keeps the object alive to the last line, even if another owner lets go of it during
    // `AssetLoadDone`.
    const auto self = shared_from_this();
    if (instance) {
        Adopt(instance);
    }
    AssetLoadDone();
    if (m_AnimPlayer.IsUsing) {
        m_AnimPlayer.InitAnimPlayer(GetRealAnimPlayer());
    }
}

void PrefabModelObject::Adopt(Ref<SceneObject> instance) {
    SetVisualRoot(instance->transform());
    if (!m_ShadowEnable) {
        RefreshShadow();
    }
    // The container keeps the renderers that it first finds. Those of bind models must not be among them: they are
    // pooled, and go on to other owners.
    m_CompContainer = EffectComponentContainer::Get(instance);
    m_CompContainer->renderers();

    m_PrefabModelInfo = instance->GetComponent<IPrefabModelMono>();
    if (m_PrefabModelInfo) {
        m_BindPointGroup = m_PrefabModelInfo->BindPointGroup();
        m_PrefabModelInfo->OnModelLoad();
    }
}

void PrefabModelObject::ClearAsset() {
    if (const Ref<IPrefabModelMono> info = std::exchange(m_PrefabModelInfo, nullptr)) {
        info->OnModelUnload();
    }
    if (!m_ShadowEnable) {
        // `RefreshShadow` would not do here: `m_ShadowEnable` is still false, so it would choose
        // `Layer_ShadowDisable` again.
        OrrinExtUtil::ExtSetLayer(gameObject, LayerUtil::Layer_Default, true);
    }
    if (m_PropertySet.HasPropertices) {
        SetRenderersBlock(nullptr);
    }
    m_BindPointGroup = nullptr;
    m_LoadDone = false;
    m_AnimInited = false;
    m_CompContainer = nullptr;
    SetVisualRoot(nullptr);
    m_AnimPlayer.InitAnimPlayer(nullptr);
    if (m_AnimatorPlayer) {
        std::exchange(m_AnimatorPlayer, nullptr)->Release();
    }
    // Last, because the steps above still reach into the instance that the handler holds.
    ReleaseHandler(m_AssetHandler);
}

void PrefabModelObject::RefreshShadow() {
    const int layer = m_ShadowEnable ? LayerUtil::Layer_Default : LayerUtil::Layer_ShadowDisable;
    OrrinExtUtil::ExtSetLayer(gameObject, layer, true);
}

std::shared_ptr<IAnimPlayer> PrefabModelObject::GetRealAnimPlayer() const {
    // The flag is set by the first search on an instance, so a root without either component is
    // not searched again. Without a `gameObject` it stays unset, and a later call can still
    // search. If both components are there, the animator wins.
    if (gameObject && !std::exchange(m_AnimInited, true)) {
        if (const Ref<Animator> animator = gameObject->GetComponent<Animator>()) {
            m_AnimatorPlayer = AnimatorPlayer::Create(animator);
        } else if (const Ref<SkeletonAnimCtrl> skeleton = gameObject->GetComponent<SkeletonAnimCtrl>()) {
            m_AnimatorPlayer = AnimatorPlayer::Create(skeleton);
        }
    }
    return m_AnimatorPlayer;
}

void PrefabModelObject::SetRenderersBlock(const PropertyBlock* block) const {
    if (m_CompContainer) {
        ForEachLive(m_CompContainer->renderers(), [block](Renderer& renderer) {
            block ? renderer.SetPropertyBlock(*block) : renderer.ClearPropertyBlock();
        });
    }
}

void PrefabModelObject::OnRelease() {
    ClearAsset();
    ObjectPool<PrefabModelObject>::Recycle(*this);
}

} // namespace orrin
