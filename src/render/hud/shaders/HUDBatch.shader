// Draws the render commands of HUD canvases: see HUDRenderCommand.h for their 32 parameters.
#pragma shader HUD/Batch
#pragma queue 3000
#pragma property texture _HUDFontTexture black
#pragma property texture _HUDFontTextureMapping clear
#pragma property texture _HUDSpriteTexture clear
#pragma property texture _HUDSpriteTextureMapping clear
#pragma property float _FaceDilate 0
#pragma property float _WeightNormal 0
#pragma property float _OutlineWidth 0.5
#pragma property float _ScaleRatio 1
#pragma property float _GradientScale 6
#pragma property float _PixelAlphaScale 1
#include "Common.glsl"

// The texture coordinates, and the place in the component's own space.
VARYING vec4 v_Point;
// Whether it is text, and whether a sprite's fill is radial.
flat VARYING vec2 v_Kind;
flat VARYING vec4 v_Color;
// A text's outline colour and switch; a straight fill's rectangle; a radial fill's centre, start and sweep.
flat VARYING vec4 v_Custom;

#pragma pass Unlit
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma ztest Always
#pragma zwrite Off

#pragma vertex
uniform sampler2D _HUDFontTextureMapping;
uniform sampler2D _HUDSpriteTextureMapping;
in vec3 a_Position;

#ifdef INSTANCED
in uvec4 a_Instance4;
in uvec4 a_Instance5;
in uvec4 a_Instance6;
in uvec4 a_Instance7;
in uvec4 a_Instance8;
in uvec4 a_Instance9;
in uvec4 a_Instance10;
in uvec4 a_Instance11;

uvec4 ParamColumn(int column) {
    uvec4 columns[8] = uvec4[](a_Instance4, a_Instance5, a_Instance6, a_Instance7,
                               a_Instance8, a_Instance9, a_Instance10, a_Instance11);
    return columns[column];
}
#else
uniform mat4 _Param1;
uniform mat4 _Param2;

uvec4 ParamColumn(int column) {
    return floatBitsToUint(column < 4 ? _Param1[column & 3] : _Param2[column & 3]);
}
#endif

// The first value is the high half.
vec2 Param(int index) {
    return unpackHalf2x16(ParamColumn(index >> 2)[index & 3]).yx;
}

void main() {
    v_Kind = Param(27);
    v_Color = vec4(Param(28), Param(29));
    v_Custom = vec4(Param(30), Param(31));

    int first = 3 * int(a_Position.z);
    bvec2 isMax = bvec2((int(a_Position.x) & 1) == 1, a_Position.y > 0.0);
    vec2 texel = Param(first + 2);
    vec4 uvRect = v_Kind.x > 0.5 ? textureLod(_HUDFontTextureMapping, texel, 0.0)
                                 : textureLod(_HUDSpriteTextureMapping, texel, 0.0);
    v_Point = vec4(mix(uvRect.xy, uvRect.zw, isMax), mix(Param(first), Param(first + 1), isMax));
    gl_Position = ObjectToClip(vec3(v_Point.zw, 0.0));
}

#pragma fragment
#include "FieldCoverage.glsl"
#include "HUDFill.glsl"

uniform sampler2D _HUDFontTexture;
uniform vec4 _HUDFontTexture_TexelSize;
uniform sampler2D _HUDSpriteTexture;
uniform float _FaceDilate;
uniform float _WeightNormal;
uniform float _OutlineWidth;
uniform float _ScaleRatio;
uniform float _GradientScale;
uniform float _PixelAlphaScale;

vec4 TextColor() {
    float field = texture(_HUDFontTexture, v_Point.xy).r;
    float range = 2.0 * _GradientScale * _PixelAlphaScale * _HUDFontTexture_TexelSize.x;
    float growth = 0.5 * _ScaleRatio * (_FaceDilate + 0.25 * _WeightNormal);
    float face = FieldCoverage(field, v_Point.xy, range, growth);
    float outlined = FieldCoverage(field, v_Point.xy, range, growth + 0.5 * _ScaleRatio * _OutlineWidth * v_Custom.w);
    return vec4(mix(v_Custom.rgb, v_Color.rgb, min(face / max(outlined, 1e-4), 1.0)), v_Color.a * outlined);
}

vec4 SpriteColor() {
    vec2 fromOrigin = v_Point.zw - v_Custom.xy;
    bool isFilled = v_Kind.y > 0.5 ? IsInSweep(fromOrigin, v_Custom.z, v_Custom.w)
                                   : IsInRect(fromOrigin, vec2(0.0), v_Custom.zw);
    return texture(_HUDSpriteTexture, v_Point.xy) * v_Color * vec4(1.0, 1.0, 1.0, float(isFilled));
}

void main() {
    // A whole primitive takes the same branch, so the derivatives hold.
    o_Color = v_Kind.x > 0.5 ? TextColor() : SpriteColor();
}
