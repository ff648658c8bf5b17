#pragma once

#include "fx/effects/EffectDataSet.h"
#include "fx/effects/EffectObjBase.h"

namespace orrin {

class EffectComponentContainer;
class EffectGameObject;

/// An effect that shows one visual at its anchor.
class EffectBindObject final : public EffectObjBase {
public:
    EffectBindObject() : EffectObjBase(EffectType::BindEffect) {}

    /// Places the visual and its links from the anchors, unless it is hidden.
    void RefreshTransform();
    void Recycle() override;

private:
    bool OnInit(const EffectDataSet& dataSet, uint32_t configId) override;
    void OnVisibale() override;
    void OnInVisibale() override { ShowVisual(false); }
    void OnSimulated(float deltaTime) override;
    void OnStartPointChanged() override { RefreshTransform(); }
    void OnTargetPointChanged() override { RefreshTransform(); }
    void OnRotationSet() override;
    void OnColorSet(Color color) override;
    void OnScaleSet(float3 scale) override;
    void RefreshTimeScale() override;
    void OnUpdate(float deltaTime) override;
    void OnHideUpdate(float deltaTime) override;
    void OnRelease(bool immediate) override;
    void OnGameObjectLoadDone(EffectGameObject& /*obj*/) { RefreshTransform(); }

    Ref<EffectComponentContainer> container() const;
    Ref<Transform> bindPoint() const { return m_StartPoint.GetTransform(m_Config.bindPointName); }
    Ref<Transform> FindVisualParent() const;
    void FreezeWhatDoesNotFollow();
    void ShowVisual(bool isShown);
    void PlaceInUI(float3 worldPoint);
    void PlaceInWorld(float3 worldPoint);
    void RefreshLinks();
    void Clear();

    float m_HideTime = 0;
    bool m_WaitDelayTime = false;
    EffectBindConfig m_Config;
    /// Null once cleared, and for a record whose visual is of no known kind.
    std::shared_ptr<EffectGameObject> m_RenderObj;
};

} // namespace orrin
