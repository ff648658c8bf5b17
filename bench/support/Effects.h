#pragma once

#include "core/app/Core.h"
#include "core/assets/CustomDatas.h"
#include "engine/host/FrameLoop.h"
#include "engine/scene/SceneTemplate.h"
#include "fx/effects/EffectDataSet.h"
#include "fx/effects/EffectPlayer.h"
#include "support/Publish.h"

// Effects on units, for a program that links the framework.
namespace orrin::bench {

inline constexpr uint32_t k_EffectId = 1;

/// Publishes an effect `k_EffectId` that can stay on a unit and fly, and loads it as the custom data "Effects".
inline void LoadEffects() {
    const EffectObjectInfo visual{.aasKey = "Spark"};
    test::PublishAsset(visual.aasKey, MakeAsset<SceneTemplate>(SceneObject::Create()));
    const AssetRef<EffectDataSet> data = MakeAsset<EffectDataSet>();
    data->totalBindData = {{.id = k_EffectId, .objInfo = visual, .rotateWithObject = true, .moveWithObject = true}};
    data->totalFlyData = {{.id = k_EffectId, .objInfo = visual, .heightVal = 0.3f, .angle = 30, .lifeTime = 1e6f}};
    data->FinishLoading();
    test::PublishAsset("Effects", data);
    CustomDatas::Instance().Init({"Effects"});
    while (!CustomDatas::Instance().LoadDone()) {
        FrameLoop::RunFrame();
    }
}

/// One effect that follows the unit and one that flies at it.
inline void PlayEffectPair(Ref<Transform> unit) {
    EffectHandle handle;
    EffectPlayer::Default()->PlayBindEffectLoop(k_EffectId, handle);
    handle.SetSourcePoint(unit);
    EffectPlayer::Default()->PlayFlyEffect(k_EffectId, handle);
    handle.SetTargetPoint(EffectPlayerPointInfo::Create(unit));
}

/// The bind and fly effects whose visuals have come.
inline int CountEffectVisuals() {
    const Ref<Transform> root = Core::GetRoot("EffectRoot");
    int count = 0;
    for (int i = 0; i < root->childCount(); ++i) {
        count += root->GetChild(i)->childCount();
    }
    return count;
}

} // namespace orrin::bench
