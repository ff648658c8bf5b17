/*
 * Has a model made from the record's id under the effect root and reports its scene object as the
 * loaded one; on release the model goes before the visual is recycled.
 */
#include "fx/effects/visuals/EffectGameObject_ModelObject.h"

#include "core/containers/ObjectPool.h"
#include "render/models/ModelObject.h"

namespace orrin {

void EffectGameObject_ModelObject::BeginLoadAsset() {
    const auto onLoaded = [this](ModelObject& model) { AssetLoadDone(model.gameObject); };
    ModelObject::CreateIn(m_ModelObject, m_Schema.modelId, GetEffectRoot(), onLoaded, true);
}

void EffectGameObject_ModelObject::OnRelease() {
    ReleaseModel(m_ModelObject);
    ObjectPool<EffectGameObject_ModelObject>::Recycle(*this);
}

} // namespace orrin
