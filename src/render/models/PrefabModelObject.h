#pragma once

#include "core/assets/AssetHandler.h"
#include "render/models/ModelObject.h"

namespace orrin {

class AnimatorPlayer;
class EffectComponentContainer;

/// A component that the root of a model's template may carry.
class IPrefabModelMono {
public:
    /// Held weakly; null for none.
    virtual IBindPointGroup* BindPointGroup() = 0;
    /// A model has taken the pooled instance, or is about to give it back.
    virtual void OnModelLoad() = 0;
    virtual void OnModelUnload() = 0;

protected:
    ~IPrefabModelMono() = default;
};

/// A model that is a pooled instance of a template. An animator or a `SkeletonAnimCtrl` on its root animates it.
class PrefabModelObject final : public ModelObject {
public:
    ~PrefabModelObject() override;

    Ref<Transform> GetBindPointTransform(int32_t index) override;
    Ref<Transform> GetBindPointTransform(std::string_view name) override;

    /// Empty without an instance.
    Ref<EffectComponentContainer> CompContainer() const { return m_CompContainer; }

private:
    void OnScpChanged() override;
    void RefreshShadow() override;
    std::shared_ptr<IAnimPlayer> GetRealAnimPlayer() const override;
    void OnRelease() override;

    void OnMaterialPropChanged() override { SetRenderersBlock(m_PropertySet.PropertyBlock.get()); }
    void OnMaterialPropFloatValueSet(PropertyId, float) override { OnMaterialPropChanged(); }
    void OnMaterialPropVectorValueSet(PropertyId, float4) override { OnMaterialPropChanged(); }
    void OnMaterialPropTextureValueSet(PropertyId, const AssetRef<Texture>&) override { OnMaterialPropChanged(); }

    void OnAssetLoadDone(Ref<SceneObject> instance);
    void Adopt(Ref<SceneObject> instance);
    void ClearAsset();
    /// Null clears them.
    void SetRenderersBlock(const PropertyBlock* block) const;

    InstanceHandlerPtr m_AssetHandler;
    /// Looked for when it is first wanted.
    mutable std::shared_ptr<AnimatorPlayer> m_AnimatorPlayer;
    mutable bool m_AnimInited = false;
    Ref<IPrefabModelMono> m_PrefabModelInfo;
    WeakPointer<IBindPointGroup> m_BindPointGroup;
    Ref<EffectComponentContainer> m_CompContainer;
};

} // namespace orrin
