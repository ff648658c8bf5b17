#pragma once

#include "core/io/FileUtils.h"
#include "support/Publish.h"

namespace orrin::test {

/// The least of what the game stage's managers expect from the package and from the module's pre-loading.
inline void SupplyEmptyGameData() {
    FileUtils::SaveTextLocal("SoundbanksInfo.xml", "<SoundBanksInfo><SoundBanks/></SoundBanksInfo>");
    PublishBuiltIn("VornSonraInitializationSettings.json", R"({"$type": "AudioSettings"})");
}

} // namespace orrin::test
