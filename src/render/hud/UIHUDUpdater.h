#pragma once

#include "core/app/SingletonObj.h"
#include "core/containers/HeapNonSequenceSet.h"
#include "render/hud/UIHUD.h"

namespace orrin {

/// Places the elements that follow their points, once the camera has moved and before the HUD is collected.
class UIHUDUpdater : public SingletonObj<UIHUDUpdater> {
public:
    NonSequenceSetId AddHUD(Ref<UIHUD> hud) { return m_CacheArray.Add(hud); }
    /// A stale or empty id does nothing.
    void RemoveHUD(NonSequenceSetId id) { m_CacheArray.Remove(id); }

    void Update() const {
        for (const auto& [id, hud] : m_CacheArray) {
            hud->UpdatePos();
        }
    }

private:
    static constexpr int32_t k_InitialCapacity = 100;

    bool mAutoInit() const override { return true; }
    void OnCreate() override {}
    void OnRelease() override {}

    HeapNonSequenceSet<Ref<UIHUD>> m_CacheArray{k_InitialCapacity};
};

} // namespace orrin
