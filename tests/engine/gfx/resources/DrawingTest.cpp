/*
 * Draws with real shaders and compares pixels read back from the 64 by 64 screen. The fixture sets
 * identity matrices and clears color and depth before each test, so a position in a test maps
 * straight to a pixel: x = -1 is the left edge and x = 0 is pixel 32. Most tests draw several
 * times in a row, because they check that state left by one draw does not leak into the next.
 */
#include "engine/gfx/resources/Drawing.h"

#include "engine/gfx/resources/GraphicsBuffer.h"
#include "support/GlTest.h"

namespace orrin::test {
namespace {

using namespace testing;

constexpr Color k_Red{1, 0, 0};
constexpr Color k_Green{0, 1, 0};
constexpr Color k_Blue{0, 0, 1};

/// World space is clip space here: the screen runs from -1 to 1.
class DrawingTest : public GlTest {
protected:
    DrawingTest() {
        Drawing::SetViewProjection(k_IdentityMatrix, k_IdentityMatrix);
        Drawing::Clear(k_Black, true);
    }

    static AssetRef<Material> Plain(Color color, const char* shader = "Unlit/Opaque") {
        AssetRef<Material> material = MakeAsset<Material>(Shader::Find(shader));
        material->SetColor("_Color", color);
        return material;
    }

    static AssetRef<Material> Custom(const std::string& text) {
        return MakeAsset<Material>(MakeAsset<Shader>(DecodeShader("#pragma shader Custom\n" + text, "custom.shader")));
    }

    // The quad is one unit wide, so the default scale of 2 fills the screen from -1 to 1.
    static void DrawQuad(const AssetRef<Material>& material, float3 position = {}, float3 scale = {2, 2, 1}) {
        Drawing::Draw(*Mesh::Quad(), *material, {.objectToWorld = TRS(position, {}, scale)});
    }

    static Color32 Middle() { return ReadScreen()(32, 32); }
};

// Smaller z is nearer. Red covers the left half and is drawn before the farther green; blue covers
// the top right quarter and is drawn after it. Both must win.
TEST_F(DrawingTest, NearerThingsHideFartherOnesInEitherOrder) {
    DrawQuad(Plain(k_Red), {-1, 0, -0.5f});
    DrawQuad(Plain(k_Green), {0, 0, 0});
    DrawQuad(Plain(k_Blue), {1, 1, -0.5f});
    const Picture picture = ReadScreen();
    EXPECT_THAT(picture(16, 16), IsColor(k_Red));
    EXPECT_THAT(picture(48, 16), IsColor(k_Green));
    EXPECT_THAT(picture(48, 48), IsColor(k_Blue));

    // The depth is cleared although the last pass did not write it.
    DrawQuad(Plain(k_Clear, "CustomSprites/Default"));
    // GL clears depth only while depth writes are on, so the clear must turn them on again after
    // the sprite shader.
    Drawing::Clear(std::nullopt, true);
    // Farther than all that was drawn before, so it shows only if the old depth is gone.
    DrawQuad(Plain(k_White), {0, 0, 0.9f});
    EXPECT_THAT(Middle(), IsColor(k_White));
}

// Turned by 180 degrees, the quad shows its back and is culled. A negative scale also reverses the
// winding on the screen, yet it must not hide the quad, so culling has to take the mirroring into
// account. Blue lies at the same depth as green, which works because equal depth passes.
TEST_F(DrawingTest, ClockwiseIsTheFrontAlsoWhenMirrored) {
    Drawing::Draw(*Mesh::Quad(), *Plain(k_Red), {.objectToWorld = TRS({}, FromEuler({0, 180, 0}), float3(1))});
    EXPECT_THAT(Middle(), IsColor(k_Black));
    DrawQuad(Plain(k_Green));
    EXPECT_THAT(Middle(), IsColor(k_Green));
    DrawQuad(Plain(k_Blue), {}, {-1, 1, 1});
    EXPECT_THAT(Middle(), IsColor(k_Blue));
}

// Half of white over black is 0.5 in linear space, which is 188 as a gamma byte; blending the
// gamma values would give 128.
TEST_F(DrawingTest, ColorsAreGammaValuesAndBlendInLinearSpace) {
    DrawQuad(Plain({1, 1, 1, 0.5f}, "CustomSprites/Default"));
    EXPECT_THAT(Middle(), IsColor(Color32{188, 188, 188}));

    const AssetRef<Material> material = Plain({0.5f, 0.25f, 0});
    DrawQuad(material);
    EXPECT_THAT(Middle(), IsColor(Color32{128, 64, 0}));
    // SetVector passes its numbers on unconverted, so 0.5 counts as linear and reads back as 188,
    // where SetColor gave 128.
    material->SetVector("_Color", {0.5f, 0, 0, 1});
    DrawQuad(material);
    EXPECT_THAT(Middle(), IsColor(Color32{188, 0, 0}));
    Drawing::Clear(Color{0, 0.5f, 0}, false);
    EXPECT_THAT(Middle(), IsColor(Color32{0, 128, 0}));
}

// One uniform is set at three levels, and the most specific one that holds it wins. Each level is
// added while the others stay set, so every draw has to choose.
TEST_F(DrawingTest, BlockComesBeforeMaterialAndMaterialBeforeGlobals) {
    const AssetRef<Material> material = Custom(R"(#pragma keywords INVERT
        #include "Blit.glsl"
        #pragma pass
        #pragma fragment
        uniform vec4 _Tint;
        void main() {
        #ifdef INVERT
            o_Color = 1.0 - _Tint;
        #else
            o_Color = _Tint;
        #endif
        })");
    const auto draw = [&](const PropertyBlock* block = nullptr) {
        Drawing::Draw(*Mesh::Quad(), *material, {.block = block});
        return Middle();
    };
    ShaderGlobals().SetColor("_Tint", k_Red);
    EXPECT_THAT(draw(), IsColor(k_Red));
    material->SetColor("_Tint", k_Green);
    EXPECT_THAT(draw(), IsColor(k_Green));
    PropertyBlock block;
    block.SetColor("_Tint", k_Blue);
    EXPECT_THAT(draw(&block), IsColor(k_Blue));
    // Only the block differs from the last draw's, and it has no tint.
    PropertyBlock untinted;
    untinted.SetFloat("_Other", 1);
    // The uniform still holds the block's blue from the last draw, so the material's green has to
    // be sent again.
    EXPECT_THAT(draw(&untinted), IsColor(k_Green));
    EXPECT_THAT(draw(&block), IsColor(k_Blue));
    EXPECT_THAT(draw(), IsColor(k_Green));
    // A keyword set globally also picks the variant of a material that did not enable it: 1 - (0,
    // 1, 0) = (1, 0, 1).
    ShaderGlobals().EnableKeyword("INVERT");
    EXPECT_THAT(draw(), IsColor(Color{1, 0, 1}));
}

// Pixels are given row by row from the bottom: red and green below, blue and gray above. Each kind
// of target goes through two blits, so a flip or a wrong color conversion in either would show.
// The largest target is shrunk to a quarter of its side on the way to the screen.
TEST_F(DrawingTest, TexturesCountFromTheBottomAndSurviveABlit) {
    const AssetRef<Texture> texture = MakeAsset<Texture>(2, 2);
    texture->SetPixels(std::vector{k_Red, k_Green, k_Blue, Color{0.5f, 0.5f, 0.5f}});
    texture->SetFilter(TextureFilter::Point);
    texture->Apply(false);
    for (const RenderTextureDescriptor& descriptor : {RenderTextureDescriptor{16, 16},
                                                      {16, 16, TextureFormat::RGBAHalf},
                                                      {16, 16, TextureFormat::RGBA8Srgb, 24, 4},
                                                      {.width = 256, .height = 256, .hasMips = true}}) {
        const AssetRef<RenderTexture> temporary = RenderTexture::GetTemporary(descriptor);
        Drawing::Blit(texture, *temporary);
        Drawing::Blit(temporary, *RenderTexture::OfScreen());
        RenderTexture::ReleaseTemporary(temporary);
        const Picture picture = ReadScreen();
        EXPECT_THAT(picture(8, 8), IsColor(k_Red));
        EXPECT_THAT(picture(56, 8), IsColor(k_Green));
        EXPECT_THAT(picture(56, 56), IsColor(Color32{128, 128, 128}));
    }
}

// The same page pixel is overwritten between the two copies. If copying were put off until the
// font is used, both places would hold 150 instead of 50 and 150.
TEST_F(DrawingTest, RegionCopiesTakeWhatWasThereWhenTheyWereCalled) {
    const AssetRef<Texture> page = MakeAsset<Texture>(3, 3, TextureFormat::R8);
    const AssetRef<Texture> font = MakeAsset<Texture>(5, 2, TextureFormat::R8);
    for (const uint8_t x : {1, 3}) {
        page->SetPixelData({1, 2, 1, 1}, std::array{static_cast<uint8_t>(x * 50)});
        page->Apply();
        font->CopyFrom(*page, {1, 2, 1, 1}, {x, 1});
    }
    EXPECT_EQ(Picture(*font)(1, 1).r, 50);
    EXPECT_EQ(Picture(*font)(3, 1).r, 150);
    // Three rows do not fit into the two of the font.
    EXPECT_THROW(font->CopyFrom(*page, {0, 0, 3, 3}, {0, 0}), ArgumentOutOfRangeError);
}

// The range {0, 3} is the upper left triangle of submesh 1 and {3, 3} the lower right one. The
// colors change between the draws, so the first triangle stays red only if it was drawn with the
// data of that moment. The white quad proves that the mesh's colors do not stick to the next one.
TEST_F(DrawingTest, PartsOfAMeshAreDrawnAsTheyStandAtTheCall) {
    const AssetRef<Mesh> mesh = MakeAsset<Mesh>();
    mesh->SetPositions(std::vector<float3>{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(std::vector<uint32_t>{0, 0, 0});
    mesh->SetTriangles(std::vector<uint32_t>{0, 1, 2, 2, 3, 0}, 1);
    const AssetRef<Material> white = Plain(k_White);
    mesh->SetColors(std::vector(4, k_Red));
    Drawing::Draw(*mesh, *white, {.subMesh = 1, .indices = {{0, 3}}});
    mesh->SetColors(std::vector(4, Color32{0, 255, 0}));
    Drawing::Draw(*mesh, *white, {.subMesh = 1, .indices = {{3, 3}}});
    DrawQuad(white, {}, float3(0.25f));

    EXPECT_THAT(ReadScreen()(8, 56), IsColor(k_Red));
    EXPECT_THAT(ReadScreen()(56, 8), IsColor(k_Green));
    EXPECT_THAT(Middle(), IsColor(k_White));
    // Ranges count within a submesh: the first one has 3 indices, so starting at 3 is out of range
    // although the mesh holds more.
    EXPECT_THROW(Drawing::Draw(*mesh, *white, {.indices = {{3, 3}}}), ArgumentOutOfRangeError);
}

// Each quad is 0.5 wide, so they span -0.75 to -0.25 and 0.25 to 0.75 and leave the middle black.
TEST_F(DrawingTest, InstancesTakeMatrices) {
    const std::array matrices{TRS({-0.5f, 0, 0}, {}, float3(0.5f)), TRS({0.5f, 0, 0}, {}, float3(0.5f))};
    Drawing::Draw(*Mesh::Quad(), *Plain(k_Red), {.instances = Instances::OfMatrices(matrices)});
    EXPECT_THAT(ReadScreen()(16, 32), IsColor(k_Red));
    EXPECT_THAT(ReadScreen()(48, 32), IsColor(k_Red));
    EXPECT_THAT(Middle(), IsColor(k_Black));
}

// Each color channel tests another way into the vertex stage: red comes from integer bits of an
// instance vector, green from a uniform buffer bound at an offset, and blue from a texture.
// Instance 0 must be red alone and instance 1 green and blue.
TEST_F(DrawingTest, VertexStageReadsInstanceBitsAWindowAndATexture) {
    const AssetRef<Material> material = Custom(R"(#pragma pass
        VARYING vec3 v_Color;
        #pragma vertex
        layout(std140) uniform Window { uvec4 words[1024]; };
        uniform sampler2D _Poses;
        in vec3 a_Position;
        in vec4 a_Instance0;
        in uvec4 a_Instance11;
        void main() {
            v_Color = vec3(unpackHalf2x16(a_Instance11.x).x, uintBitsToFloat(words[gl_InstanceID].y),
                           texelFetch(_Poses, ivec2(gl_InstanceID, 0), 0).r - 2.0);
            gl_Position = vec4(a_Position + a_Instance0.xyz, 1.0);
        }
        #pragma fragment
        void main() { o_Color = vec4(v_Color, 1.0); })");
    std::array<std::array<float4, k_MaxInstanceVectors>, 2> vectors{};
    vectors[0][0].x = -0.5f;
    vectors[1][0].x = 0.5f;
    // These bits are 1.0 as a half float. They must arrive untouched, because converting the float
    // to an integer would lose them.
    vectors[0][11].x = std::bit_cast<float>(0x00003C00);
    const AssetRef<GraphicsBuffer> buffer = MakeAsset<GraphicsBuffer>(512);
    const std::array words{float4(0), float4(1)};
    // The data starts at 256, where the material binds the window, so words[1] is float4(1). GL
    // may demand offsets that are multiples of 256.
    buffer->SetData(256, std::as_bytes(std::span(words)));
    material->SetBuffer("Window", buffer, 256);
    const AssetRef<Texture> poses = MakeAsset<Texture>(2, 1, TextureFormat::RGBAHalf);
    // The shader subtracts 2, so blue appears only if the texture can hold more than 1, and 3 - 2
    // gives full blue.
    poses->SetPixel(1, 0, {3});
    material->SetTexture("_Poses", poses);

    // The mask has the bit of vector 11, the one that the shader declares as uvec4.
    Drawing::Draw(*Mesh::Quad(), *material,
                  {.instances = Instances{2, k_MaxInstanceVectors, std::as_bytes(std::span(vectors)), 1 << 11}});
    EXPECT_THAT(ReadScreen()(16, 32), IsColor(k_Red));
    EXPECT_THAT(ReadScreen()(48, 32), IsColor(Color{0, 1, 1}));
}

// The first quad writes 1 to the stencil and the second then fails the test. One darkening gives
// 0.5 linear, or 188; two would give 0.25, or 137. Blue stays 255 because the color mask leaves it
// out.
TEST_F(DrawingTest, StencilLetsOverlappingShadowsDarkenOnce) {
    const AssetRef<Material> shadow = Custom(R"(#pragma property color _Color 0 0 0 0.5
        #include "Tinted.glsl"
        #pragma pass
        #pragma blend SrcAlpha OneMinusSrcAlpha
        #pragma stencil NotEqual 1 Replace
        #pragma colormask RG)");
    Drawing::Clear(k_White, true);
    DrawQuad(shadow);
    DrawQuad(shadow);
    EXPECT_THAT(Middle(), IsColor(Color32{188, 188, 255}));
}

TEST_F(DrawingTest, CompileErrorNamesShaderVariantAndLineOnce) {
    const AssetRef<Material> material = Custom(
        "#pragma keywords BROKEN\n#include \"Tinted.glsl\"\n#pragma pass\n"
        "#ifdef BROKEN\nfloat x = nothing;\n#endif");
    material->EnableKeyword("BROKEN");
    DrawQuad(material);
    DrawQuad(material);
    // Two draws must yield exactly one message. The faulty line is the fifth of the text and the
    // sixth with the line that Custom adds.
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("Custom pass 0 [BROKEN]"), HasSubstr("custom.shader:6"))));
    EXPECT_THAT(Middle(), IsColor(k_Black));
}

} // namespace
} // namespace orrin::test
