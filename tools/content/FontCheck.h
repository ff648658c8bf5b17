#pragma once

#include "engine/assets/AssetKinds.h"

namespace orrin::content {

/// Throws a `FormatError` that names the file when a font's tables are cut short, or when it claims a glyph of a
/// sample text that it cannot draw: the player would draw no such text and say nothing.
void CheckFont(const AssetFile& file);

} // namespace orrin::content
