#pragma once

// A ".shader" file is GLSL ES 3.00 without the version line, cut into passes and stages by pragmas:
//
//     #pragma shader Effect/Glow                 the name that `Shader::Find` takes
//     #pragma queue 3000                         2000 when left out
//     #pragma keywords SOFT TINTED               each is defined in the variants that have it on
//     #pragma property float _Power 2            the properties of its materials, with their defaults
//     #pragma property vector _Speed 1 0 0 0
//     #pragma property color _Color 1 1 1 1      a gamma value
//     #pragma property texture _MainTex white    or black, clear, normal
//     #include "Common.glsl"                     a built-in file, by its name alone; once in each stage
//     uniform vec4 _Color;                       text outside a stage goes to both
//     VARYING vec2 v_UV;                         `out` in the vertex stage, `in` in the fragment stage
//
//     #pragma pass Unlit                         a pass with its tag; "Unlit" when left out
//     #pragma blend SrcAlpha OneMinusSrcAlpha    two `BlendFactor`s, or two more for alpha
//     #pragma cull Off                           a `CullMode`
//     #pragma ztest LessEqual                    a `Comparison`
//     #pragma zwrite Off
//     #pragma offset -1 -1                       the depth offset's factor and units
//     #pragma colormask RGB                      0 for none
//     #pragma stencil NotEqual 1 Replace         a `Comparison`, the reference and a `StencilAction`
//     #pragma vertex
//     in vec3 a_Position;
//     void main() { gl_Position = ObjectToClip(a_Position); }
//     #pragma fragment
//     void main() { o_Color = _Color; }
//
// Text, stages and state before the first pass belong to every pass. VERTEX or FRAGMENT is defined, and INSTANCED in a
// draw with `Instances`. Precision is high unless said otherwise, and `o_Color` is declared.
//
// Attributes are declared by the shader: a_Position, a_Normal, a_Tangent, a_Color and a_UV0 to a_UV3; what the mesh
// lacks is white for the colour and otherwise (0, 0, 0, 1). An instance's vectors are a_Instance0 to a_Instance11. From
// the ninth on they take the places of a_UV3, a_UV2, a_Tangent and a_Normal.
//
// A uniform is float, int, vec2, vec3, vec4, mat4, an array of vec4 or mat4, sampler2D, samplerCube, or a block of at
// most 16 KiB; declare one to a line. It is fed by name from the draw's block, the material or the globals. Declare no
// property for one that is meant to be global. A texture X also gives X_ST (scale, offset) and X_TexelSize
// (1 / width, 1 / height, width, height).
//
// Every ".shader" and ".glsl" file in a folder called "shaders" below src/ is built in.

#include <string>
#include <vector>

#include "engine/gfx/device/RenderState.h"
#include "engine/gfx/shading/ShaderValues.h"

namespace orrin::engine {

/// The standard values of a material's queue.
namespace RenderQueue {
inline constexpr int k_Opaque = 2000;
inline constexpr int k_LastOpaque = 2500;
inline constexpr int k_Transparent = 3000;
} // namespace RenderQueue

/// A parsed ".shader" file: plain data, which any thread may make.
struct ShaderFile {
    static constexpr size_t k_MaxKeywords = 63;

    struct Line {
        std::string text;
        /// "file:line".
        std::string origin;
    };

    struct Pass {
        PropertyId tag;
        RenderState state;
        std::vector<Line> vertex;
        std::vector<Line> fragment;
    };

    enum class DefaultTexture { White, Black, Clear, Normal };

    struct Property {
        PropertyId id;
        ShaderValues::Kind kind = ShaderValues::Kind::Float;
        float4 value{};
        DefaultTexture texture = DefaultTexture::White;
    };

    std::string name;
    int queue = RenderQueue::k_Opaque;
    std::vector<PropertyId> keywords;
    std::vector<Property> properties;
    std::vector<Pass> passes;
};

/// Throws a `FormatError` that names the file and the line. The GLSL itself is checked when a variant is compiled.
ShaderFile DecodeShader(std::string_view text, std::string_view fileName);

/// The files of the "shaders" folders, which the build embeds. They are added during static initialisation.
namespace BuiltInShaders {

struct File {
    std::string_view name;
    std::string_view text;
};

void Add(File file);
std::span<const File> files();

} // namespace BuiltInShaders

} // namespace orrin::engine
