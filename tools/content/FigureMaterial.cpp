/*
 * Reduces the glTF materials of a figure's primitives to one texture, one alpha cutoff and a list
 * of sentences on what will look different. The constructor runs its three steps in a fixed order:
 * the cutoff step words its note by the texture already found, and the last step reads both the
 * texture and the cutoff. What cannot be drawn at all, such as two different textures, ends in an
 * exception, while what can be drawn only differently becomes a sentence.
 */
#include "content/FigureMaterial.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <tiny_gltf.h>
#include <tsl/ordered_map.h>

#include "engine/base/Names.h"

namespace orrin::content {
namespace {

// Spelt as glTF writes them, since ModeOf parses the file's text into these names and the notes
// print them again.
enum class AlphaMode { OPAQUE, MASK, BLEND };

/// Where a figure, drawn without blending, cuts a BLEND material: as MASK does by default.
constexpr float k_BlendCutoff = 0.5F;

/// What glTF's default material is: no texture, and opaque.
const tinygltf::Material& MaterialOf(const GltfFile& file, int material) {
    // Static, because a reference to it is returned and has to outlive the call.
    static const tinygltf::Material k_Default;
    return material < 0 ? k_Default : At(file.model().materials, material);
}

std::string NameOf(const GltfFile& file, int material) {
    const std::string& name = MaterialOf(file, material).name;
    // A nameless material goes by its index without quotes, as in material 3, so that it does not
    // pass for a name in the file.
    return name.empty() ? fmt::format("material {}", material) : fmt::format(R"("{}")", name);
}

/// Negative for none.
int BaseColorImageOf(const GltfFile& file, int material) {
    const int texture = MaterialOf(file, material).pbrMetallicRoughness.baseColorTexture.index;
    // A texture may have no source either, which tinygltf also gives as -1, so callers need to
    // test only for a negative result.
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
    // A MASK material with a cutoff of 0 returns 0 and not nothing, so FindCutoff still counts it
    // as different from an OPAQUE one.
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

/// The lowest of those that cut; 0 where none does.
float LowestCutoff(std::span<const std::optional<float>> cutoffs) {
    std::optional<float> lowest;
    for (const std::optional<float> cutoff : cutoffs) {
        if (cutoff) {
            // The first cutoff found is compared with itself, so no starting value can distort the
            // minimum: nothing, 0.5 and 0.3 give 0.3.
            lowest = std::min(*cutoff, lowest.value_or(*cutoff));
        }
    }
    return lowest.value_or(0);
}

/// `"Body", "Skin" are OPAQUE; "Hair" is MASK at 0.3`: of the materials that take part in where the figure cuts.
std::string ModesOf(const GltfFile& file, std::span<const int> materials) {
    // Keeps the order in which the modes first appear, so the note follows the order of the
    // materials.
    tsl::ordered_map<std::string, std::vector<std::string>> modes;
    for (const int material : materials) {
        // A BLEND material is listed even without a texture, because it alone can be the reason
        // for the note.
        if (BaseColorImageOf(file, material) >= 0 || ModeOf(file, material) == AlphaMode::BLEND) {
            modes[ModeInWords(file, material)].push_back(NameOf(file, material));
        }
    }
    std::vector<std::string> texts;
    for (const auto& [mode, names] : modes) {
        texts.push_back(fmt::format("{} {} {}", fmt::join(names, ", "), names.size() == 1 ? "is" : "are", mode));
    }
    return fmt::format("{}", fmt::join(texts, "; "));
}

} // namespace

std::string NameOfImage(const GltfFile& file, int image) {
    const tinygltf::Image& entry = At(file.model().images, image);
    const std::string& name = entry.uri.empty() ? entry.name : entry.uri;
    return name.empty() ? fmt::format("image {}", image) : fmt::format(R"(image {} "{}")", image, name);
}

FigureMaterial::FigureMaterial(const GltfFile& file, std::span<const int> materials) {
    FindBaseColorImage(file, materials);
    FindCutoff(file, materials);
    NoteUntexturedParts(file, materials);
}

void FigureMaterial::FindBaseColorImage(const GltfFile& file, std::span<const int> materials) {
    const std::vector<tinygltf::Image>& images = file.model().images;
    // Two images of the same bytes, as where two name one file, are one texture, known by the first of them.
    const auto isSame = [&](int image, int other) {
        return image == other || At(images, image).image == At(images, other).image;
    };
    tsl::ordered_map<int, std::vector<std::string>> textures;
    for (const int material : materials) {
        const int image = BaseColorImageOf(file, material);
        if (image < 0) {
            continue;
        }
        const auto same =
            std::ranges::find_if(textures, [&](const auto& texture) { return isSame(image, texture.first); });
        // Files the material under the first image with the same content, so the map's size counts
        // distinct textures: if images 0 and 2 are equal, a material with image 2 joins the entry
        // of image 0.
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
    // In glTF the texture's alpha is no part of what a material without it shows, so only those with it decide where
    // it cuts.
    std::vector<std::optional<float>> cutoffs;
    for (const int material : materials) {
        if (BaseColorImageOf(file, material) >= 0) {
            cutoffs.push_back(CutoffOf(file, material));
        }
    }
    m_Cutoff = LowestCutoff(cutoffs);
    // Comparing neighbours is enough, since a list whose neighbours are all equal has one value
    // throughout. Nothing and a number are unequal, so OPAQUE beside MASK at 0.3 differs, and the
    // 0.3 then holds for both.
    const bool differ = std::ranges::adjacent_find(cutoffs, std::not_equal_to()) != cutoffs.end();
    // Looks at the materials without a texture too, and needs no difference between them: even a
    // figure that is BLEND throughout loses its blending and has to be noted.
    const bool blends =
        std::ranges::any_of(materials, [&](int material) { return ModeOf(file, material) == AlphaMode::BLEND; });
    if (differ || blends) {
        // The cutoff is still 0 where, say, an untextured BLEND material stands beside a textured
        // OPAQUE one; nothing is cut then, and the note says so.
        const std::string drawn = m_Cutoff > 0 && m_BaseColorImage >= 0
                                      ? fmt::format("all of it is cut where the texture's alpha is below {}", m_Cutoff)
                                      : std::string("it is drawn opaque");
        m_DrawnOtherwise.push_back(fmt::format("a figure is one draw with one material and no blending, so {}: {}",
                                               drawn, ModesOf(file, materials)));
    }
}

void FigureMaterial::NoteUntexturedParts(const GltfFile& file, std::span<const int> materials) {
    // All parts of one draw sample its one texture, those of a material without it too.
    std::vector<std::string> named;
    bool hasDefault = false;
    for (const int material : materials) {
        if (BaseColorImageOf(file, material) >= 0) {
            continue;
        }
        // Glom's default material, -1, has no name to list, so it is remembered apart and put into
        // words below.
        hasDefault = hasDefault || material < 0;
        if (material >= 0) {
            named.push_back(NameOf(file, material));
        }
    }
    // Without a texture in the figure there is nothing for these parts to sample wrongly, and
    // without such parts there is nothing to tell.
    if (m_BaseColorImage < 0 || (named.empty() && !hasDefault)) {
        return;
    }
    const std::string parts = named.empty() ? std::string("the parts without a material")
                                            : fmt::format("the parts of {}{}", fmt::join(named, ", "),
                                                          hasDefault ? ", and those without a material," : "");
    // The cutoff came from the textured materials alone, yet the single draw applies it to these
    // parts as well.
    const std::string cut =
        m_Cutoff > 0 ? fmt::format(", and they are cut where its alpha is below {}", m_Cutoff) : std::string();
    m_DrawnOtherwise.push_back(
        fmt::format("{} have no base colour texture, but a figure is one draw with one texture: their colour is "
                    "multiplied by its colour where their texture coordinates fall{}",
                    parts, cut));
}

} // namespace orrin::content
