#pragma once

#include "engine/gfx/decoders/Png.h"

namespace orrin::engine {

/// The pixels of an image file whose form its own decoder has checked. Its size is checked from its header against the
/// limits before anything is decoded. Any thread. Throws a `FormatError` that begins with `name`, and names the `form`
/// ("PNG") when the pixels cannot be read.
Bitmap DecodePixels(std::span<const uint8_t> bytes, std::string_view name, std::string_view form);

} // namespace orrin::engine
