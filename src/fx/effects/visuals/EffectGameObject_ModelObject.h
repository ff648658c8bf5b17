#pragma once

#include "fx/effects/visuals/EffectGameObject.h"

namespace orrin {

class ModelObject;

/// A visual that is a model, made by its record's id.
class EffectGameObject_ModelObject final : public EffectGameObject {
private:
    void BeginLoadAsset() override;
    void OnRelease() override;

    std::shared_ptr<ModelObject> m_ModelObject;
};

} // namespace orrin
