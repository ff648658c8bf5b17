#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Ref.h"

/// General helpers for the framework and the game-rules module.
namespace orrin::Util {

/// Destroys a scene object or a component at the end of the frame, and an asset at once. Nothing for none.
void Destroy(Ref<Object> obj);
template <class T>
void Destroy(const AssetRef<T>& asset) {
    Destroy(Ref<Object>(asset.asset()));
}

/// `Core::SetCurStep` by number.
void SetFrameworkCore(int state);

} // namespace orrin::Util
