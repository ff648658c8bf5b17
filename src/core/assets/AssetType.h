#pragma once

#include "engine/base/Prelude.h"

namespace orrin {

/// The groups that assets are loaded into, each with its own cache, pools and release rule.
enum class AssetType : int32_t {
    Default,
    MapScene,
    MapObject,
    UI,
    UIModel,
    UIEffect,
    Video,
    Effect,
    UITexture,
    TypeMax
};

/// The bit that selects a group in a mask of groups.
constexpr int32_t AssetTypeMask(AssetType type) {
    return 1 << static_cast<int32_t>(type);
}

enum class InstantiationMode : int32_t {
    /// Through the group's queue, whose rule can spread the work over frames.
    Queue,
    /// As soon as the template is there, but never inside the request.
    Imediate,
};

} // namespace orrin
