#pragma once

#include "core/containers/HeapNonSequenceSet.h"
#include "core/objects/IRenderObject.h"
#include "core/schema/SchemaBridge.h"
#include "core/schema/ScpBindModel.h"
#include "core/schema/ScpModel.h"
#include "render/materials/MaterialPropSet.h"
#include "render/models/AnimPlayerHandle.h"

namespace orrin {

class BindModel;

enum class ModelAssetType : int32_t { MeshRenderAsset, Prefab };

/// A model on the screen, made from its record. Its visual arrives later, or never; overrides, animation requests, bind
/// models and a new parent may be given to it at once. Pooled. Main thread only.
///
///     m_Model = ModelObject::Create(k_Archer, transform(), onLoaded, true);
///     m_Model->AnimPlayer()->Play("Walk", 0, true);
///     ReleaseModel(m_Model);
class ModelObject : public IRenderObject,
                    public IShadowProjectorObject,
                    public IBindPointGroup,
                    public IMaterialPropObject,
                    public IAnimObject,
                    public std::enable_shared_from_this<ModelObject> {
public:
    /// Runs once, when the visual is there or known to be missing, which may be before the call that took it returns.
    /// It may release the model.
    using LoadCallBack = std::function<void(ModelObject& model)>;

    /// Without a record, a model that has no visual. Null for a record of no known kind.
    static std::shared_ptr<ModelObject> Create(uint32_t id, Ref<Transform> parent, LoadCallBack callBack,
                                               bool shadowEnable);
    static std::shared_ptr<ModelObject> Create(const SchemaData<ScpModel>& record, Ref<Transform> parent,
                                               LoadCallBack callBack, bool shadowEnable);
    /// For a callback that needs the model in `holder`, or may release it from there: it is stored before any can run.
    static void CreateIn(std::shared_ptr<ModelObject>& holder, uint32_t id, Ref<Transform> parent,
                         LoadCallBack callBack, bool shadowEnable);

    /// Repeating it does nothing.
    void Release() final;

    /// Becomes another model, without its bind models; false for a record of the other kind, which changes nothing.
    /// With the id that it has, `callBack` runs at once if it is loaded, and otherwise never.
    bool SetScpId(uint32_t id, LoadCallBack callBack);
    void SetParent(Ref<Transform> parent, bool keepWorldPos);
    void SetShadowEnable(bool enable) final;

    /// Hangs the models and effects of a `ScpBindModel` on it, once it is loaded. They follow its overrides.
    NonSequenceSetId AddBindModel(uint32_t bindModelId);
    void RemoveBindModel(NonSequenceSetId id);

    /// Takes requests at any time, and keeps them for the next visual. It shares ownership of the model.
    std::shared_ptr<AnimPlayerHandle> AnimPlayer() { return {shared_from_this(), &m_AnimPlayer}; }
    std::shared_ptr<IAnimPlayer> animPlayer() const final { return GetRealAnimPlayer(); }
    Ref<Transform> rootTransform() const final { return transform; }
    MaterialPropSet& materialPropSet() final { return m_PropertySet; }

    void MaterialPropChanged() final;
    void OnMaterialPropertyFloatValueSet(PropertyId nameId, float value) final;
    void OnMaterialPropertyVectorValueSet(PropertyId nameId, float4 value) final;
    void OnMaterialPropertyTextureValueSet(PropertyId nameId, const AssetRef<Texture>& value) final;

    /// The root of the visual; empty while there is none.
    Ref<Transform> transform;
    Ref<SceneObject> gameObject;

protected:
    /// Starts loading the visual of `m_Scp`, which ends in `AssetLoadDone`.
    virtual void OnScpChanged() = 0;
    virtual void RefreshShadow() = 0;
    virtual std::shared_ptr<IAnimPlayer> GetRealAnimPlayer() const = 0;
    /// Lets go of the visual, and returns the model to its pool.
    virtual void OnRelease() = 0;

    virtual void OnMaterialPropChanged() = 0;
    virtual void OnMaterialPropFloatValueSet(PropertyId nameId, float value) = 0;
    virtual void OnMaterialPropVectorValueSet(PropertyId nameId, float4 value) = 0;
    virtual void OnMaterialPropTextureValueSet(PropertyId nameId, const AssetRef<Texture>& value) = 0;

    /// Sets `transform` and `gameObject`; none empties them.
    void SetVisualRoot(Ref<Transform> root);
    /// The model may have been released when this returns.
    void AssetLoadDone();

    uint32_t m_ScpID = 0;
    bool m_LoadDone = false;
    Ref<Transform> m_Parent;
    SchemaData<ScpModel> m_Scp;
    bool m_ShadowEnable = true;
    MaterialPropSet m_PropertySet{this};
    AnimPlayerHandle m_AnimPlayer{*this};

private:
    struct BindObjectInfo {
        SchemaData<ScpBindModel> m_Schema;
        /// Null until the model is loaded, and for good without a record.
        std::shared_ptr<BindModel> m_ChildModel;
    };

    static std::shared_ptr<ModelObject> Take(const SchemaData<ScpModel>& record, Ref<Transform> parent,
                                             LoadCallBack callBack, bool shadowEnable);

    void Load();
    void RefreshParent();
    void CreateChildren();
    void ClearChildren();
    template <class Method, class... Args>
    void TellBindObjects(Method method, const Args&... args);

    bool m_IsInUse = false;
    /// What is shown meanwhile is about to go, so nothing may be hung on it.
    bool m_IsAwaitingVisual = false;
    bool m_ParentChanged = false;
    bool m_SetParentKeepWorldPos = false;
    ModelAssetType m_AssetType = ModelAssetType::MeshRenderAsset;
    LoadCallBack m_LoadEndCallBack;
    /// The record's bind models.
    std::vector<std::shared_ptr<BindModel>> m_Children;
    HeapNonSequenceSet<BindObjectInfo> m_BindObjects;
};

/// Releases the model, if there is one, and empties the pointer.
inline void ReleaseModel(std::shared_ptr<ModelObject>& model) {
    if (const std::shared_ptr<ModelObject> taken = std::exchange(model, nullptr)) {
        taken->Release();
    }
}

} // namespace orrin
