#pragma once

#include "engine/base/app/Application.h"
#include "engine/base/time/WallClock.h"
#include "engine/math/Color.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

/// General helpers for the framework and the game-rules module. Those that need the canvas are in `ui/`.
namespace orrin::Util {

/// Destroys a scene object or a component at the end of the frame, and an asset at once. Nothing for none.
void Destroy(Ref<Object> obj);
template <class T>
void Destroy(const AssetRef<T>& asset) {
    Destroy(Ref<Object>(asset.asset()));
}

/// The object's `T`, added when it has none.
template <class T>
Ref<T> AddMissComponent(Ref<SceneObject> go) {
    return go->GetOrAddComponent<T>();
}

/// The first of that name among `t` and its descendants, depth first.
Ref<Transform> RecursionSearch(Ref<Transform> t, std::string_view name);

/// Reads "x,y" or "x,y,z", with or without round brackets. Throws `FormatError` for a part that is no number and
/// `IndexOutOfRangeError` when there is only one.
float3 VectorParse(std::string_view value);

/// Leaves out axis 0, 1 or 2; zero for any other.
float2 Vector3ToVector2(float3 pos, int ignoreAxis);

/// "RRGGBBAA", for channels from 0 to 1.
std::string ColorToString(Color color);

/// Local time, by the offset that the zone had at the start of 1970. `type` 0 counts in milliseconds, any other in
/// seconds. Throws `ArgumentOutOfRangeError` outside the years 1 to 9999.
DateTime UnixToDateTime(int64_t unixTimeStamp, int type);

/// The device's memory in megabytes.
int64_t GetMemorySize();

constexpr bool DebugMode() {
    return false;
}

constexpr bool EditorMode() {
    return false;
}

/// `Core::SetCurStep` by number.
void SetFrameworkCore(int state);

/// In pixels.
float2 GetScreenSize();
void SetTargetFrameRate(int frameRate);
void OpenURL(const std::string& url);

/// See `LanguageController`.
void SetLanguage(SystemLanguage lang);
SystemLanguage GetLanguage();
int GetLanguageIndex();

/// The callback gets the answer's text in a later frame, or nothing when the request has failed.
void HttpGet(std::string url, std::function<void(std::optional<std::string>)> callback);

} // namespace orrin::Util
