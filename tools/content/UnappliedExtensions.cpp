#include "content/UnappliedExtensions.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>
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

/// These refine how a surface reflects, lets through or gives off light, which the renderer does not model: it draws
/// only the base colour, lit, so they change nothing here.
constexpr std::string_view k_NotModelled[] = {
    "KHR_materials_anisotropy",
    "KHR_materials_clearcoat",
    "KHR_materials_diffuse_transmission",
    "KHR_materials_dispersion",
    "KHR_materials_emissive_strength",
    "KHR_materials_ior",
    "KHR_materials_iridescence",
    "KHR_materials_sheen",
    "KHR_materials_specular",
    "KHR_materials_transmission",
    "KHR_materials_volume",
};

bool LosesNothing(std::string_view extension) {
    return std::ranges::find(k_NothingLost, extension) != std::end(k_NothingLost) ||
           std::ranges::find(k_NotModelled, extension) != std::end(k_NotModelled);
}

} // namespace

void NoteUnappliedExtensions(const GltfFile& file, std::string_view path, const NoteSink& onNote) {
    std::vector<std::string> unapplied;
    for (const std::string& extension : file.model().extensionsUsed) {
        if (!GltfFile::Applies(extension) && !LosesNothing(extension)) {
            unapplied.push_back(fmt::format(R"("{}")", extension));
        }
    }
    if (onNote && !unapplied.empty()) {
        onNote(fmt::format("warning: {}: the {} {} {} not applied, so it may look otherwise than where it was made",
                           path, unapplied.size() == 1 ? "extension" : "extensions", fmt::join(unapplied, ", "),
                           unapplied.size() == 1 ? "is" : "are"));
    }
}

} // namespace orrin::content
