#pragma once

#include "fx/effects/EffectHandle.h"
#include "render/models/ModelObject.h"

namespace orrin {

/// The child models and looping effects of one `ScpBindModel` on one model, which owns it. Pooled.
class BindModel final : NonCopyable, public std::enable_shared_from_this<BindModel> {
public:
    /// Throws, and leaves nothing on the parent, for a record that lacks a bind point name or has a short row.
    static std::shared_ptr<BindModel> Create(ModelObject& parent, const ScpBindModel& record);
    void Release();

    /// Merges the parent's overrides into every child's.
    void RefreshMaterialProperty() const;
    void SetMaterialFloat(PropertyId nameid, float value) const;
    void SetMaterialVector(PropertyId nameid, float4 value) const;
    void SetMaterialTexture(PropertyId nameid, const AssetRef<Texture>& value) const;

private:
    void Init(const ScpBindModel& record);
    void PlayEffects();
    Ref<Transform> GetBindPoint(std::string_view name) const;
    void LoadModelCallback(ModelObject& model, int32_t index) const;
    void RefeshTransform(const ModelObject& model, int32_t index) const;

    WeakPointer<ModelObject> m_Parent;
    std::vector<std::shared_ptr<ModelObject>> m_Models;
    std::vector<EffectHandle> m_Effects;
    ScpBindModel m_Schema;
};

} // namespace orrin
