#pragma once

#include "core/containers/NonSequenceSetId.h"
#include "core/geometry/BoundsBox.h"
#include "engine/base/WeakPointer.h"

namespace orrin {

class FrustumCulling;

/// What `FrustumCulling` calls. Once it is destroyed it hears nothing, and its registration leaves at the first change
/// that it would have heard; releasing the handle in its destructor spares the registry that work.
class IFrustumCullingObejct : public virtual WeakTarget {
public:
    virtual ~IFrustumCullingObejct() = default;

    /// True means visible.
    virtual void OnFrustumCullingChanged(bool cullResult) = 0;
};

/// One registration with `FrustumCulling`. An empty, released or stale handle does nothing and answers false, and so
/// does one whose registry is gone.
class FrustumCullingHandle {
public:
    FrustumCullingHandle() = default;
    FrustumCullingHandle(FrustumCulling* culling, NonSequenceSetId index);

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
    WeakPointer<FrustumCulling> m_Culling;
};

} // namespace orrin
