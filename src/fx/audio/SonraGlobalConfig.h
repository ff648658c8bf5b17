#pragma once

#include <cstdint>

namespace orrin {

/// The audio layer's fixed names.
namespace SonraGlobalConfig {

inline constexpr const char* AASPrefix = "Sonra/";
inline constexpr const char* InitBnk = "Init.bnk";
inline constexpr const char* InitAssetName = "Sonra/Init";
inline constexpr const char* SonraCacheFolderName = "sonra";
/// The built-in resource that holds the engine's `AudioSettings`.
inline constexpr const char* SonraSettingName = "VornSonraInitializationSettings";
inline constexpr const char* SonraGlobalGameObject = "SonraGlobal_Create";
inline constexpr const char* SonraShared2DGameObject = "Shared2DSource";
inline constexpr float DefultListenerHeight = 1.7f;

} // namespace SonraGlobalConfig

/// For the game's own use.
enum class SonraBGMType : int32_t { None, SceneBGM, UIBGM, Max };

} // namespace orrin
