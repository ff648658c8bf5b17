#pragma once

#include "core/containers/NonSequenceSetId.h"
#include "core/geometry/BoundsBox.h"

namespace orrin {

class FrustumCulling;

/// What `FrustumCulling` calls. It is borrowed: release the handle before the object goes, in its destructor at the
/// latest.
class IFrustumCullingObejct {
public:
    virtual ~IFrustumCullingObejct() = default;

    /// True means visible.
    virtual void OnFrustumCullingChanged(bool cullResult) = 0;
};

/// One registration with `FrustumCulling`. An empty, released or stale handle does nothing and answers false.
class FrustumCullingHandle {
public:
    FrustumCullingHandle() = default;
    FrustumCullingHandle(FrustumCulling* culling, NonSequenceSetId index) : m_Index(index), m_Culling(culling) {}

    bool IsVaild() const;
    /// Whether the object was last told that it is visible.
    bool CullState() const;
    bool JobInfoCullState() const;
    NonSequenceSetId CacheIndex() const { return m_Index; }

    bool SetLocalBounds(const BoundsBox& bounds) const;
    bool SetLocalBounds(const BoundsSphere& bounds) const;
    bool SetPosition(float3 positionSS) const;

    /// Tests the object now, and calls it if that changes its state.
    void RefreshCullStateImmediate() const;
    void Release();

private:
    NonSequenceSetId m_Index;
    FrustumCulling* m_Culling = nullptr;
};

} // namespace orrin
