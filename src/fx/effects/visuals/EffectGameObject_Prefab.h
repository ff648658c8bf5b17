#pragma once

#include "core/assets/AssetHandler.h"
#include "fx/effects/visuals/EffectGameObject.h"

namespace orrin {

/// A visual that is a pooled instance of a template.
class EffectGameObject_Prefab final : public EffectGameObject {
public:
    Ref<EffectComponentContainer> effectComponentContainer() const override { return m_EffectComponentContainer; }

private:
    void BeginLoadAsset() override;
    void OnRelease() override;

    InstanceHandlerPtr m_AssetHandle;
    Ref<EffectComponentContainer> m_EffectComponentContainer;
};

} // namespace orrin
