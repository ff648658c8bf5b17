#pragma once

#include <string_view>

#include "engine/base/WeakPointer.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {
class Transform;
}

namespace orrin {

/// Something that draws a model, held as a `std::shared_ptr`. Render objects and model objects are also
/// `IShadowProjectorObject`, `IBindPointGroup`, `IMaterialPropObject` and `IAnimObject`: cast to reach those.
class IRenderObject {
public:
    virtual ~IRenderObject() = default;

    /// Gives it back; it goes to the next caller, so drop the pointer.
    virtual void Release() = 0;
};

class IShadowProjectorObject {
public:
    virtual void SetShadowEnable(bool shadowEnabel) = 0;

protected:
    ~IShadowProjectorObject() = default;
};

/// Has named places to which weapons and effects are attached.
class IBindPointGroup : public virtual WeakTarget {
public:
    /// What the visuals hang under; empty once released.
    virtual Ref<Transform> rootTransform() const = 0;
    /// Empty when there is no such bind point. Asking may make it.
    virtual Ref<Transform> GetBindPointTransform(int32_t index) = 0;
    virtual Ref<Transform> GetBindPointTransform(std::string_view name) = 0;

    /// Tells one use of a pooled group from the next, which may have the very same root.
    uint32_t lifeToken() const { return m_LifeToken; }

protected:
    ~IBindPointGroup() = default;

    /// A pooled group calls this when it is released, so that effects stop following it.
    void EndBindPointLife() { ++m_LifeToken; }

private:
    uint32_t m_LifeToken = 0;
};

/// Shows a `GPUSkinningPlayer` the bind points that exist, without making any.
class IGPUSkinningBindPointGroup : public virtual WeakTarget {
public:
    virtual bool TryGetBindPointTransform(int32_t index, Ref<Transform>& transform) const = 0;
    virtual bool TryGetBindPointTransform(std::string_view name, Ref<Transform>& transform) const = 0;

protected:
    ~IGPUSkinningBindPointGroup() = default;
};

} // namespace orrin
