#pragma once

#include <cstddef>
#include <cstdint>

namespace orrin {

/// Lowest first. The names are also those of the layers' root objects and of their sorting layers.
enum class UILayer : int32_t { HUD, Normal, Pop, Guide, Loading, SDK };

inline constexpr size_t k_UILayerCount = static_cast<size_t>(UILayer::SDK) + 1;

/// How a form treats the others when it shows.
enum class UIType : int32_t {
    /// Opaque: hides the forms below, closes the windows, and stops the world from being drawn.
    FullScreen,
    /// The same, but the world and its labels stay visible.
    FullScreen_Alpha,
    /// Lies over other forms, and is closed when a full-screen one shows.
    Window,
    /// Never on the main stack, and never hidden or closed by another.
    Standalone,
};

} // namespace orrin
