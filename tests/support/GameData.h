#pragma once

#include "core/io/FileUtils.h"
#include "support/Publish.h"

namespace orrin::test {

/// The game stage loads this file from the content as it starts.
inline constexpr const char* k_QuadShaderPath = "Shader/HUDUI.shader";
inline constexpr const char* k_QuadShader = R"(#pragma shader HUD/Quad
#pragma property texture _MainTex white
#pragma property vector _SliderRect 0 0 1 1
#pragma pass Unlit
#pragma blend SrcAlpha OneMinusSrcAlpha
#include "HUDQuad.glsl"
)";

/// The least of what the game stage's managers expect from the package and from the module's pre-loading.
inline void SupplyEmptyGameData() {
    FileUtils::SaveTextLocal("SoundbanksInfo.xml", "<SoundBanksInfo><SoundBanks/></SoundBanksInfo>");
    PublishBuiltIn("VornSonraInitializationSettings.json", R"({"$type": "AudioSettings"})");
}

} // namespace orrin::test
