#include "content/UnappliedExtensions.h"

#include <algorithm>

#include <fmt/format.h>
#include <tiny_gltf.h>

namespace orrin::content {
namespace {

/// A file may use one of these without requiring it only where it also holds what they hold in a form that is taken.
/// "KHR_xmp_json_ld" only says who made the file and on what terms.
constexpr std::string_view k_OtherForms[] = {
    "KHR_draco_mesh_compression", "EXT_meshopt_compression", "KHR_texture_basisu",
    "EXT_texture_webp",           "EXT_texture_avif",        "KHR_xmp_json_ld",
};

bool IsOtherForm(std::string_view extension) {
    return std::ranges::find(k_OtherForms, extension) != std::end(k_OtherForms);
}

} // namespace

void NoteUnappliedExtensions(const GltfFile& file, std::string_view path, const NoteSink& onNote) {
    for (const std::string& extension : file.model().extensionsUsed) {
        if (onNote && !GltfFile::Applies(extension) && !IsOtherForm(extension)) {
            onNote(fmt::format(R"(warning: {}: the extension "{}" is not applied, so it may look otherwise than where )"
                               "it was made",
                               path, extension));
        }
    }
}

} // namespace orrin::content
