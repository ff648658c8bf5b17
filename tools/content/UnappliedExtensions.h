#pragma once

#include <string_view>

#include "content/Bakers.h"
#include "engine/gfx/decoders/GltfFile.h"

namespace orrin::content {

/// Warns of each extension that the glTF file at `path` uses and that is not applied, so that it may look otherwise
/// than where it was made. One that only offers another form of what the file also holds plainly, such as compressed
/// buffers or images of another kind, is no loss. `onNote` may be empty.
void NoteUnappliedExtensions(const GltfFile& file, std::string_view path, const NoteSink& onNote);

} // namespace orrin::content
