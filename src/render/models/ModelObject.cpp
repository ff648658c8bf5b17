/*
 * Runs the life of a pooled model from its record to its release, leaving the visual itself to the
 * subclasses. Take fills an object from the pool of the record's kind, and Load asks the subclass
 * for the visual through OnScpChanged, which ends in AssetLoadDone. A parent, overrides and bind
 * models given before that are stored; AssetLoadDone applies them, creates the children and runs
 * the load callback last. SetScpId sends the same object through the load again. Release resets
 * the state before the subclass returns the object to its pool.
 */
#include "render/models/ModelObject.h"

#include <fmt/format.h>

#include "engine/base/app/Console.h"
#include "engine/scene/SceneObject.h"
#include "render/models/BindModel.h"
#include "render/models/PrefabModelObject.h"
#include "render/models/RenderDataModelObject.h"

namespace orrin {
namespace {

const SchemaData<ScpModel>& FindModel(uint32_t id) {
    return SchemaBridge_UKey<ScpModel>::Instance().Get(id);
}

const SchemaData<ScpBindModel>& FindBindModel(uint32_t id) {
    return SchemaBridge_UKey<ScpBindModel>::Instance().Get(id);
}

/// Whether that model is among a bind model's children, or among those that their records bind in turn.
bool LeadsTo(uint32_t bindModelId, uint32_t modelId, std::vector<uint32_t>& visited) {
    // Each record is searched once, which ends the walk when records bind each other in a ring.
    // For example, model 1 binds record 10 with child 2, and model 2 binds record 11 with child 1:
    // LeadsTo(10, 1) finds no match in child 2, goes on to record 11, and returns true at child 1.
    if (bindModelId == 0 || std::ranges::count(visited, bindModelId) > 0) {
        return false;
    }
    visited.push_back(bindModelId);
    return std::ranges::any_of(ReadOnlyArray(FindBindModel(bindModelId).Value.ModelId), [&](uint32_t child) {
        return child == modelId || std::ranges::any_of(ReadOnlyArray(FindModel(child).Value.BindModels),
                                                       [&](uint32_t next) { return LeadsTo(next, modelId, visited); });
    });
}

std::shared_ptr<ModelObject> TakeFromPool(ModelAssetType type) {
    switch (type) {
        case ModelAssetType::MeshRenderAsset:
            return ObjectPool<RenderDataModelObject>::Get();
        case ModelAssetType::Prefab:
            return ObjectPool<PrefabModelObject>::Get();
    }
    return nullptr;
}

} // namespace

std::shared_ptr<ModelObject> ModelObject::Create(uint32_t id, Ref<Transform> parent, LoadCallBack callBack,
                                                 bool shadowEnable) {
    return Create(FindModel(id), parent, std::move(callBack), shadowEnable);
}

std::shared_ptr<ModelObject> ModelObject::Create(const SchemaData<ScpModel>& record, Ref<Transform> parent,
                                                 LoadCallBack callBack, bool shadowEnable) {
    std::shared_ptr<ModelObject> model = Take(record, parent, std::move(callBack), shadowEnable);
    if (model) {
        model->Load();
    }
    return model;
}

void ModelObject::CreateIn(std::shared_ptr<ModelObject>& holder, uint32_t id, Ref<Transform> parent,
                           LoadCallBack callBack, bool shadowEnable) {
    holder = Take(FindModel(id), parent, std::move(callBack), shadowEnable);
    if (holder) {
        holder->Load();
    }
}

std::shared_ptr<ModelObject> ModelObject::Take(const SchemaData<ScpModel>& record, Ref<Transform> parent,
                                               LoadCallBack callBack, bool shadowEnable) {
    // Without a record the mesh kind is used, so the caller still gets a model to hold.
    const auto type = record.IsVaild ? static_cast<ModelAssetType>(record.Value.Type) : ModelAssetType::MeshRenderAsset;
    std::shared_ptr<ModelObject> model = TakeFromPool(type);
    if (model) {
        model->m_IsInUse = true;
        model->m_LoadDone = false;
        model->m_LoadEndCallBack = std::move(callBack);
        model->m_Parent = parent;
        model->m_ParentChanged = false;
        model->m_AssetType = type;
        model->m_Scp = record;
        model->m_ScpID = record.IsVaild ? record.Value.KEY : 0;
        model->m_ShadowEnable = shadowEnable;
    }
    return model;
}

void ModelObject::Load() {
    // Set before the load starts, because the load may end inside OnScpChanged; set afterwards,
    // the flag would stay on and AddBindModel would keep its entries waiting.
    m_IsAwaitingVisual = true;
    OnScpChanged();
}

void ModelObject::Release() {
    // Cleared before anything else, so a Release from within the steps below returns at once and
    // the model is not pooled twice.
    if (!std::exchange(m_IsInUse, false)) {
        return;
    }
    // The callback of a material animation that stops here may drop the last reference.
    const auto self = shared_from_this();
    m_LoadEndCallBack = nullptr;
    ClearChildren();
    m_PropertySet.Clear();
    SetShadowEnable(true);
    EndBindPointLife();
    m_ScpID = 0;
    m_Parent = nullptr;
    m_Scp = {};
    SetVisualRoot(nullptr);
    m_AnimPlayer.Clear();
    // Last, as it hands the object to its pool, from where it may be taken again.
    OnRelease();
}

bool ModelObject::SetScpId(uint32_t id, LoadCallBack callBack) {
    if (id == m_ScpID) {
        if (m_LoadDone) {
            m_LoadEndCallBack = nullptr;
            if (callBack) {
                callBack(*this);
            }
        }
        return true;
    }
    const SchemaData<ScpModel>& record = FindModel(id);
    // The object comes from the pool of one kind and cannot turn into the other. A missing record
    // passes, and leaves the model without a visual.
    if (record.IsVaild && static_cast<ModelAssetType>(record.Value.Type) != m_AssetType) {
        return false;
    }
    m_ScpID = id;
    m_Scp = record;
    // Replaces a callback still waiting for the former id, which then never runs.
    m_LoadEndCallBack = std::move(callBack);
    ClearChildren();
    m_AnimPlayer.InitAnimPlayer(nullptr);
    Load();
    return true;
}

void ModelObject::SetParent(Ref<Transform> parent, bool keepWorldPos) {
    if (std::exchange(m_Parent, parent) == parent) {
        return;
    }
    m_ParentChanged = true;
    m_SetParentKeepWorldPos = keepWorldPos;
    MaterialPropChanged();
    RefreshParent();
}

void ModelObject::RefreshParent() {
    // Without a visual the flag is left set, since transform is tested first; AssetLoadDone calls
    // again, and the change is applied then.
    if (transform && std::exchange(m_ParentChanged, false)) {
        transform->SetParent(m_Parent, m_SetParentKeepWorldPos ? KeepPose::World : KeepPose::Local);
    }
}

void ModelObject::SetShadowEnable(bool enable) {
    if (std::exchange(m_ShadowEnable, enable) != enable) {
        RefreshShadow();
    }
}

void ModelObject::SetVisualRoot(Ref<Transform> root) {
    transform = root;
    gameObject = root ? root->sceneObject() : nullptr;
}

void ModelObject::AssetLoadDone() {
    m_LoadDone = true;
    // From here on AddBindModel creates its children at once, also when the load callback calls
    // it.
    m_IsAwaitingVisual = false;
    if (transform && m_PropertySet.HasPropertices) {
        OnMaterialPropChanged();
    }
    RefreshParent();
    if (transform) {
        // A scale of 1 leaves the visual the scale it came with, rather than forcing it to 1.
        if (m_Scp.Value.Scale != 1) {
            transform->SetLocalScale(float3(m_Scp.Value.Scale));
        }
        CreateChildren();
    }
    // It may store the next one, by `SetScpId` or by releasing and creating.
    if (const LoadCallBack callBack = std::exchange(m_LoadEndCallBack, nullptr)) {
        callBack(*this);
    }
}

NonSequenceSetId ModelObject::AddBindModel(uint32_t bindModelId) {
    const SchemaData<ScpBindModel>& record = FindBindModel(bindModelId);
    const bool isDue = record.IsVaild && !m_IsAwaitingVisual;
    // An entry stored without a child waits for CreateChildren. BindModel::Create runs before Add,
    // so if it throws, no entry is left behind.
    return m_BindObjects.Add({record, isDue ? BindModel::Create(*this, record.Value) : nullptr});
}

void ModelObject::RemoveBindModel(NonSequenceSetId id) {
    if (BindObjectInfo info; m_BindObjects.Remove(id, info) && info.m_ChildModel) {
        info.m_ChildModel->Release();
    }
}

void ModelObject::CreateChildren() {
    for (const uint32_t id : ReadOnlyArray(m_Scp.Value.BindModels)) {
        // A ring has to be refused here, since each child creates the children of its own record
        // as it loads.
        if (std::vector<uint32_t> visited; LeadsTo(id, m_ScpID, visited)) {
            Console::Error(
                fmt::format("The model {} would carry itself without end through the bind model {}", m_ScpID, id));
        } else if (id != 0 && FindBindModel(id).IsVaild) {
            m_Children.push_back(BindModel::Create(*this, FindBindModel(id).Value));
        }
    }
    for (const auto& [id, info] : m_BindObjects) {
        if (!info.m_ChildModel && info.m_Schema.IsVaild) {
            m_BindObjects[id].m_ChildModel = BindModel::Create(*this, info.m_Schema.Value);
        }
    }
}

void ModelObject::ClearChildren() {
    for (const std::shared_ptr<BindModel>& child : std::exchange(m_Children, {})) {
        child->Release();
    }
    for (const auto& [id, info] : m_BindObjects) {
        RemoveBindModel(id);
    }
    m_BindObjects.Clear();
}

template <class Method, class... Args>
void ModelObject::TellBindObjects(Method method, const Args&... args) {
    // Reaches only what AddBindModel hung on; the record's own children take the parent's
    // overrides when they finish loading.
    for (const auto& [id, info] : m_BindObjects) {
        if (info.m_ChildModel) {
            (*info.m_ChildModel.*method)(args...);
        }
    }
}

void ModelObject::MaterialPropChanged() {
    TellBindObjects(&BindModel::RefreshMaterialProperty);
    OnMaterialPropChanged();
}

void ModelObject::OnMaterialPropertyFloatValueSet(PropertyId nameId, float value) {
    TellBindObjects(&BindModel::SetMaterialFloat, nameId, value);
    OnMaterialPropFloatValueSet(nameId, value);
}

void ModelObject::OnMaterialPropertyVectorValueSet(PropertyId nameId, float4 value) {
    TellBindObjects(&BindModel::SetMaterialVector, nameId, value);
    OnMaterialPropVectorValueSet(nameId, value);
}

void ModelObject::OnMaterialPropertyTextureValueSet(PropertyId nameId, const AssetRef<Texture>& value) {
    TellBindObjects(&BindModel::SetMaterialTexture, nameId, value);
    OnMaterialPropTextureValueSet(nameId, value);
}

} // namespace orrin
