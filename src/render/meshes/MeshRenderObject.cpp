#include "render/meshes/MeshRenderObject.h"

#include "core/objects/GameObjectBase.h"
#include "core/util/LayerUtil.h"

namespace orrin {

void MeshRenderObjectBase::Release() {
    // The callback of a material animation that stops here may release this object first, and drop it.
    const auto self = shared_from_this();
    m_PropertySet.Clear();
    if (rootObject()) {
        EndBindPointLife();
        OnRelease();
        Recycle();
    }
}

void MeshRenderObjectBase::SetShadowEnable(bool shadowEnabel) {
    if (std::exchange(m_ShadowEnable, shadowEnabel) != shadowEnabel) {
        OnShadowStateChanged();
    }
}

Ref<Transform> MeshRenderObjectBase::rootTransform() const {
    const GameObjectBase* root = rootObject();
    return root ? root->transform : nullptr;
}

int MeshRenderObjectBase::shadowLayer() const {
    return m_ShadowEnable ? LayerUtil::Layer_Default : LayerUtil::Layer_ShadowDisable;
}

} // namespace orrin
