#include "content/UnappliedExtensions.h"

#include <algorithm>

#include <fmt/format.h>
#include <tiny_gltf.h>

namespace orrin::content {
namespace {

/// A file may use one of these without requiring it only where it also holds, in a form that is read, what they hold:
/// its buffers uncompressed, and each image as a PNG or a JPEG. "KHR_xmp_json_ld" only says who made the file and on
/// what terms.
constexpr std::string_view k_NothingLost[] = {
    "KHR_draco_mesh_compression", "EXT_meshopt_compression", "KHR_texture_basisu", "EXT_texture_webp",
    "EXT_texture_avif",           "MSFT_texture_dds",        "KHR_xmp_json_ld",
};

bool LosesNothing(std::string_view extension) {
    return std::ranges::find(k_NothingLost, extension) != std::end(k_NothingLost);
}

} // namespace

void NoteUnappliedExtensions(const GltfFile& file, std::string_view path, const NoteSink& onNote) {
    for (const std::string& extension : file.model().extensionsUsed) {
        if (onNote && !GltfFile::Applies(extension) && !LosesNothing(extension)) {
            onNote(fmt::format(R"(warning: {}: the extension "{}" is not applied, so it may look otherwise than where )"
                               "it was made",
                               path, extension));
        }
    }
}

} // namespace orrin::content
