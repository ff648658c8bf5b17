#pragma once

#include <string_view>

#include "content/Bakers.h"
#include "engine/gfx/decoders/GltfFile.h"

namespace orrin::content {

/// Warns, in one line, of the extensions that the glTF file at `path` uses and that are not applied, so that it may
/// look otherwise than where it was made. One that only offers another form of what the file also holds plainly, such
/// as compressed buffers or images of another kind, is no loss, nor is one that refines what the renderer does not
/// model, such as specular light or clear coat. `onNote` may be empty.
void NoteUnappliedExtensions(const GltfFile& file, std::string_view path, const NoteSink& onNote);

} // namespace orrin::content
