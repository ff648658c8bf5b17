#pragma once

#include "core/assets/AssetManager.h"
#include "forms/UIPlaceForm.h"
#include "fx/cutscenes/TimeLinePlayer.h"

namespace orrin::sample {

/// A cut-scene in which a horde storms the gate. All of it is data: "Battle/Raid" and "Battle/Horde".
class Raid final : public Place {
public:
    ~Raid() override { ReleaseHandler(m_Scene, true); }

private:
    static void Play(const InstanceHandlerPtr& scene) {
        const Ref<TimeLinePlayer> player = scene->mAsset()->GetComponent<TimeLinePlayer>();
        player->LockCamera();
        player->Play();
    }

    InstanceHandlerPtr m_Scene = AssetManager::Instance().Instantiate("Battle/Raid", AssetType::Default, Play);
};

} // namespace orrin::sample
