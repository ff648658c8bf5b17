#pragma once

#include "core/containers/ObjectPool.h"
#include "core/objects/IRenderObject.h"
#include "render/materials/MaterialPropSet.h"
#include "render/models/IAnimPlayer.h"

namespace orrin {

class GameObjectBase;
class GameObjectRenderer;

/// The live form of one object of a `MeshRenderAsset`. It borrows pooled scene objects, and keeps their shadow state
/// and material overrides in step with its own. Main thread only.
class MeshRenderObjectBase : public IRenderObject,
                             public IShadowProjectorObject,
                             public IBindPointGroup,
                             public IMaterialPropObject,
                             public IAnimObject,
                             public std::enable_shared_from_this<MeshRenderObjectBase> {
public:
    /// Throws while something still hangs under it. Repeating it does nothing.
    void Release() final;
    void SetShadowEnable(bool shadowEnabel) final;

    Ref<Transform> rootTransform() const final;
    Ref<Transform> GetBindPointTransform(int32_t /*index*/) override { return nullptr; }
    Ref<Transform> GetBindPointTransform(std::string_view /*name*/) override { return nullptr; }

    MaterialPropSet& materialPropSet() final { return m_PropertySet; }
    std::shared_ptr<IAnimPlayer> animPlayer() const override { return nullptr; }

    /// Null once released.
    virtual GameObjectBase* rootObject() const = 0;

protected:
    /// The layer by which the projected shadow finds a mesh, or passes it over.
    int shadowLayer() const;

    virtual void OnShadowStateChanged() {}
    virtual void OnRelease() = 0;

    MaterialPropSet m_PropertySet{this};
    bool m_ShadowEnable = false;

private:
    virtual void Recycle() = 0;
};

/// `T` is the concrete kind, whose pool it comes from.
template <class T>
class MeshRenderObject : public MeshRenderObjectBase {
protected:
    static std::shared_ptr<T> TakeFromPool(bool shadowEnable) {
        std::shared_ptr<T> object = ObjectPool<T>::Get();
        object->m_ShadowEnable = shadowEnable;
        return object;
    }

private:
    void Recycle() final { ObjectPool<T>::Recycle(static_cast<T&>(*this)); }
};

} // namespace orrin
