/*
 * Bakes glTF texts into skinned figures and checks the result in two ways. The SkinBaking tests
 * mostly write small files in code, bake them, and read clips, bounds, vertices, notes and error
 * messages from what comes out. The SkinningPicture tests put figures before a camera and read
 * pixels from the screen. MovingTriangle writes files with rigid parts, ToText those with joints
 * and weights, and TwoSquares those with alpha. Baking mirrors x, so a place at 4 in a file is
 * expected at -4 here.
 */
#include <filesystem>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "art/Model.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/gfx/decoders/Gltf.h"
#include "engine/gfx/decoders/Png.h"
#include "engine/gfx/pipeline/Light.h"
#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/io/Base64.h"
#include "engine/io/InputLimits.h"
#include "engine/scene/types/JsonMapper.h"
#include "render/batched/Props.h"
#include "render/features/DefaultPipeline.h"
#include "render/meshes/MeshRenderObject.h"
#include "render/skinning/GPUSkinningPlayer.h"
#include "render/skinning/PoseTexture.h"
#include "support/BakedSoldier.h"
#include "support/GlTest.h"
#include "support/Jpeg.h"
#include "world/camera/CameraManager.h"

namespace orrin::test {
namespace {

using namespace testing;

constexpr Color32 k_Green{40, 200, 60};

using SkinBaking = FrameworkTest;

TEST_F(SkinBaking, TheSoldierHasHisClipsEventAndHand) {
    const auto soldier = LoadSoldier();
    EXPECT_THAT(soldier->GetClipNames(), ElementsAre("idle", "run", "attack01", "dead"));
    EXPECT_THAT(soldier->BindPoints, ElementsAre("P_Hand"));
    const GPUSkinningClip& attack = soldier->Clips[2];
    EXPECT_EQ(attack.totalFrames, 25);
    EXPECT_EQ(attack.m_AnimEvents.at(0).frameIndex, 14);
    // The hand starts out to the side and is above 0.8 by frame 10, ahead of the event at frame
    // 14.
    EXPECT_GT(attack.bindPoints[0].transformArray[10].position.y, 0.8);
    EXPECT_GT(attack.bindPoints[0].transformArray[0].position.x, 0.2);
    const GPUSkinningClip& dead = soldier->Clips[3];
    EXPECT_TRUE(dead.shadowDisableState.Contains(27) && dead.bindPoints[0].hideState.Contains(18));
    // The texture has one row per frame, with the clips one after another, so the end of the last
    // clip is the height.
    EXPECT_EQ(soldier->AnimTexture->height(), dead.frameStart + dead.totalFrames);
    // The bounds hold for the poses of the clips and not just for the standing figure: this point
    // is where the fallen one lies.
    EXPECT_TRUE(soldier->datas[0].TotalMeshes[0].MeshBounds.Contains({0, 0.1, -1.1}));
}

/// The floats of a triangle for `MovingTriangle`: the times 0 and 1, the triangle, and the spline keys (tangent, value,
/// tangent) for x = 0 and x = 4.
Bytes TriangleBuffer() {
    // 29 floats make 116 bytes: 2 times, 9 for the corners from byte 8, and 18 for the spline keys
    // from byte 44. The six floats from byte 80 serve twice. For the spline they are the second
    // key's first tangent (0, 0, 0) and its value (4, 0, 0); read as plain keys they are the
    // positions x = 0 and x = 4.
    const float numbers[] = {0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0};
    const auto* bytes = reinterpret_cast<const uint8_t*>(numbers);
    return {bytes, bytes + sizeof numbers};
}

std::string DataUri(std::string_view type, std::span<const uint8_t> bytes) {
    return fmt::format("data:{};base64,{}", type, Base64::Encode(bytes));
}

constexpr Color32 k_TrianglePixel{9, 8, 7};

std::string PngImage() {
    return fmt::format(R"({{"uri": "{}"}})", DataUri("image/png", EncodePng({&k_TrianglePixel, 1}, {1, 1})));
}

/// A textured triangle without a skin, under a node that moves by the given sampler in each animation, which has the
/// given name unless that is empty. Its buffer is `TriangleBuffer`, inside the file.
std::string MovingTriangle(const std::string& sampler, const std::vector<std::string>& animations = {"slide"},
                           const std::string& image = PngImage()) {
    std::vector<std::string> animationTexts;
    for (const std::string& name : animations) {
        // An empty name leaves the member out altogether, which makes the animation unnamed
        // instead of named with an empty text.
        const std::string nameMember = name.empty() ? "" : fmt::format(R"("name": "{}", )", name);
        animationTexts.push_back("{" + nameMember +
                                 R"("channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
                        "samplers": [{"input": 0, )" +
                                 sampler + "}]}");
    }
    // The mesh hangs 3 units above the moving node, so both the animation and the child's own
    // place must show in the result. Two frames a second over the keys at 0 and 1 s give 3 frames:
    // 0, 0.5 and 1 s. Among the accessors, 2 is the output for the spline and 3 the one for the
    // other kinds.
    return R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0], "extras": {"frameRate": 2}}],
        "nodes": [{"name": "P_Tip", "children": [1]}, {"mesh": 0, "translation": [0, 3, 0]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 1}, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1], "baseColorTexture": {"index": 0}}}],
        "animations": [)" +
           fmt::format("{}", fmt::join(animationTexts, ", ")) + R"(],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"},
            {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 3, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "count": 6, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 80, "componentType": 5126, "count": 2, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 116}], "textures": [{"source": 0}], "images": [)" +
           image + R"(], "buffers": [{"byteLength": 116, "uri": ")" +
           DataUri("application/octet-stream", TriangleBuffer()) + R"("}]})";
}

/// As exporters write a ".gltf" file: with its buffer in a file beside it, which may be named anything.
std::string WithBufferBeside(const std::string& text, const std::string& uri) {
    // Finds the buffer by building the same URI again, so it works on texts in which
    // MovingTriangle's buffer stands unchanged.
    return Text::Replace(text, DataUri("application/octet-stream", TriangleBuffer()), uri);
}

TEST_F(SkinBaking, TakesRigidPartsMaterialsAndEveryKindOfKey) {
    // Halfway between x = 0 and x = 4 a linear track is at 2 and a stepped one still at 0. The
    // spline leaves its first key with a tangent of 8, which gives 0.125 * 8 + 0.5 * 4 = 3. Baking
    // turns the signs round.
    for (const auto& [kind, output, halfWay] : {std::tuple("LINEAR", 3, -2), {"STEP", 3, 0}, {"CUBICSPLINE", 2, -3}}) {
        const std::string key = kind;
        PublishBaked(key + ".skin.gltf",
                     MovingTriangle(R"("interpolation": ")" + key + R"(", "output": )" + std::to_string(output)));
        const auto asset = LoadNow<GPUSkinningMeshRenderAsset>(key);
        EXPECT_THAT(asset->Clips[0].bindPoints[0].transformArray.at(1).position, IsNear(float3(halfWay, 0, 0)));
        const RenderAssetSingleMesh& entry = asset->datas[0].TotalMeshes[0];
        // The corners span x = 0 to 1 and travel by 4, which is 0 to 5, and mirrored -5 to 0; the
        // child's place lifts them to y = 3 to 4. Bounds of the first frame alone would end at -1.
        EXPECT_EQ(entry.MeshBounds, Bounds::FromMinMax({-5, 3, 0}, {0, 4, 0}));
        EXPECT_EQ(entry.Mesh->GetValue(VertexAttribute::Color, 0), float4(1, 0, 0, 1));
        EXPECT_EQ(ToColor32(entry.Material->GetTexture("_BaseMap")->GetPixel(0, 0)), k_TrianglePixel);
    }
}

TEST_F(SkinBaking, AJpegTextureAndFilesBesideAreTakenIn) {
    const std::string folder = Paths::Join(Application::folders().data, "assets");
    Files::WriteBytes(Paths::Join(folder, "Art/Parts/Tri.bin"), TriangleBuffer());
    Files::WriteBytes(Paths::Join(folder, "Art/Tri.jpg"), MakeTwoColourJpeg(k_Green, k_Green));
    // In the JSON text a doubled backslash is a single one, so this is a path as Windows writes
    // it, with a step up and down again. It is reported as the plain Art/Parts/Tri.bin, relative
    // to the assets folder and not to the glTF file.
    const std::string text = WithBufferBeside(MovingTriangle(R"("output": 3)", {"slide"}, R"({"uri": "Tri.jpg"})"),
                                              R"(Parts\\..\\Parts\\Tri.bin)");
    const content::Baked baked = content::Bake({"Art/Tri.skin.gltf", Bytes(text.begin(), text.end())}, folder);
    EXPECT_THAT(baked.takenIn, ElementsAre("Art/Parts/Tri.bin", "Art/Tri.jpg"));

    const std::string inside =
        MovingTriangle(R"("output": 3)", {"slide"},
                       fmt::format(R"({{"uri": "{}"}})", DataUri("image/jpeg", MakeTwoColourJpeg(k_Green, k_Green))));
    // Publishes the baked files and loads them back, so the texture goes the whole way. JPEG loses
    // a little, hence a colour that is about right and not equal.
    const auto baseMapOf = [](const std::string& key, const std::vector<AssetFile>& files) {
        std::map<std::string, std::string> published;
        for (const AssetFile& file : files) {
            published[file.path] = AsText(file.bytes);
        }
        Publish(published);
        const RenderAssetSingleMesh& entry = LoadNow<GPUSkinningMeshRenderAsset>(key)->datas[0].TotalMeshes[0];
        return ToColor32(entry.Material->GetTexture("_BaseMap")->GetPixel(4, 4));
    };
    EXPECT_THAT(baseMapOf("Art/Tri", baked.files), IsAbout(k_Green));
    EXPECT_THAT(baseMapOf("Inside", content::Bake({"Inside.skin.gltf", Bytes(inside.begin(), inside.end())}, "").files),
                IsAbout(k_Green));
}

TEST_F(SkinBaking, BadFilesAreRefusedByName) {
    const std::string folder = Application::folders().data;
    const std::string huge = Paths::Join(folder, "Huge.bin");
    Files::WriteBytes(huge, {});
    // Sets the length without writing the content, one byte above the limit.
    std::filesystem::resize_file(huge, k_MaxGltfOutsideBytes + 1);
    Files::WriteText(Paths::Join(folder, "Tri.webp"), "RIFF\x1a\x01\x01\x01WEBPVP8L");
    Bytes damaged = EncodePng({&k_TrianglePixel, 1}, {1, 1});
    // One flipped bit in the middle leaves the PNG signature at the start whole, so the damage has
    // to be found further on in decoding.
    damaged[damaged.size() / 2] ^= 1;
    Files::WriteBytes(Paths::Join(folder, "Tri.png"), damaged);
    const std::string slide = R"("output": 3)";
    const std::string scene = R"("scenes": [{"nodes": [0], "extras": {"frameRate": 2}}],)";
    // Puts other text in place of the scenes member, and an empty replacement takes it out. The
    // text in scene must match MovingTriangle's letter for letter, or there is nothing to replace.
    const auto withScene = [&](std::string_view replacement, std::string_view sampler = R"("output": 3)",
                               const std::vector<std::string>& animations = {"slide"}) {
        return Text::Replace(MovingTriangle(std::string(sampler), animations), scene, replacement);
    };
    constexpr std::string_view k_Absolute = " is absolute, and a file beside the glTF file is named relative to it";
    constexpr std::string_view k_FewerFrames = R"(; a lower "frameRate" in the scene's extras gives fewer)";
    // Pairs of a text and what its message says after the file name; an underscore accepts any
    // wording. A clip from 0 to 1 s counts both ends, so 3000 frames a second give 3001 frames.
    // Four clips at 1000 give 4 * 1001 = 4004, though none of them is over 2048 alone.
    const std::pair<std::string, Matcher<std::string>> files[] = {
        {ToGltf(sample::art::Sword()), _},
        {MovingTriangle(R"("output": 9)"), _},
        {"{", _},
        {MovingTriangle(R"("interpolation": "CUBICSPLINE", "output": 3)"), _},
        {MovingTriangle(slide, {"slide"}, R"({"bufferView": 0, "mimeType": "image/webp"})"),
         Eq("the base colour texture, image 0 (image/webp), is neither a PNG nor a JPEG")},
        {MovingTriangle(slide, {"slide"}, R"({"uri": "Tri.webp"})"),
         Eq(R"(the base colour texture, image 0 "Tri.webp", is neither a PNG nor a JPEG)")},
        {MovingTriangle(slide, {"slide"}, R"({"uri": "Tri.png"})"),
         Eq(R"(the base colour texture, image 0 "Tri.png": not a PNG file, or a damaged one)")},
        {MovingTriangle(slide, {"slide"},
                        fmt::format(R"({{"name": "Skin", "uri": "{}"}})", DataUri("image/png", damaged))),
         Eq(R"(the base colour texture, image 0 "Skin": not a PNG file, or a damaged one)")},
        {withScene(""), Eq("it has no scene, and a figure is what its scene shows")},
        {withScene(R"("scene": 1, )" + scene), Eq(R"("scene" is 1, and the file has 1 scene, counted from 0)")},
        {withScene(Text::Replace(scene, R"("frameRate": 2)", R"("frameRate": 3000)")),
         Eq(fmt::format(R"(the clip "slide" has 3001 frames, 1 s at 3000 frames a second, more than the 2048 that a )"
                        "figure's clips may have together{}",
                        k_FewerFrames))},
        // Every clip is named, also those after the one that goes past the limit.
        {withScene(Text::Replace(scene, R"("frameRate": 2)", R"("frameRate": 1000)"), slide,
                   {"idle", "walk", "run", "jump"}),
         Eq(fmt::format(R"(the clips have 4004 frames together ("idle" 1001, "walk" 1001, "run" 1001, "jump" 1001, )"
                        "at 1000 frames a second), more than the 2048 that a figure's clips may have{}",
                        k_FewerFrames))},
        {WithBufferBeside(MovingTriangle(slide), "Gone.bin"), Eq(R"(there is no file "Gone.bin" among the assets)")},
        {WithBufferBeside(MovingTriangle(slide), "../Tri.bin"),
         Eq(R"(the URI "../Tri.bin" leads out of the assets folder)")},
        {WithBufferBeside(MovingTriangle(slide), "/etc/hosts"),
         Eq(fmt::format(R"(the URI "/etc/hosts"{})", k_Absolute))},
        {WithBufferBeside(MovingTriangle(slide), R"(..\\Tri.bin)"),
         Eq(R"(the URI "..\\Tri.bin" leads out of the assets folder)")},
        {WithBufferBeside(MovingTriangle(slide), R"(C:\\Art\\Tri.bin)"),
         Eq(fmt::format(R"(the URI "C:\\Art\\Tri.bin"{})", k_Absolute))},
        {WithBufferBeside(MovingTriangle(slide), "file:///Art/Tri.bin"),
         Eq(fmt::format(R"(the URI "file:///Art/Tri.bin"{})", k_Absolute))},
        {WithBufferBeside(MovingTriangle(slide), "Huge.bin"),
         EndsWith(fmt::format("/Huge.bin is larger than {} bytes, the most that is taken of such a file.",
                              k_MaxGltfOutsideBytes))},
    };
    // The first 15 characters of a message are the file name, a colon and a space, which
    // StartsWith checks; the rest goes to the case's own matcher. A failure prints just 300
    // characters of the text, as there are whole buffers inside it.
    for (const auto& [text, message] : files) {
        EXPECT_THAT(
            [&] {
                content::Bake({"Bad.skin.gltf", Bytes(text.begin(), text.end())}, folder);
            },
            ThrowsMessage<FormatError>(AllOf(StartsWith("Bad.skin.gltf: "),
                                             ResultOf([](std::string_view all) { return all.substr(15); }, message))))
            << text.substr(0, 300);
    }
}

/// The view of a figure in the guide to writing a module looks down a little, and shows some 2.6 units above the feet
/// where the figure stands.
TEST_F(SkinBaking, TheToolSaysHowTallEachFigureIsAndWarnsOfOneThatTheGuidesViewShowsBadly) {
    constexpr std::string_view k_Made = "; a model's Scale of {} makes it 2, the height that the view is made for";
    // The suggested scale is 2 divided by the height, to two digits: 2 / 0.21 = 9.5, 2 / 2.7 =
    // 0.74 and 2 / 558 = 0.0036.
    const auto tooTall = [&](std::string_view height, std::string_view scale) {
        return fmt::format(
            "warning: Tri.skin.gltf: {} units tall, more than the 2.6 above its feet that the view in "
            "writing-a-module.md shows{}",
            height, fmt::format(fmt::runtime(k_Made), scale));
    };
    // The triangle is 1 unit on each side, and its node scales it.
    const std::pair<float3, std::vector<std::string>> cases[] = {
        {{1, 1.8F, 1}, {}},
        {{0.21F, 0.21F, 0.21F},
         {fmt::format("warning: Tri.skin.gltf: 0.21 units tall, a speck in the view in writing-a-module.md, which "
                      "shows 2.6 above its feet{}",
                      fmt::format(fmt::runtime(k_Made), "9.5"))}},
        // Lying down, long enough to be seen.
        {{1, 0.21F, 1}, {}},
        {{1, 2.7F, 1}, {tooTall("2.7", "0.74")}},
        {{1, 558, 1}, {tooTall("558", "0.0036")}},
    };
    for (const auto& [scale, warnings] : cases) {
        const std::string text =
            Text::Replace(MovingTriangle(R"("output": 3)"), R"("translation": [0, 3, 0])",
                          fmt::format(R"("translation": [0, 3, 0], "scale": [{}, {}, {}])", scale.x, scale.y, scale.z));
        std::vector<std::string> notes;
        content::Bake({"Tri.skin.gltf", Bytes(text.begin(), text.end())}, "",
                      [&](std::string_view note) { notes.emplace_back(note); });
        // The summary comes first and the warnings after it, and the whole list is compared, so a
        // warning too many fails as well. The height is the figure's own extent: though its node
        // lifts it by 3, the triangle is as tall as its y scale.
        std::vector<std::string> expected{fmt::format(R"(Tri.skin.gltf: {:g} units tall; clips "slide")", scale.y)};
        expected.insert(expected.end(), warnings.begin(), warnings.end());
        EXPECT_EQ(notes, expected);
    }
}

TEST_F(SkinBaking, AnUnnamedClipIsCalledByItsIndexAndTheToolSaysWhichClipsThereAre) {
    const std::string text = MovingTriangle(R"("output": 3)", {"", "slide"});
    std::vector<std::string> notes;
    content::Bake({"Unnamed.skin.gltf", Bytes(text.begin(), text.end())}, "",
                  [&](std::string_view note) { notes.emplace_back(note); });
    EXPECT_THAT(notes, ElementsAre(R"(Unnamed.skin.gltf: 1 unit tall; clips "0", "slide")"));

    EXPECT_THAT(
        [&] {
            // Clips are played by name, so two of one name couldn't be told apart.
            PublishBaked("Twice.skin.gltf", MovingTriangle(R"("output": 3)", {"slide", "slide"}));
        },
        testing::ThrowsMessage<FormatError>(testing::HasSubstr(R"(two animations are called "slide")")));
}

/// One primitive, whose joints are nodes 1 and on, all children of node 0 and placed at `places`; the mesh's node is
/// the last. Its one clip holds joint 0 where it is.
struct TestFigure {
    std::vector<float3> positions;
    std::vector<uint16_t> corners;
    /// Four to a set, as "JOINTS_0" and "WEIGHTS_0", "JOINTS_1" and "WEIGHTS_1", and on.
    std::vector<std::vector<std::array<uint8_t, 4>>> joints;
    std::vector<std::vector<float4>> weights;
    std::vector<float3> places;
};

std::string ToText(const TestFigure& figure) {
    constexpr int k_UnsignedByte = 5121;
    constexpr int k_UnsignedShort = 5123;
    constexpr int k_Float = 5126;
    Bytes buffer;
    std::vector<std::string> accessors;
    std::vector<std::string> views;
    // Appends values to the buffer with a view and an accessor of their own, and returns the
    // accessor's index. The view has the size without padding; the padding, from 14 bytes to 16
    // for instance, keeps the next floats on a multiple of 4, as glTF requires.
    const auto store = [&](const auto& values, std::string_view type, int component) {
        const size_t size = values.size() * sizeof(values[0]);
        views.push_back(fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}}})", buffer.size(), size));
        accessors.push_back(fmt::format(R"({{"bufferView":{},"componentType":{},"count":{},"type":"{}"}})",
                                        views.size() - 1, component, values.size(), type));
        const auto* bytes = reinterpret_cast<const uint8_t*>(values.data());
        buffer.insert(buffer.end(), bytes, bytes + size);
        buffer.resize((buffer.size() + 3) / 4 * 4);
        return accessors.size() - 1;
    };
    std::map<std::string, size_t> attributes{{"POSITION", store(figure.positions, "VEC3", k_Float)}};
    for (size_t set = 0; set < figure.joints.size(); ++set) {
        attributes[fmt::format("JOINTS_{}", set)] = store(figure.joints[set], "VEC4", k_UnsignedByte);
        attributes[fmt::format("WEIGHTS_{}", set)] = store(figure.weights.at(set), "VEC4", k_Float);
    }
    const size_t corners = store(figure.corners, "SCALAR", k_UnsignedShort);
    const size_t times = store(std::vector<float>{0, 1}, "SCALAR", k_Float);
    // Two equal keys, so there is a clip, but it moves nothing.
    const size_t held = store(std::vector(2, figure.places.at(0)), "VEC3", k_Float);
    // With the identity as inverse bind matrix a joint doesn't cancel its own place: a vertex is
    // shifted by the whole translation of the joint it follows.
    const size_t inverseBinds = store(std::vector(figure.places.size(), k_IdentityMatrix), "MAT4", k_Float);
    std::vector<std::string> nodes;
    std::vector<int> joints;
    for (const float3 place : figure.places) {
        nodes.push_back(fmt::format(R"({{"translation":{}}})", ToJson(place)));
        // The size is read after the push, so the first joint is node 1, node 0 being their
        // parent. With 8 places the joints are nodes 1 to 8 and the mesh's node is 9, which is
        // nodes.size() + 1 below.
        joints.push_back(static_cast<int>(nodes.size()));
    }
    // Doubled braces are plain ones in the result. Single ones take the named arguments, which
    // lets the joints appear in two places.
    constexpr auto k_Layout = R"({{"asset":{{"version":"2.0"}},"scenes":[{{"nodes":[0,{mesh}]}}],
"nodes":[{{"children":{joints}}},{nodes},{{"mesh":0,"skin":0}}],
"skins":[{{"joints":{joints},"inverseBindMatrices":{inverseBinds}}}],
"meshes":[{{"primitives":[{{"attributes":{attributes},"indices":{corners}}}]}}],
"animations":[{{"name":"Hold","samplers":[{{"input":{times},"output":{held}}}],
"channels":[{{"sampler":0,"target":{{"node":1,"path":"translation"}}}}]}}],
"accessors":[{accessors}],"bufferViews":[{views}],"buffers":[{{"byteLength":{size},"uri":"{buffer}"}}]}})";
    using fmt::arg;
    return fmt::format(k_Layout, arg("mesh", nodes.size() + 1), arg("joints", ToJson(joints)),
                       arg("nodes", fmt::join(nodes, ",")), arg("attributes", ToJson(attributes)),
                       arg("corners", corners), arg("times", times), arg("held", held),
                       arg("inverseBinds", inverseBinds), arg("accessors", fmt::join(accessors, ",")),
                       arg("views", fmt::join(views, ",")), arg("size", buffer.size()),
                       arg("buffer", DataUri("application/octet-stream", buffer)));
}

/// Two triangles that share an edge, folded along it. Without normals, each gets flat ones of its own.
TestFigure FoldedPair() {
    return {.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}}, .corners = {0, 1, 2, 2, 1, 3}};
}

TEST_F(SkinBaking, AVertexFollowsTheFourJointsThatWeighMostOrElseTheSkinsFirstAndTheToolSaysHowManyHadMore) {
    struct Case {
        std::string name;
        std::vector<float4> weights;
        float z = 0;
        std::vector<std::string> warnings;
    };
    // Joint j stands 1 + j units along z, and so moves a vertex that far, times its weight. Vertices are counted as the
    // file has them, though flat normals make six of its four.
    const Case cases[] = {
        {"Eight",
         {float4(0.02, 0.3, 0.04, 0.1), float4(0.2, 0.06, 0.15, 0.13)},
         (0.3F * 2 + 0.2F * 5 + 0.15F * 7 + 0.13F * 8) / (0.3F + 0.2F + 0.15F + 0.13F),
         {"Eight.skin.gltf: 4 vertices are moved by more than four joints, and each keeps the four that weigh most"}},
        // As glTF does not allow.
        {"Unweighted", {float4(0)}, 1, {}},
    };
    for (const auto& [name, weights, z, warnings] : cases) {
        // The first set covers joints 0 to 3, the second 4 to 7. The vertices share the same
        // weights, so the pair shifts as a whole, and as its lowest z was 0 the bound is the shift
        // itself. For Eight, joints 1, 4, 6 and 7 are kept and their weights, 0.78 together, are
        // scaled up to 1: 3.69 / 0.78 = 4.73. Without any weight the figure follows joint 0, which
        // stands at 1.
        TestFigure figure = FoldedPair();
        for (size_t set = 0; set < weights.size(); ++set) {
            const auto first = static_cast<uint8_t>(set * 4);
            figure.joints.emplace_back(
                4, std::array<uint8_t, 4>{first, uint8_t(first + 1), uint8_t(first + 2), uint8_t(first + 3)});
            figure.weights.emplace_back(4, weights[set]);
        }
        for (int joint = 0; joint < 8; ++joint) {
            figure.places.push_back({0, 0, 1 + joint});
        }
        std::vector<std::string> said;
        PublishBaked(name + ".skin.gltf", ToText(figure), [&](std::string_view note) {
            if (note.starts_with("warning: ")) {
                said.emplace_back(note.substr(9));
            }
        });
        const Bounds bounds = LoadNow<GPUSkinningMeshRenderAsset>(name)->datas[0].TotalMeshes[0].MeshBounds;
        EXPECT_NEAR(bounds.min().z, z, 1e-4) << name;
        EXPECT_EQ(said, warnings) << name;
    }
}

TEST_F(SkinBaking, AFigureWithoutNormalsGetsFlatOnesAndEachCornerKeepsItsJoints) {
    // Vertex j follows joint j alone.
    TestFigure figure = FoldedPair();
    figure.joints = {{{0}, {1}, {2}, {3}}};
    figure.weights = {std::vector(4, float4(1, 0, 0, 0))};
    // The places are all at the origin, so no joint moves its vertex and the positions still tell
    // which vertex it was.
    figure.places.resize(4);
    PublishBaked("Folded.skin.gltf", ToText(figure));
    const AssetRef<Mesh> mesh = LoadNow<GPUSkinningMeshRenderAsset>("Folded")->datas[0].TotalMeshes[0].Mesh;
    ASSERT_EQ(mesh->vertexCount(), 6);
    for (int vertex = 0; vertex < 6; ++vertex) {
        // The first corner of the same triangle: for vertex 4 it is 4 / 3 * 3 = 3.
        EXPECT_EQ(mesh->normals()[vertex], mesh->normals()[vertex / 3 * 3]) << vertex;
        // x is mirrored into our space; the bones are numbered as first used, which here is the joints' order.
        const float3 position = mesh->positions()[vertex];
        // Recovers the joint from the place: (0, 0) gives 0, (-1, 0) gives 1, (0, 1) gives 2 and
        // (-1, 1) gives 3, the index in FoldedPair.
        const float joint = -position.x + 2 * position.y;
        EXPECT_EQ(mesh->GetValue(VertexAttribute::UV1, vertex).x, PoseTexture::PackInfluence(ToInt(joint), 1))
            << vertex;
    }
    EXPECT_THAT(mesh->normals()[0], Not(IsNear(mesh->normals()[3])));
}

// Sets up ground, sun and camera for pictures of figures. The members are made before the
// constructor's body, which uses the camera, and among them swordFile must stay ahead of the sword
// that is decoded from it.
class SkinningPicture : public WithGl<FrameworkTest> {
protected:
    SkinningPicture() {
        Screen::SetResolution(960, 540, false);
        RenderPipeline::SetAsset(MakeDefaultPipeline());
        camera->transform()->SetEulerAngles({32, 0, 0});
        camera->fieldOfView = 25;
        CameraManager::Instance().mainCamera = camera;
        const Ref<Light> sun = Place<Light>();
        sun->transform()->SetEulerAngles({50, -35, 0});
        sun->intensity = 0.8F;
        RenderSettings::current().ambientEquatorColor = {0.5, 0.5, 0.55};
        MakeSquare(WorldMaterial({0.5, 0.7, 0.35}, "World/Terrain"), {}, 60)->transform()->SetEulerAngles({90, 0, 0});
    }

    /// Turned to the camera's right, blue or red.
    std::shared_ptr<MeshRenderObjectBase> AddSoldier(float3 position, const std::string& clip, float time) {
        const auto object =
            std::dynamic_pointer_cast<MeshRenderObjectBase>(soldier->CreateRenderObject(nullptr, 0, true));
        object->rootTransform()->SetPositionAndRotation(position, FromEuler({0, 140, 0}));
        // The comparison is the index: false picks colour 0 and true colour 1, so figures left and
        // right of the middle differ.
        object->materialPropSet().SetVector(ID_AdjustColor, ToFloat4(soldier->AdjustColors[position.x > 0]));
        // The sword is a prop of its own on the hand's bind point, so it goes where that point
        // goes.
        MakeProp(steel, {}, sword, false)->transform()->SetParent(object->GetBindPointTransform(0), KeepPose::Local);
        object->animPlayer()->Play(clip, time, false);
        return object;
    }

    Picture Draw() {
        RunFrames(2);
        return ReadScreen();
    }

    Ref<Camera> camera = Place<Camera>({0, 8, -12});
    AssetRef<GPUSkinningMeshRenderAsset> soldier = LoadSoldier();
    AssetRef<Material> steel = WorldMaterial();
    std::string swordFile = ToGltf(sample::art::Sword());
    AssetRef<Mesh> sword = CreateMesh(DecodeGltf(Bytes(swordFile.begin(), swordFile.end()), "Sword"));
};

TEST_F(SkinningPicture, ThePoseIsTakenFromTheTextureAlsoBetweenFrames) {
    const Picture empty = Draw();
    const auto object = AddSoldier({}, "dead", 0);
    // Draws anew, projects a point of the figure to its pixel and tells whether the figure is
    // there: the colour must differ from the empty picture and have more red than green, which the
    // green ground has not.
    const auto isAt = [&](float3 local) {
        const float3 pixel = camera->WorldToScreenPoint(object->rootTransform()->LocalToWorld(local));
        const Color32 color = Draw()(ToInt(pixel.x), ToInt(pixel.y));
        return color != empty(ToInt(pixel.x), ToInt(pixel.y)) && color.r > color.g;
    };
    const float3 standingHead{0, 0.8, 0.16};
    const float3 fallenHead{0.1, 0.3, -0.76};
    EXPECT_TRUE(isAt(standingHead));
    object->animPlayer()->Play("dead", 1, false);
    EXPECT_FALSE(isAt(standingHead));
    EXPECT_TRUE(isAt(fallenHead));

    // Both values lie between frames 55 and 56 and differ in the share of each, so the pictures
    // would be equal if the pose were taken from whole frames.
    object->materialPropSet().SetFloat(ID_FrameProperty, 55.25);
    const Picture earlier = Draw();
    object->materialPropSet().SetFloat(ID_FrameProperty, 55.45);
    EXPECT_NE(Draw().pixels(), earlier.pixels());
}

TEST_F(SkinningPicture, BatchedSoldiersLookLikePlainOnes) {
    BRGRenderManager::Instance()->Init(BRGRenderProperticesSchema::ForWorldShader());
    std::vector<Ref<CustomMeshRenderer>> renderers;
    // A row for each of four clips, with six times from 0 to 1 in it, so the start, the end and
    // poses between them are compared, in both colours.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            const auto object =
                AddSoldier({column * 1.6 - 3.8, 0, 3.2 - row * 2.3}, soldier->Clips[row].name, column / 5.0F);
            renderers.push_back(object->rootTransform()->GetComponent<CustomMeshRenderer>());
        }
    }
    const Picture batched = Draw();
    // While the batch draws a figure its plain renderer is off, or the figure would be drawn
    // twice. Taking it out of the batch leaves the next picture to the plain renderer.
    for (const Ref<CustomMeshRenderer> renderer : renderers) {
        EXPECT_FALSE(renderer->GetComponent<MeshRenderer>()->enabled());
        renderer->SetBRGRenderVaild(false);
    }
    EXPECT_TRUE(std::ranges::equal(Draw().pixels(), batched.pixels(),
                                   [](Color32 a, Color32 b) { return a == b || IsColor(a, 1).Matches(b); }));
}

TEST_F(SkinningPicture, AFigureThatItsJointsMirrorIsDrawnTheRightWayOut) {
    // A box, which its mirror image covers as it does.
    sample::art::Model box;
    box.AddJoint("Root", sample::art::Model::k_NoJoint, {});
    box.Add(sample::art::Shape::Box({1.6, 1.2, 1}).At({0, 0.6, 0}), {200, 60, 40, 0});
    box.clips.push_back({.name = "Still", .tracks = {{.turns = {float3(0)}}}});
    const std::string text = ToGltf(box);
    PublishBaked("Box.skin.gltf", text);
    // A negative scale on one axis turns the winding of the triangles round, so without a
    // correction the near faces would count as back faces. The box is symmetric in x, and
    // therefore both files must give the same picture.
    PublishBaked("Mirrored.skin.gltf",
                 Text::Replace(text, R"({"name":"Root",)", R"({"name":"Root","scale":[-1,1,1],)"));
    const auto draw = [&](const std::string& key) {
        const auto object = std::dynamic_pointer_cast<MeshRenderObjectBase>(
            LoadNow<GPUSkinningMeshRenderAsset>(key)->CreateRenderObject(nullptr, 0, true));
        object->rootTransform()->SetEulerAngles({0, 140, 0});
        const Picture picture = Draw();
        // Taken away before the next picture, which would show both boxes otherwise.
        object->Release();
        return picture;
    };
    const Picture plain = draw("Box");
    const float3 middle = camera->WorldToScreenPoint({0, 0.6, 0});
    // Two pictures without a box would be equal as well, so the middle must first show the box's
    // red.
    const Color32 lit = plain(ToInt(middle.x), ToInt(middle.y));
    EXPECT_GT(lit.r, lit.g * 2) << testing::PrintToString(lit);
    EXPECT_TRUE(std::ranges::equal(draw("Mirrored").pixels(), plain.pixels(),
                                   [](Color32 a, Color32 b) { return a == b || IsColor(a, 1).Matches(b); }));
}

/// Where a figure's texture is opaque, and where it has alpha 0 and another colour.
constexpr Color32 k_OpaqueTexel{220, 40, 40};
// There is a colour under the alpha of 0, so a figure that ignores alpha shows blue here and one
// that heeds it shows what is behind.
constexpr Color32 k_ClearTexel{40, 60, 220, 0};

/// A figure that stands still: two squares side by side, which face the picture's camera, on the left (as it sees them)
/// the texture's opaque texel, on the right its clear one. `material` is the members of its one material.
std::string TwoSquares(std::string_view material) {
    // The times 0 and 1, then two keys of (0, 0, 0), 32 bytes in all. The 12 corners take 144
    // bytes more, so the texture coordinates start at byte 176, as the accessors below say.
    std::vector<float> numbers = {0, 1, 0, 0, 0, 0, 0, 0};
    const auto addSquare = [&](float left, float right, float2 uv, std::vector<float>& uvs) {
        const float2 corners[] = {{left, 0}, {left, 1}, {right, 1}, {left, 0}, {right, 1}, {right, 0}};
        for (const float2 corner : corners) {
            numbers.insert(numbers.end(), {corner.x, corner.y, 0});
            uvs.insert(uvs.end(), {uv.x, uv.y});
        }
    };
    std::vector<float> uvs;
    // The u values 0.25 and 0.75 are the middles of the two texels, where filtering doesn't mix
    // them. Because x is mirrored, the square at positive x here ends up at negative x, on the
    // left.
    addSquare(0.1F, 1.1F, {0.25, 0.5}, uvs);
    addSquare(-1.1F, -0.1F, {0.75, 0.5}, uvs);
    numbers.insert(numbers.end(), uvs.begin(), uvs.end());
    // The span points into the vector, so it is made after the last insert, which may move the
    // data.
    const std::span bytes(reinterpret_cast<const uint8_t*>(numbers.data()), numbers.size() * sizeof(float));
    const Color32 texels[] = {k_OpaqueTexel, k_ClearTexel};
    return fmt::format(R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [0]}}], "nodes": [{{"mesh": 0}}],
        "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 2, "TEXCOORD_0": 3}}, "material": 0}}]}}],
        "materials": [{{"pbrMetallicRoughness": {{"baseColorTexture": {{"index": 0}}}}, {}}}],
        "animations": [{{"channels": [{{"sampler": 0, "target": {{"node": 0, "path": "translation"}}}}],
            "samplers": [{{"input": 0, "output": 1}}]}}],
        "accessors": [{{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"}},
            {{"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "VEC3"}},
            {{"bufferView": 0, "byteOffset": 32, "componentType": 5126, "count": 12, "type": "VEC3"}},
            {{"bufferView": 0, "byteOffset": 176, "componentType": 5126, "count": 12, "type": "VEC2"}}],
        "bufferViews": [{{"buffer": 0, "byteLength": {}}}], "buffers": [{{"byteLength": {}, "uri": "{}"}}],
        "textures": [{{"source": 0}}], "images": [{{"uri": "{}"}}]}})",
                       material, bytes.size(), bytes.size(), DataUri("application/octet-stream", bytes),
                       DataUri("image/png", EncodePng(texels, {2, 1})));
}

TEST_F(SkinningPicture, AnOpaqueFigureShowsTexelsOfAlphaZeroWhereAMaskOrBlendedOneIsCut) {
    struct Case {
        std::string material;
        bool isCut = false;
    };
    const Case cases[] = {{R"("alphaMode": "OPAQUE")", false},
                          {R"("alphaMode": "MASK", "alphaCutoff": 0.1)", true},
                          {R"("alphaMode": "BLEND")", true}};
    std::vector<std::string> warnings;
    std::vector<std::shared_ptr<MeshRenderObjectBase>> figures;
    for (const Case& figure : cases) {
        const std::string key = fmt::format("Alpha{}", figures.size());
        PublishBaked(key + ".skin.gltf", TwoSquares(figure.material), [&](std::string_view note) {
            if (note.starts_with("warning: ")) {
                warnings.emplace_back(note);
            }
        });
        figures.push_back(std::dynamic_pointer_cast<MeshRenderObjectBase>(
            LoadNow<GPUSkinningMeshRenderAsset>(key)->CreateRenderObject(nullptr, 0, true)));
        // The sizes 1, 2 and 3 put the figures at x = -3.5, 0 and 3.5. The cast comes before the
        // subtraction, as 1 - 2 would wrap round in size_t.
        figures.back()->rootTransform()->SetPosition({3.5F * (static_cast<float>(figures.size()) - 2), 0, 0});
    }
    const Picture picture = Draw();
    const auto colorAt = [&](const std::shared_ptr<MeshRenderObjectBase>& figure, float3 local) {
        const float3 pixel = camera->WorldToScreenPoint(figure->rootTransform()->LocalToWorld(local));
        return picture(ToInt(pixel.x), ToInt(pixel.y));
    };
    // The margins keep the green of the ground from passing as red or blue.
    const auto isRed = [](Color32 color) { return color.r > color.g + 60 && color.r > color.b + 60; };
    const auto isBlue = [](Color32 color) { return color.b > color.r + 60 && color.b > color.g + 30; };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_TRUE(isRed(colorAt(figures[i], {-0.6, 0.5, 0}))) << cases[i].material;
        // Unequal bools: blue has to be seen exactly where the case isn't cut. The red square
        // checked above shows that the figure is drawn at all, or a missing one would pass as cut.
        EXPECT_NE(isBlue(colorAt(figures[i], {0.6, 0.5, 0})), cases[i].isCut) << cases[i].material;
    }
    // MASK brings its own cutoff and gets no warning, while BLEND is replaced by a cut at 0.5 and
    // is the one case reported.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr(R"(Alpha2.skin.gltf: a figure is one draw with one material and no )"
                                                R"(blending, so all of it is cut where the texture's alpha is below )"
                                                R"(0.5: material 0 is BLEND)")));
}

} // namespace
} // namespace orrin::test
