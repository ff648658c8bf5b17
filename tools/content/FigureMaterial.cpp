#include "content/FigureMaterial.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <tiny_gltf.h>
#include <tsl/ordered_map.h>

#include "engine/base/Names.h"

namespace orrin::content {
namespace {

enum class AlphaMode { OPAQUE, MASK, BLEND };

/// Where a figure, drawn without blending, cuts a BLEND material: as MASK does by default.
constexpr float k_BlendCutoff = 0.5F;

const tinygltf::Material& MaterialOf(const GltfFile& file, int material) {
    return At(file.model().materials, material);
}

std::string NameOf(const GltfFile& file, int material) {
    const std::string& name = MaterialOf(file, material).name;
    return name.empty() ? fmt::format("material {}", material) : fmt::format(R"("{}")", name);
}

std::string NameOfImage(const GltfFile& file, int image) {
    const std::string& uri = At(file.model().images, image).uri;
    return uri.empty() ? fmt::format("image {}", image) : fmt::format(R"(image {} "{}")", image, uri);
}

/// Negative for none.
int BaseColorImageOf(const GltfFile& file, int material) {
    const int texture = MaterialOf(file, material).pbrMetallicRoughness.baseColorTexture.index;
    return texture < 0 ? -1 : At(file.model().textures, texture).source;
}

AlphaMode ModeOf(const GltfFile& file, int material) {
    const std::string& mode = MaterialOf(file, material).alphaMode;
    if (const std::optional<AlphaMode> known = ParseEnum<AlphaMode>(mode)) {
        return *known;
    }
    throw FormatError(fmt::format(R"({} has the alphaMode "{}", which is none of OPAQUE, MASK and BLEND)",
                                  NameOf(file, material), mode));
}

/// Where the material alone would cut; nothing for none.
std::optional<float> CutoffOf(const GltfFile& file, int material) {
    switch (ModeOf(file, material)) {
        case AlphaMode::MASK:
            return static_cast<float>(MaterialOf(file, material).alphaCutoff);
        case AlphaMode::BLEND:
            return k_BlendCutoff;
        default:
            return std::nullopt;
    }
}

/// `MASK at 0.3`.
std::string ModeInWords(const GltfFile& file, int material) {
    const AlphaMode mode = ModeOf(file, material);
    return mode == AlphaMode::MASK ? fmt::format("MASK at {}", *CutoffOf(file, material)) : EnumName(mode);
}

} // namespace

FigureMaterial::FigureMaterial(const GltfFile& file, std::span<const int> materials) {
    FindBaseColorImage(file, materials);
    FindCutoff(file, materials);
}

void FigureMaterial::FindBaseColorImage(const GltfFile& file, std::span<const int> materials) {
    const std::vector<tinygltf::Image>& images = file.model().images;
    // Two images of the same bytes, as where two name one file, are one texture, known by the first of them.
    tsl::ordered_map<int, std::vector<std::string>> textures;
    for (const int material : materials) {
        const int image = BaseColorImageOf(file, material);
        if (image < 0) {
            continue;
        }
        const auto same = std::ranges::find_if(
            textures, [&](const auto& texture) { return At(images, texture.first).image == At(images, image).image; });
        textures[same == textures.end() ? image : same->first].push_back(NameOf(file, material));
    }
    if (textures.size() > 1) {
        std::vector<std::string> texts;
        for (const auto& [texture, names] : textures) {
            texts.push_back(fmt::format("{} for {}", NameOfImage(file, texture), fmt::join(names, ", ")));
        }
        throw FormatError(
            fmt::format("a figure is one draw with one texture, and its materials have {} base colour "
                        "textures ({}): bake them into one atlas",
                        textures.size(), fmt::join(texts, "; ")));
    }
    m_BaseColorImage = textures.empty() ? -1 : textures.begin()->first;
}

void FigureMaterial::FindCutoff(const GltfFile& file, std::span<const int> materials) {
    // The texture's alpha is no part of what a material without it shows, so only those with it decide the cut; but
    // none is blended.
    std::vector<std::optional<float>> cutoffs;
    tsl::ordered_map<std::string, std::vector<std::string>> modes;
    bool blends = false;
    for (const int material : materials) {
        const bool isTextured = BaseColorImageOf(file, material) >= 0;
        const bool isBlended = ModeOf(file, material) == AlphaMode::BLEND;
        if (isTextured) {
            cutoffs.push_back(CutoffOf(file, material));
        }
        if (isTextured || isBlended) {
            modes[ModeInWords(file, material)].push_back(NameOf(file, material));
        }
        blends = blends || isBlended;
    }
    std::optional<float> lowest;
    for (const std::optional<float> cutoff : cutoffs) {
        if (cutoff) {
            lowest = std::min(*cutoff, lowest.value_or(*cutoff));
        }
    }
    m_Cutoff = lowest.value_or(0);
    if (blends || std::ranges::adjacent_find(cutoffs, std::not_equal_to()) != cutoffs.end()) {
        std::vector<std::string> texts;
        for (const auto& [mode, names] : modes) {
            texts.push_back(fmt::format("{} {} {}", fmt::join(names, ", "), names.size() == 1 ? "is" : "are", mode));
        }
        const std::string drawn = m_BaseColorImage < 0 || m_Cutoff <= 0
                                      ? std::string("it is drawn opaque")
                                      : fmt::format("all of it is cut where the texture's alpha is below {}", m_Cutoff);
        m_DrawnOtherwise = fmt::format("a figure is one draw with one material and no blending, so {}: {}", drawn,
                                       fmt::join(texts, "; "));
    }
}

} // namespace orrin::content
