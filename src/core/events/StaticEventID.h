#pragma once

#include "engine/base/Prelude.h"

namespace orrin {

/// Where each range of event ids begins: the framework's, and the module's own.
enum class EventModuleType : uint32_t { Static = 0, HotUpdate = 1000000 };

/// The framework's event ids. They are plain numbers, because they share the bus with the module's. An event has no
/// context unless one is named here.
struct StaticEventID {
    enum : uint32_t {
        MapLODChange = 1,
        CameraPosChanged = 2,
        /// Both carry the form.
        OnUIOpen = 3,
        OnUIClose = 4,
        OnKeyBack = 5,
        CameraDragBegin = 7,
        CameraDragEnd = 8,
        CameraJumpBegin = 9,
        CameraJumpEnd = 10,
        OnGetUI = 11,
        /// Carries the id of the guide group, a text.
        OnGuideTimelineMarkTrigger = 12,
        /// Carries the colour to fade from, the colour to fade to, and the seconds.
        DoGuideTimelineFade = 13,
        SDK_PrimaryConfigLoadSuccess = 14,
        SDK_PrimaryConfigLoadFailed = 15,
        WorldReadly = 17,
        /// Both carry the scene cell.
        GameSceneActive = 18,
        GameSceneDeactive = 19,
        /// Carries the `PayResultType`, the item's id and the error code.
        SDK_PayResult = 20,
        SDK_ProductsLoaded = 21,
    };
};

} // namespace orrin
