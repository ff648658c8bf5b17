/*
 * Checks meshes, textures, materials and atlases against a RecordingDevice, which counts and logs
 * what reaches it, so a test can say how much work a draw or upload caused. Read builds an asset
 * from JSON, with references to other assets answered by the fixture. The counters run on from the
 * start of a test unless it resets them, so setup work counts too. The ShaderFile tests at the end
 * need no fixture and check how DecodeShader refuses faulty or oversized text.
 */
#include "engine/gfx/device/RecordingDevice.h"
#include "engine/gfx/resources/Drawing.h"
#include "engine/gfx/resources/SpriteAtlas.h"
#include "engine/gfx/shading/ShaderVariantList.h"
#include "engine/io/InputLimits.h"
#include "engine/scene/types/Describe.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using namespace testing;

class ResourcesTest : public EngineTest {
protected:
    /// Every key but "missing" is `image`.
    template <class T>
    AssetRef<T> Read(std::string_view json) {
        const auto find = [this](const std::string& key) {
            return key == "missing" ? nullptr : AssetRef<Asset>(image);
        };
        return ReadAsset(JsonDocument(json, "test.json").root(), {true, find}).template As<T>();
    }

    RecordingDevice& device = RecordingDevice::Current();
    // Its size is behind the numbers in the tests: a row is 100 pixels, and 50 rows are counted
    // from the bottom.
    AssetRef<Texture> image = MakeAsset<Texture>(100, 50);
};

TEST_F(ResourcesTest, RepeatedDrawSendsOnlyWhatChanged) {
    const Material& material = *Material::DefaultSprite();
    Drawing::Draw(*Mesh::Quad(), material);
    // The first draw has paid for the program, the mesh and the state. From here on, whatever is
    // counted belongs to the second draw, which differs in its matrix alone.
    device.counts = {};
    device.isLogging = true;
    Drawing::Draw(*Mesh::Quad(), material, {.objectToWorld = TRS({1, 2, 3}, {}, float3(1))});
    EXPECT_EQ(device.counts.stateChanges + device.counts.uploadedBytes + device.counts.programsCompiled, 0);
    EXPECT_EQ(device.counts.uniformChanges, 1);
    // Element 3 is the matrix's last column, which holds the translation.
    EXPECT_EQ(device.log.at(0).uniforms.at("_ObjectToWorld").at(3), float4(1, 2, 3, 1));
}

// The clone shares the program and the quad with the default material, so its image is the one new
// object. Destroying the image frees that object although the material still refers to it.
TEST_F(ResourcesTest, GpuObjectsGoWithTheirOwnersOrWithTheDevice) {
    Drawing::Draw(*Mesh::Quad(), *Material::DefaultSprite());
    const size_t baseline = device.liveObjectCount();
    const AssetRef<Material> material = Material::DefaultSprite()->Clone();
    material->SetMainTexture(image);
    Drawing::Draw(*Mesh::Quad(), *material);
    EXPECT_EQ(device.liveObjectCount(), baseline + 1);
    image->Destroy();
    EXPECT_EQ(device.liveObjectCount(), baseline);

    // From here on the fixture's device member no longer means the current device, so the test
    // asks for it again. The next draw has to create its objects anew, with the white texture in
    // place of the destroyed image.
    Gpu::SetDevice(nullptr);
    RecordingDevice& next = RecordingDevice::Current();
    next.isLogging = true;
    Drawing::Draw(*Mesh::Quad(), *material);
    EXPECT_EQ(next.liveObjectCount(), baseline);
    EXPECT_EQ(next.log.at(0).textures.at("_MainTex"), Texture::White()->gpuTexture());
}

// The test holds a reference to the first texture throughout, so no new one can turn up at its
// address and be taken for it.
TEST_F(ResourcesTest, TemporariesAreReusedOnceReleasedAndDroppedWhenIdle) {
    const RenderTextureDescriptor descriptor{8, 8};
    const AssetRef<RenderTexture> first = RenderTexture::GetTemporary("_Blur", descriptor);
    EXPECT_EQ(ShaderGlobals().GetTexture("_Blur"), first);
    RunFrames(100);
    EXPECT_NE(RenderTexture::GetTemporary(descriptor), first);
    RenderTexture::ReleaseTemporary("_Blur");
    // A second release of the same texture must not put it into the pool twice, or the two calls
    // that follow would both return it.
    RenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(RenderTexture::GetTemporary(descriptor), first);
    EXPECT_NE(RenderTexture::GetTemporary(descriptor), first);

    RenderTexture::ReleaseTemporary(first);
    RunFrames(100);
    EXPECT_NE(RenderTexture::GetTemporary(descriptor), first);
}

TEST_F(ResourcesTest, ApplyUploadsOnlyTheChangedRows) {
    image->Apply();
    image->SetPixel(3, 7, k_White);
    image->SetPixel(9, 8, k_White);
    image->Apply();
    image->Apply();
    // Rows 7 and 8 are sent whole, at 100 pixels of 4 bytes: 800 bytes. The counter is not reset,
    // so neither the first Apply nor the last may add to it.
    EXPECT_EQ(device.counts.uploadedBytes, 2 * 100 * 4);
    EXPECT_THROW(image->SetPixel(100, 0, k_White), IndexOutOfRangeError);
}

TEST_F(ResourcesTest, BlockValuesKeepApartAsTheyGrowAndAreCopied) {
    PropertyBlock block;
    block.SetFloat("_A", 1);
    block.SetColor("_B", {0.5f, 0, 0});
    // Replaces one float by 3 * 4 = 12 vectors, which must not run into the value of _B.
    block.SetMatrixArray("_A", std::vector(3, k_IdentityMatrix));
    // The source belongs to the block that is being changed, so making room for _C must not spoil
    // it before it is copied.
    block.SetVectorArray("_C", block.GetVectorArray("_A"));
    const PropertyBlock copy = block;
    block.Clear();
    EXPECT_FALSE(block.Has("_B"));
    EXPECT_EQ(copy.GetColor("_B"), (Color{0.5f, 0, 0}));
    EXPECT_EQ(copy.GetVectorArray("_C").size(), 12u);
    EXPECT_EQ(copy.GetMatrix("_C"), k_IdentityMatrix);
}

// Setting fewer positions can leave indices that point at nothing. Such a submesh is emptied as a
// whole, while one whose vertices all remain is kept.
TEST_F(ResourcesTest, MeshNeverHoldsAnIndexWithoutAVertex) {
    const AssetRef<Mesh> mesh = Read<Mesh>(R"({"$type": "Mesh",
        "positions": [[0, 0, 0], [0, 2, 0], [2, 0, 0], [4, 4, 0]], "subMeshes": [[0, 1, 2], [1, 2, 3]]})");
    EXPECT_EQ(mesh->bounds().max(), float3(4, 4, 0));
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->normals()[0], -k_Forward);
    EXPECT_THROW(mesh->SetTriangles(std::vector<uint32_t>{0, 1, 4}), ArgumentOutOfRangeError);
    EXPECT_THROW(mesh->SetUVs(0, std::vector<float2>(3)), ArgumentOutOfRangeError);

    // Vertex 3 goes, and submesh 1 with its indices 1, 2, 3 goes with it. The positions come from
    // the mesh itself, so they must outlast the change.
    mesh->SetPositions(mesh->positions().first(3));
    EXPECT_EQ(mesh->indexCount(0), 3u);
    EXPECT_EQ(mesh->indexCount(1), 0u);
    // After this the mesh can still be drawn and knows its bounds, but it can no longer be
    // computed on, as the refused normals show.
    mesh->Upload(false);
    EXPECT_EQ(mesh->bounds().max(), float3(2, 2, 0));
    EXPECT_THROW(mesh->RecalculateNormals(), InvalidOperationError);
    Drawing::Draw(*mesh, *Material::DefaultSprite());
    mesh->Clear();
    Drawing::Draw(*mesh, *Material::DefaultSprite());
    // Both draws are counted: one triangle from the first and none from the cleared mesh.
    EXPECT_EQ(device.counts.triangles, 1);
    EXPECT_FALSE(mesh->HasAttribute(VertexAttribute::Normal));
}

TEST_F(ResourcesTest, MeshFileThatItsMeshRefusesNamesTheFileAndTheField) {
    // Left open on purpose: each case adds the last member and the closing brace.
    const std::string triangle = R"({"$type": "Mesh", "positions": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], )";
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"("uv": [[0, 0], [0, 1]]})", "test.json: uv: ", "has 3 vertices, not 2."},
        {R"("subMeshes": [[0, 1, 3]]})", "test.json: subMeshes: ", "not triangles of the 3 vertices"},
    };
    for (const auto& [members, place, error] : cases) {
        EXPECT_THAT([&] { Read<Mesh>(triangle + members); },
                    ThrowsMessage<FormatError>(AllOf(HasSubstr(place), HasSubstr(error))));
    }
}

// Authored colors are gamma values and are stored as linear. _Power is dropped because the shader
// does not declare it.
TEST_F(ResourcesTest, AuthoredMaterialHasItsValuesOverTheShadersDefaults) {
    const AssetRef<Material> material = Read<Material>(R"({"$type": "Material", "shader": "CustomSprites/Default",
        "keywords": ["SOFT"], "properties": {"_Color": [0.5, 0, 0, 1], "_Power": 2, "_MainTex": "a.png"}})");
    EXPECT_EQ(material->GetVectorArray("_Color")[0].x, GammaToLinear(0.5f));
    EXPECT_EQ(material->mainTexture(), image);
    EXPECT_EQ(material->renderQueue(), RenderQueue::k_Transparent);
    EXPECT_FALSE(material->HasProperty("_Power"));

    const AssetRef<Material> clone = material->Clone();
    clone->SetTextureOffset("_MainTex", {3, 4});
    // Holds the scale in x and y and the offset in z and w.
    EXPECT_EQ(clone->GetVector("_MainTex_ST"), float4(1, 1, 3, 4));
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), float2(0));
    EXPECT_TRUE(clone->IsKeywordEnabled("SOFT"));
    EXPECT_THROW(Read<Material>(R"({"$type": "Material", "shader": "missing"})"), FormatError);
}

// Rectangles are in pixels from the bottom left. Gold spans 50 / 100 = 0.5 to 0.75 across and 0 to
// 25 / 50 = 0.5 upwards, and its corners are listed from the top left. The right border moves the
// inner edge to 0.75 - 12.5 / 100 = 0.625. A sprite without a rectangle takes the whole image.
TEST_F(ResourcesTest, AtlasSpritesKnowTheirCoordinates) {
    const AssetRef<SpriteAtlas> atlas = Read<SpriteAtlas>(R"({"$type": "SpriteAtlas", "texture": "a.png",
        "sprites": [{"name": "All"}, {"name": "Gold", "rect": [50, 0, 25, 25], "border": [0, 0, 12.5, 0]}]})");
    const AssetRef<Sprite> gold = atlas->GetSprite("Gold");
    EXPECT_THAT(gold->uv(), ElementsAre(float2(0.5f, 0.5f), float2(0.75f, 0.5f), float2(0.5f, 0), float2(0.75f, 0)));
    EXPECT_EQ(gold->innerUV().z, 0.625f);
    EXPECT_EQ(atlas->GetSprite("All")->pivot(), float2(50, 25));
    EXPECT_TRUE(atlas->CanBindTo(*gold->Clone()));
    EXPECT_FALSE(atlas->CanBindTo(*MakeAsset<Sprite>(Texture::White())));
    EXPECT_FALSE(atlas->GetSprite("Silver"));
}

TEST_F(ResourcesTest, AuthoredTextureTakesItsImageInAnotherFormat) {
    image->SetPixel(1, 2, {0.2f, 1, 1});
    const AssetRef<Texture> mask = Read<Texture>(R"({"$type": "Texture", "images": ["a.png"], "format": "R8"})");
    // The byte of row 2, column 1 is the red of that pixel: 0.2 * 255 = 51, with no conversion to
    // linear.
    EXPECT_EQ(mask->pixelData()[2 * 100 + 1], 51);
}

TEST_F(ResourcesTest, WarmUpLeavesNothingToCompile) {
    Read<ShaderVariantList>(R"({"$type": "ShaderVariantList", "variants": [{"shader": "CustomSprites/Default"}]})")
        ->WarmUp();
    EXPECT_EQ(device.counts.programsCompiled, 1);
    Drawing::Draw(*Mesh::Quad(), *Material::DefaultSprite());
    EXPECT_EQ(device.counts.programsCompiled, 1);
}

// Each faulty line comes third, after the shader's name and the pass, so the message must say 3.
TEST(ShaderFile, FaultsNameTheFileAndTheLine) {
    for (const std::string line : {"#pragma blend One", "#pragma cull Sideways", "#pragma zwrite Off now", "#pragma x",
                                   "#include \"Absent.glsl\"", "#pragma property matrix _M", "#pragma colormask X"}) {
        EXPECT_THAT([&] { DecodeShader("#pragma shader A\n#pragma pass\n" + line, "a.shader"); },
                    ThrowsMessage<FormatError>(StartsWith("a.shader:3: ")));
    }
}

std::string Repeat(std::string_view text, uint64_t count) {
    std::string repeated;
    for (uint64_t i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

TEST(ShaderFile, PassesAndTheTextThatTheyHoldAreBounded) {
    // What comes before the first pass is copied into each stage of each pass: 16 KB once made a gigabyte of lines.
    constexpr uint64_t k_SharedLinesThatFit = k_MaxShaderLines / (2 * k_MaxShaderPasses);
    const std::string allPasses = Repeat("#pragma pass\n", k_MaxShaderPasses);
    // Two stages in each pass copy this line. Its share of the limit is used up by the x's alone,
    // so the slashes and the line end push the sum over.
    const std::string longLine = "//" + std::string(k_MaxShaderTextBytes / (2 * k_MaxShaderPasses), 'x') + "\n";
    const struct {
        std::string text;
        std::string refusal;
    } cases[] = {
        {Repeat("\n", k_SharedLinesThatFit) + allPasses, ""},
        {allPasses + "#pragma pass\n", fmt::format("a.shader:18: more than the {} passes", k_MaxShaderPasses)},
        {Repeat("\n", k_SharedLinesThatFit + 1) + allPasses, fmt::format("more than the {} lines", k_MaxShaderLines)},
        {Repeat("\n", k_SharedLinesThatFit - 1) + "#include \"Common.glsl\"\n" + allPasses,
         fmt::format("more than the {} lines", k_MaxShaderLines)},
        {longLine + allPasses, fmt::format("more than the {} bytes", k_MaxShaderTextBytes)},
        // A file is measured before it is split into lines, and so refused before it is read: 16 MB of blank lines
        // once took 1.7 GB split. A line that ends in "\r\n" counts once, and each stage of a pass takes it.
        {"#pragma pass\r\n" + Repeat("\r\n", k_MaxShaderLines / 2 - 1), ""},
        {Repeat("\r\n", k_MaxShaderLines), fmt::format("more than the {} lines", k_MaxShaderLines)},
        {std::string(k_MaxShaderTextBytes, '/'), fmt::format("more than the {} bytes", k_MaxShaderTextBytes)},
    };
    for (const auto& testCase : cases) {
        const std::string file = "#pragma shader A\n" + testCase.text;
        const auto decode = [&file] { DecodeShader(file, "a.shader"); };
        if (testCase.refusal.empty()) {
            EXPECT_NO_THROW(decode());
        } else {
            EXPECT_THAT(decode, ThrowsMessage<FormatError>(AllOf(StartsWith("a.shader"), HasSubstr(testCase.refusal))));
        }
    }
}

} // namespace
} // namespace orrin::test
