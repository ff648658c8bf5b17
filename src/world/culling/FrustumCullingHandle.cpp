/*
 * Passes each request on a handle to the registry through a weak pointer, so a handle that
 * outlives its registry answers false or does nothing, while judging the id is left to the
 * registry.
 */
#include "world/culling/FrustumCullingHandle.h"

#include "world/culling/FrustumCulling.h"

namespace orrin {

FrustumCullingHandle::FrustumCullingHandle(FrustumCulling* culling, NonSequenceSetId index)
    : m_Index(index), m_Culling(culling) {}

bool FrustumCullingHandle::IsVaild() const {
    return m_Culling && m_Culling->Contains(m_Index);
}

bool FrustumCullingHandle::CullState() const {
    return m_Culling && m_Culling->GetCullState(m_Index);
}

bool FrustumCullingHandle::JobInfoCullState() const {
    return m_Culling && m_Culling->GetJobInfoCullState(m_Index);
}

bool FrustumCullingHandle::SetLocalBounds(const BoundsBox& bounds) const {
    return m_Culling && m_Culling->SetBounds(m_Index, bounds);
}

bool FrustumCullingHandle::SetLocalBounds(const BoundsSphere& bounds) const {
    return m_Culling && m_Culling->SetBounds(m_Index, bounds);
}

bool FrustumCullingHandle::SetPosition(float3 positionSS) const {
    return m_Culling && m_Culling->SetPosition(m_Index, positionSS);
}

void FrustumCullingHandle::RefreshCullStateImmediate() const {
    if (m_Culling) {
        m_Culling->RefreshCullStateImmediate(m_Index);
    }
}

void FrustumCullingHandle::Release() {
    // The id is emptied before the registry is called, so a repeated or nested release passes on
    // an empty id. Copies of the handle keep the old one.
    const NonSequenceSetId index = std::exchange(m_Index, {});
    if (m_Culling) {
        m_Culling->RemoveCullObject(index);
    }
}

} // namespace orrin
