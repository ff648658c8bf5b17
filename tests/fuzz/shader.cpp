// A shader from a bundle, decoded with the built-in files that it includes and made into an asset as a load does, and
// the variants of its first passes made as draws make them: with no keyword, and instanced with every keyword.
#include "engine/gfx/shading/Shader.h"

#include "engine/gfx/shading/ShaderVariant.h"
#include "engine/host/FrameLoop.h"
#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

constexpr std::string_view k_Path = "Shader/Glow.shader";
/// Each variant is compiled, which takes long; the first passes have covered what the others hold.
constexpr int k_MaxPassesCompiled = 4;

void MakeVariants(const Shader& shader, std::span<const PropertyId> keywords) {
    const Shader::KeywordMask everyKeyword = shader.MaskOf(keywords) | Shader::k_Instanced;
    for (int pass = 0; pass < std::min(shader.passCount(), k_MaxPassesCompiled); ++pass) {
        shader.GetVariant(pass, 0);
        shader.GetVariant(pass, everyKeyword);
    }
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    ShaderFile file;
    if (!Parses<FormatError>([&] { file = DecodeShader(AsText(input), k_Path); })) {
        return;
    }
    Check(!file.passes.empty(), "a shader has a pass");
    const std::vector<PropertyId> keywords = file.keywords;
    const AssetRef<Shader> shader = MakeAsset<Shader>(std::move(file));
    MakeVariants(*shader, keywords);
    shader->Destroy();
    FrameLoop::RunFrame();
}

} // namespace orrin::fuzz
