/*
 * Starts two loads in Enter, the data assets and the sound bank map, and reports through IsDone
 * when both have ended. The map's text is also written to a local file as its load completes.
 */
#include "game/PreLoading.h"

#include "core/assets/CustomDatas.h"
#include "core/io/FileUtils.h"
#include "engine/assets/Assets.h"

namespace orrin::sample {

void PreLoading::Enter() {
    CustomDatas::Instance().Create();
    CustomDatas::Instance().Init({
        // Records and texts, and the settings that the managers look for.
        "Tables/Menu",
        "Tables/Soldiers",
        "Tables/MaterialAnimations",
        "Tables/Effects",
        "Places/Lighting",
        "HUD/Schema",
        "Tables/Labels",
        "Tables/Battle",
        "Tables/World",
        "Tables/Cutscene",
        "Tables/Forms",
        "Tables/Bag",
        "Tables/Chat",
        "Tables/Widgets",
        "Tables/Parade",
    });

    m_BankMap = Assets::Load<TextAsset>("Sonra/SoundbanksInfo");
    m_BankMap.OnCompleted(
        [](const LoadHandle<TextAsset>& map) { FileUtils::SaveTextLocal("SoundbanksInfo.xml", map.result()->text()); });
}

bool PreLoading::IsDone() const {
    // The loads may end in either order, so both are checked. The map's handle is kept until Exit
    // releases it.
    return CustomDatas::Instance().LoadDone() && m_BankMap.isDone();
}

} // namespace orrin::sample
