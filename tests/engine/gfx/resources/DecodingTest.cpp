/*
 * Feeds the PNG and glTF decoders small files built in memory, then checks the decoded result or
 * the FormatError, whose message must begin with the file's name. MakeGlb wraps a JSON text and
 * fixed vertex data into a binary glTF, so a test makes a faulty file by replacing a piece of
 * k_Triangle. Damaged turns one good file into many broken ones.
 */
#include <tiny_gltf.h>

#include "engine/base/Text.h"
#include "engine/gfx/resources/Gltf.h"
#include "engine/gfx/resources/GltfFile.h"
#include "engine/gfx/resources/Png.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using namespace testing;

// The tests find the pieces to replace by their exact text, so keep the spelling and the order of
// the members. The 48 bytes are 3 * 12 of positions, then 6 of UVs, 3 of indices and 3 of padding.
constexpr std::string_view k_Triangle = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
"nodes":[{"children":[1],"translation":[10,0,0]},{"mesh":0,"scale":[2,2,2]}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1},"indices":2}]}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
{"bufferView":1,"componentType":5121,"normalized":true,"count":3,"type":"VEC2"},
{"bufferView":1,"byteOffset":6,"componentType":5121,"count":3,"type":"SCALAR"}],
"bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":12}],
"buffers":[{"byteLength":48}]})";

/// Its triangle faces +z.
Bytes MakeGlb(std::string json) {
    constexpr float k_Positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    constexpr uint8_t k_UVsAndIndices[12] = {0, 255, 255, 255, 0, 0, 0, 1, 2};
    // Chunks of a GLB are a multiple of 4 bytes long, and JSON may end in spaces: 401 bytes become
    // 404.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto length = static_cast<uint32_t>(json.size());
    Bytes file;
    const auto append = [&](const auto& values) {
        const auto* first = reinterpret_cast<const uint8_t*>(std::data(values));
        file.insert(file.end(), first, first + std::span(values).size_bytes());
    };
    // The total counts these five words, which are 20 bytes, the JSON, the 8 bytes that head the
    // second chunk and its 48 bytes of data.
    append(std::array<uint32_t, 5>{0x46546C67, 2, 20 + length + 8 + 48, length, 0x4E4F534A});
    append(json);
    append(std::array<uint32_t, 2>{48, 0x004E4942});
    append(k_Positions);
    append(k_UVsAndIndices);
    return file;
}

Bytes MakePng() {
    return EncodePng(std::array{Color32{1, 2, 3, 4}, Color32{5, 6, 7, 8}}, {1, 2});
}

/// Every truncation of the file, and the file with a few bits of each byte changed.
std::vector<Bytes> Damaged(const Bytes& file) {
    std::vector<Bytes> files;
    // Gives five files for each byte: the first i bytes, from none up to all but the last, and
    // four copies with one bit flipped.
    for (size_t i = 0; i < file.size(); ++i) {
        files.emplace_back(file.begin(), file.begin() + i);
        for (const uint8_t bits : {0x01, 0x04, 0x08, 0x80}) {
            files.emplace_back(file)[i] ^= bits;
        }
    }
    return files;
}

TEST(Png, BottomRowComesFirst) {
    const AssetRef<Texture> texture = CreateTexture(DecodePng(MakePng(), "a.png"));
    EXPECT_EQ(texture->size(), int2(1, 2));
    EXPECT_EQ(ToColor32(texture->GetPixel(0, 0)), (Color32{1, 2, 3, 4}));
}

// A PNG has a fixed signature and a checksum for each chunk, so even one flipped bit can be
// noticed.
TEST(Png, AnyDamageFailsWithTheName) {
    for (const Bytes& file : Damaged(MakePng())) {
        EXPECT_THAT([&] { DecodePng(file, "a.png"); }, ThrowsMessage<FormatError>(StartsWith("a.png: ")));
    }
}

// Vertex 1 at x = 1 is doubled by its own node, moved by 10 by the parent and mirrored: -(1 * 2 +
// 10) = -12. The file has no normals, so the one checked comes from the winding, which must be
// turned along with the mirroring. Vertex 2 has v = 0 in the file and 1 in the mesh.
TEST(Gltf, IsPlacedByItsNodesAndMirroredWithItsFacesOutward) {
    const AssetRef<Mesh> mesh = CreateMesh(DecodeGltf(MakeGlb(std::string(k_Triangle)), "a.glb"));
    EXPECT_THAT(mesh->positions()[1], IsNear({-12, 0, 0}));
    EXPECT_THAT(mesh->normals()[0], IsNear(k_Forward));
    EXPECT_EQ(mesh->GetValue(VertexAttribute::UV0, 2), float4(0, 1, 0, 0));
}

TEST(Gltf, InconsistentFilesFailWithTheName) {
    // In order: a node that is its own grandchild; 4 positions, or 48 bytes, in a view of 36; a
    // count whose 12-fold is 2^64 + 8 and wraps to 8, which would seem to fit; 2 UVs for 3
    // vertices; indices read from the UV bytes, where 255 names no vertex; a primitive that is not
    // triangles; and a buffer that points to an outside file.
    const std::pair<const char*, const char*> edits[] = {
        {R"("mesh":0)", R"("children":[0])"},
        {R"("count":3,"type":"VEC3")", R"("count":4,"type":"VEC3")"},
        {R"("count":3,"type":"VEC3")", R"("count":1537228672809129302,"type":"VEC3")"},
        {R"("count":3,"type":"VEC2")", R"("count":2,"type":"VEC2")"},
        {R"("byteOffset":6)", R"("byteOffset":0)"},
        {R"("indices":2)", R"("indices":2,"mode":1)"},
        {R"("byteLength":48)", R"("byteLength":48,"uri":"/dev/zero")"}};
    for (const auto& [from, to] : edits) {
        const Bytes file = MakeGlb(Text::Replace(k_Triangle, from, to));
        EXPECT_THAT([&] { DecodeGltf(file, "a.glb"); }, ThrowsMessage<FormatError>(StartsWith("a.glb: "))) << to;
    }
}

TEST(Gltf, ImageMustLieInItsBuffer) {
    const auto withImageOf = [](int length) {
        // Adds a third view, which starts at the indices: 36 + 6 = 42. From there 6 bytes are
        // left, so a length of 7 is one too many.
        const std::string view = fmt::format(R"(12}},{{"buffer":0,"byteOffset":42,"byteLength":{}}}],)", length);
        return MakeGlb(Text::Replace(k_Triangle, "12}],", view + R"("images":[{"bufferView":2}],)"));
    };
    EXPECT_THAT(GltfFile(withImageOf(3)).model().images.at(0).image, ElementsAre(0, 1, 2));
    for (const int length : {7, 100'000'000}) {
        EXPECT_THAT([&] { DecodeGltf(withImageOf(length), "a.glb"); },
                    ThrowsMessage<FormatError>(StartsWith("a.glb: ")));
    }
}

// A parser that calls itself for each bracket would run out of stack. The nesting is tried both
// inside a GLB and in a plain JSON file.
TEST(Gltf, EndlessNestingFailsWithTheName) {
    const std::string extras = R"("extras":)" + std::string(200'000, '[') + std::string(200'000, ']');
    const std::string json = Text::Replace(k_Triangle, R"("mesh":0)", extras);
    const std::string text = R"({"asset":{"version":"2.0"},)" + extras + "}";
    for (const Bytes& file : {MakeGlb(json), Bytes(text.begin(), text.end())}) {
        EXPECT_THAT([&] { DecodeGltf(file, "a.glb"); }, ThrowsMessage<FormatError>(StartsWith("a.glb: ")));
    }
}

// A flipped bit in a position still leaves a valid file, so success is allowed. CreateMesh is
// inside the try to prove that it takes whatever was decoded; an exception of another type escapes
// and fails the test.
TEST(Gltf, DamageFailsWithTheNameOrStillGivesASoundMesh) {
    for (const Bytes& file : Damaged(MakeGlb(std::string(k_Triangle)))) {
        try {
            CreateMesh(DecodeGltf(file, "a.glb"));
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), StartsWith("a.glb: "));
        }
    }
}

} // namespace
} // namespace orrin::test
