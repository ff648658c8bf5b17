#pragma once

#include "engine/gfx/shading/PropertyId.h"
#include "engine/scene/Ref.h"
#include "render/batched/BRGRenderObjectInfo.h"

namespace orrin {
class MaterialPropSet;
}

namespace orrin::BRGRender {

class BRGRenderManager;

/// Names one batched object. Once the object or its manager is gone, it does nothing and answers false. A change is
/// seen after the next late update.
class BRGRenderObjectHandle {
public:
    BRGRenderObjectHandle() = default;
    BRGRenderObjectHandle(Ref<BRGRenderManager> manager, NonSequenceSetId id) : m_Manager(manager), m_Id(id) {}

    bool IsVaild() const;
    bool GetObjectInfo(BRGRenderObjectInfo& info) const;

    /// A disabled object keeps its slot.
    bool enabled() const;
    void SetEnabled(bool enabled) const;
    void SetRenderLayer(int32_t layer) const;

    /// Each does nothing for a property that the schema does not list with that type.
    void SetFloat(PropertyId nameId, float value) const;
    void SetVector(PropertyId nameId, float4 vector) const;
    void SetPackedMatrix(PropertyId nameId, const float4x4& matrix) const;
    void SetFloat4x4(PropertyId nameId, const float4x4& matrix) const;
    /// Null brings the material's values back.
    void SetMaterialProperty(const MaterialPropSet* propSet) const;

    /// Removes the object, and empties the handle.
    void Release();

private:
    template <class Setter, class... Args>
    void Forward(Setter setter, const Args&... args) const;

    Ref<BRGRenderManager> m_Manager;
    NonSequenceSetId m_Id;
};

} // namespace orrin::BRGRender
