/*
 * Passes calls on one batched object to the manager that owns it, after checking that the manager
 * is there and still knows the id. The enabled flag and the layer are written straight into the
 * object's record, while property values go on to the window group that the record names.
 */
#include "render/batched/BRGRenderObjectHandle.h"

#include "render/batched/BRGRenderManager.h"

namespace orrin::BRGRender {

template <class Setter, class... Args>
void BRGRenderObjectHandle::Forward(Setter setter, const Args&... args) const {
    if (IsVaild()) {
        // GetObjectInfo throws for a stale id, hence the check above. The reference holds while
        // the setter runs, since a setter adds no object.
        const BRGRenderObjectInfo& info = m_Manager->GetObjectInfo(m_Id);
        (m_Manager->GroupOf(info).*setter)(info, args...);
    }
}

bool BRGRenderObjectHandle::IsVaild() const {
    return m_Manager && m_Manager->ContainsObject(m_Id);
}

bool BRGRenderObjectHandle::GetObjectInfo(BRGRenderObjectInfo& info) const {
    // Reset first, so that a handle without a manager leaves a default record and not the caller's
    // old one.
    info = {};
    return m_Manager && m_Manager->TryGetObject(m_Id, info);
}

bool BRGRenderObjectHandle::enabled() const {
    return IsVaild() && m_Manager->GetObjectInfo(m_Id).enabled;
}

void BRGRenderObjectHandle::SetEnabled(bool enabled) const {
    if (IsVaild()) {
        m_Manager->GetObjectInfo(m_Id).enabled = enabled;
    }
}

void BRGRenderObjectHandle::SetRenderLayer(int32_t layer) const {
    if (IsVaild()) {
        m_Manager->GetObjectInfo(m_Id).renderLayer = layer;
    }
}

void BRGRenderObjectHandle::SetFloat(PropertyId nameId, float value) const {
    Forward(&BRGRenderWindowGroup::SetFloat, nameId, value);
}

void BRGRenderObjectHandle::SetVector(PropertyId nameId, float4 vector) const {
    Forward(&BRGRenderWindowGroup::SetVector, nameId, vector);
}

void BRGRenderObjectHandle::SetPackedMatrix(PropertyId nameId, const float4x4& matrix) const {
    Forward(&BRGRenderWindowGroup::SetPackedMatrix, nameId, matrix);
}

void BRGRenderObjectHandle::SetFloat4x4(PropertyId nameId, const float4x4& matrix) const {
    Forward(&BRGRenderWindowGroup::SetFloat4x4, nameId, matrix);
}

void BRGRenderObjectHandle::SetMaterialProperty(const MaterialPropSet* propSet) const {
    Forward(&BRGRenderWindowGroup::SetMaterialProperty, propSet);
}

// Only this copy is emptied; other copies keep the id, and IsVaild turns them away once it is
// removed.
void BRGRenderObjectHandle::Release() {
    if (m_Manager) {
        m_Manager->RemoveRenderObject(m_Id);
    }
    *this = {};
}

} // namespace orrin::BRGRender
