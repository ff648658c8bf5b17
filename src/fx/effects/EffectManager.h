#pragma once

#include "core/app/SingletonObj.h"
#include "core/containers/HeapNonSequenceSet.h"
#include "engine/scene/Asset.h"
#include "fx/effects/EffectEnums.h"

namespace orrin {

class EffectDataSet;
class EffectObjBase;
class EffectPlayer;
struct EffectPlayerPointInfo;

/// Owns every live effect and drives it; they are played through an `EffectPlayer`. It takes the `EffectDataSet` from
/// `CustomDatas` when it is created, and without one no effect plays. Main thread only.
class EffectManager : public SingletonObj<EffectManager> {
public:
    /// Callbacks may play and end effects meanwhile.
    void Update();

    /// Null for an unknown id or type.
    std::shared_ptr<EffectObjBase> CreateEffect(EffectType type, uint32_t configId,
                                                const EffectPlayerPointInfo& sourcePosition, EffectPlayer* owner);

private:
    static constexpr int32_t k_InitialCapacity = 100;

    void OnCreate() override;
    void OnRelease() override;

    AssetRef<EffectDataSet> m_DataSet;
    HeapNonSequenceSet<std::shared_ptr<EffectObjBase>> m_TotalEffect{k_InitialCapacity};
};

} // namespace orrin
