#pragma once

#include "engine/gfx/decoders/Png.h"

namespace orrin::engine {

/// Whether the bytes begin as a JPEG file does.
bool IsJpeg(std::span<const uint8_t> bytes);
/// Any thread. Throws a `FormatError` that begins with `name`, also for a file cut short before the end of its image,
/// and for a progressive one of more scans than its size allows (`k_MaxJpegScanPixels`).
Bitmap DecodeJpeg(std::span<const uint8_t> bytes, std::string_view name);

} // namespace orrin::engine
