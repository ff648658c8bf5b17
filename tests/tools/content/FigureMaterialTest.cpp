/*
 * Checks how the materials that a figure uses are reduced to one alpha cutoff, one base colour
 * image and a list of what will look different. Each test writes a minimal glTF text in memory,
 * parses it and hands it over with the indices of the materials in use. The messages are compared
 * as whole strings, so a change of wording in the code under test has to be made here too.
 */
#include "content/FigureMaterial.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/io/Base64.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using testing::ThrowsMessage;

constexpr std::string_view k_Textured = R"("pbrMetallicRoughness": {"baseColorTexture": {"index": 0}})";

// The doubled braces come out of fmt as single ones, so the result is one complete JSON object for
// the images array.
std::string ImageInside(std::string_view bytes) {
    return fmt::format(R"({{"uri": "data:image/png;base64,{}"}})",
                       Base64::Encode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
}

/// A glTF file that holds only these: its images' bytes are not decoded.
Bytes FileOf(std::string_view materials, std::string_view textures = R"([{"source": 0}])",
             std::string_view images = "") {
    // Materials and textures bring their own square brackets, while images is a bare list that
    // gets them here. An empty list stands for one embedded image, which the default texture
    // refers to.
    const std::string text =
        fmt::format(R"({{"asset": {{"version": "2.0"}}, "materials": {}, "textures": {}, "images": [{}]}})", materials,
                    textures, images.empty() ? ImageInside("texels") : images);
    return {text.begin(), text.end()};
}

// An index of -1 in used stands for parts without a material, and a cutoff of 0 means that the
// figure is drawn opaque. The messages in drawnOtherwise are expected in this order.
struct AlphaCase {
    std::string materials;
    std::vector<int> used;
    float cutoff = 0;
    std::vector<std::string> drawnOtherwise;
};

TEST(FigureMaterial, TheTextureCutsAsTheAlphaModesSayAndWhereTheyDifferTheLowestCutHoldsAndIsSaid) {
    const std::string texture(k_Textured);
    const std::string cutIn =
        "a figure is one draw with one material and no blending, so all of it is cut where the "
        "texture's alpha is below ";
    const std::string opaque = "a figure is one draw with one material and no blending, so it is drawn opaque: ";
    // The second argument is the tail that is added only where the figure is cut at all; with a
    // cutoff of 0 the sentence ends after "fall".
    const auto untextured = [](std::string_view parts, std::string_view cut = "") {
        return fmt::format(
            "{} have no base colour texture, but a figure is one draw with one texture: their colour is "
            "multiplied by its colour where their texture coordinates fall{}",
            parts, cut);
    };
    // Only textured materials decide the cutoff. MASK without a value counts as 0.5, and so does
    // BLEND. With Body opaque, Hair at 0.3 and Leaves at 0.5 the result is 0.3: the opaque one
    // does not pull it down to 0, but is named in the message. In the last case no material has a
    // texture, so nothing is said about a missing one.
    const AlphaCase cases[] = {
        {"[{" + texture + "}]", {0}, 0, {}},
        {R"([{"alphaMode": "OPAQUE", "alphaCutoff": 0.7, )" + texture + "}]", {0}, 0, {}},
        {R"([{"alphaMode": "MASK", )" + texture + "}]", {0}, 0.5, {}},
        {R"([{"alphaMode": "MASK", "alphaCutoff": 0.25, )" + texture + "}]",
         {0, -1},
         0.25,
         {untextured("the parts without a material", ", and they are cut where its alpha is below 0.25")}},
        {R"([{"name": "Glass", "alphaMode": "BLEND", )" + texture + "}]",
         {0},
         0.5,
         {cutIn + R"(0.5: "Glass" is BLEND)"}},
        {R"([{"name": "Body", )" + texture + R"(}, {"name": "Hair", "alphaMode": "MASK", "alphaCutoff": 0.3, )" +
             texture + R"(}, {"name": "Leaves", "alphaMode": "MASK", )" + texture + "}, {" + texture + "}]",
         {0, 1, 2, 3},
         0.3,
         {cutIn + R"(0.3: "Body", material 3 are OPAQUE; "Hair" is MASK at 0.3; "Leaves" is MASK at 0.5)"}},
        // A material without the texture has no part in where its alpha cuts, but is drawn with it, and none is
        // blended.
        {R"([{"name": "Body", )" + texture + R"(}, {"name": "Hair", "alphaMode": "MASK"}])",
         {0, 1, -1},
         0,
         {untextured(R"(the parts of "Hair", and those without a material,)")}},
        {R"([{"name": "Eyes", "alphaMode": "MASK", "alphaCutoff": 0.25, )" + texture +
             R"(}, {"name": "Lenses", "alphaMode": "BLEND"}])",
         {0, 1},
         0.25,
         {cutIn + R"(0.25: "Eyes" is MASK at 0.25; "Lenses" is BLEND)",
          untextured(R"(the parts of "Lenses")", ", and they are cut where its alpha is below 0.25")}},
        {R"([{"name": "Body", )" + texture + R"(}, {"name": "Lenses", "alphaMode": "BLEND"}])",
         {0, 1},
         0,
         {opaque + R"("Body" is OPAQUE; "Lenses" is BLEND)", untextured(R"(the parts of "Lenses")")}},
        {R"([{"name": "Glass", "alphaMode": "BLEND"}])", {0, -1}, 0, {opaque + R"("Glass" is BLEND)"}},
    };
    for (const AlphaCase& alpha : cases) {
        const content::FigureMaterial material(GltfFile(FileOf(alpha.materials)), alpha.used);
        // The comparison is exact, so 0.3 has to arrive as the same float as the one in the table.
        EXPECT_EQ(material.cutoff(), alpha.cutoff) << alpha.materials;
        EXPECT_EQ(material.drawnOtherwise(), alpha.drawnOtherwise) << alpha.materials;
    }
    // The mode is case-sensitive: lower-case "opaque" is refused instead of being taken for the
    // default.
    EXPECT_THAT(
        [] {
            content::FigureMaterial(GltfFile(FileOf(R"([{"name": "Body", "alphaMode": "opaque"}])")), std::vector{0});
        },
        ThrowsMessage<FormatError>(R"("Body" has the alphaMode "opaque", which is none of OPAQUE, MASK and BLEND)"));
}

/// Materials 0 and 1 with textures 0 and 1, and material 2 with texture 2.
constexpr std::string_view k_ThreeMaterials = R"([
    {"name": "Body", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}},
    {"name": "Skin", "pbrMetallicRoughness": {"baseColorTexture": {"index": 1}}},
    {"name": "Hair", "pbrMetallicRoughness": {"baseColorTexture": {"index": 2}}}])";

TEST(FigureMaterial, ImagesOfTheSameBytesAreOneTextureAndMoreAreRefusedByMaterial) {
    const int all[] = {0, 1, 2};
    // Gives the index of an image, not of a texture. The reader for outside files matters only to
    // images whose uri is a file name.
    const auto imageOf = [&](std::string_view textures, const std::string& images,
                             const GltfFile::OutsideFiles& readOutside = {}) {
        return content::FigureMaterial(GltfFile(FileOf(k_ThreeMaterials, textures, images), readOutside), all)
            .baseColorImage();
    };
    EXPECT_EQ(imageOf(R"([{"source": 0}, {"source": 0}, {"source": 0}])", ImageInside("texels")), 0);
    // Three separate images with equal bytes count as one, and the first material's image stands
    // for them.
    EXPECT_EQ(imageOf(R"([{"source": 0}, {"source": 1}, {"source": 2}])",
                      fmt::format("{0}, {0}, {0}", ImageInside("texels"))),
              0);
    // Answers any uri with the same three bytes, as if both spellings led to one file.
    const auto oneFile = [](const std::string&, uint64_t) { return Bytes{1, 2, 3}; };
    // The first material's texture has source 1, so the answer is 1 and not the lowest index, 0.
    EXPECT_EQ(imageOf(R"([{"source": 1}, {"source": 0}, {"source": 1}])",
                      R"({"uri": "Hero.png"}, {"uri": "Textures/../Hero.png"})", oneFile),
              1);

    // An image inside the file is known by the name that the modelling tool gave it.
    const std::string threeImages = fmt::format(R"({}, {{"uri": "Body.png"}}, {{"name": "Fur", {})",
                                                ImageInside("hair"), ImageInside("hair").substr(1));
    // Image 2 is an embedded image whose opening brace was cut off to put a name in front. Image 0
    // has the same bytes, but no texture refers to it, so the message names only images 1 and 2,
    // each with its materials.
    EXPECT_THAT(
        [&] {
            // The bytes are the uri itself, so different names give different contents.
            const auto byUri = [](const std::string& uri, uint64_t) { return Bytes(uri.begin(), uri.end()); };
            imageOf(R"([{"source": 1}, {"source": 1}, {"source": 2}])", threeImages, byUri);
        },
        ThrowsMessage<FormatError>(
            R"(a figure is one draw with one texture, and its materials have 2 base colour textures )"
            R"((image 1 "Body.png" for "Body", "Skin"; image 2 "Fur" for "Hair"): bake them into one atlas)"));
}

} // namespace
} // namespace orrin::test
