/*
 * Hangs the child models and looping effects of one bind record on a parent model. Init takes a
 * pooled child for each row, and LoadModelCallback poses it and gives it the parent's overrides
 * once its own load ends. Afterwards the material methods pass later changes on to the children.
 * Release gives back children and effects before the object returns to its pool, and Create uses
 * it to clean up when Init throws.
 */
#include "render/models/BindModel.h"

#include "core/containers/ObjectPool.h"
#include "core/util/OrrinExtTransform.h"
#include "fx/effects/EffectPlayer.h"

namespace orrin {

std::shared_ptr<BindModel> BindModel::Create(ModelObject& parent, const ScpBindModel& record) {
    std::shared_ptr<BindModel> bindModel = ObjectPool<BindModel>::Get();
    bindModel->m_Parent = &parent;
    try {
        bindModel->Init(record);
    } catch (...) {
        // A parent with children left on it could never be released.
        bindModel->Release();
        throw;
    }
    return bindModel;
}

void BindModel::Release() {
    for (std::shared_ptr<ModelObject>& model : m_Models) {
        ReleaseModel(model);
    }
    m_Models.clear();
    for (EffectHandle& effect : m_Effects) {
        effect.Release();
    }
    m_Effects.clear();
    m_Parent = nullptr;
    ObjectPool<BindModel>::Recycle(*this);
}

void BindModel::Init(const ScpBindModel& record) {
    // Copied, because the load callbacks may read the pose rows by index after Init has returned.
    m_Schema = record;
    for (int32_t i = 0; i < m_Schema.ModelId.Length(); ++i) {
        const Ref<Transform> point = GetBindPoint(m_Schema.BindPoints[i]);
        // Captures this without owning it; that holds because Release releases every child, which
        // drops its waiting callback, before this object is recycled.
        const auto onLoaded = [this, i](ModelObject& model) { LoadModelCallback(model, i); };
        ModelObject::CreateIn(m_Models.emplace_back(), m_Schema.ModelId[i], point, onLoaded, true);
        // Empty when the child's record is of no known kind; dropped, so that the loops over
        // m_Models can dereference every entry.
        if (!m_Models.back()) {
            m_Models.pop_back();
        }
    }
    PlayEffects();
}

void BindModel::PlayEffects() {
    const std::shared_ptr<EffectPlayer> player = EffectPlayer::Default();
    for (const uint32_t effectId : m_Schema.EffectId) {
        if (EffectHandle effect; player && player->PlayBindEffectLoop(effectId, effect)) {
            effect.SetSourcePoint(EffectPlayerPointInfo::Create(m_Parent.get()));
            m_Effects.push_back(effect);
        }
    }
}

Ref<Transform> BindModel::GetBindPoint(std::string_view name) const {
    const Ref<Transform> point = name.empty() ? nullptr : m_Parent->GetBindPointTransform(name);
    // An unnamed point, or one the parent does not find, falls back to the parent's root.
    return point ? point : m_Parent->transform;
}

void BindModel::LoadModelCallback(ModelObject& model, int32_t index) const {
    RefeshTransform(model, index);
    model.materialPropSet().MergeFrom(m_Parent->materialPropSet());
}

void BindModel::RefeshTransform(const ModelObject& model, int32_t index) const {
    // A load can also end without a visual, and then there is nothing to pose.
    if (model.transform) {
        OrrinExtUtil::SetLocalPose(model.transform, m_Schema.GetPosition(index), m_Schema.GetRotation(index),
                                   m_Schema.GetScale(index));
    }
}

void BindModel::RefreshMaterialProperty() const {
    for (const std::shared_ptr<ModelObject>& model : m_Models) {
        model->materialPropSet().MergeFrom(m_Parent->materialPropSet());
    }
}

void BindModel::SetMaterialFloat(PropertyId nameid, float value) const {
    for (const std::shared_ptr<ModelObject>& model : m_Models) {
        model->materialPropSet().SetFloat(nameid, value);
    }
}

void BindModel::SetMaterialVector(PropertyId nameid, float4 value) const {
    for (const std::shared_ptr<ModelObject>& model : m_Models) {
        model->materialPropSet().SetVector(nameid, value);
    }
}

void BindModel::SetMaterialTexture(PropertyId nameid, const AssetRef<Texture>& value) const {
    for (const std::shared_ptr<ModelObject>& model : m_Models) {
        model->materialPropSet().SetTexture(nameid, value);
    }
}

} // namespace orrin
