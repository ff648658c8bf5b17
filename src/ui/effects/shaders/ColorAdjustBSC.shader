#pragma shader UI/ColorAdjustBSC
#pragma queue 3000
#pragma keywords OUTLINE_ON OUTLINE_OFF UI_GRAY UI_LIGHT UI_SILHOUETTE ALPHA_MASK
#pragma property texture _MainTex white
#pragma property float _Brightness 1
#pragma property float _Saturation 1
#pragma property float _Contrast 1
#pragma property color _OutlineColor 1 0.85 0.3 1
#pragma property float _OutlineWidth 2
#pragma property texture _AlphaMaskTex white
#include "Canvas.glsl"

VARYING vec2 v_UV;

#pragma pass Unlit
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

#pragma vertex
void main() {
    v_UV = a_UV0.xy;
    PlaceCanvasVertex();
}

#pragma fragment
#include "Looks.glsl"

uniform sampler2D _MainTex;
uniform float _Brightness;
uniform float _Saturation;
uniform float _Contrast;

// On gamma values, as in a paint program, so that contrast turns about what looks like middle gray.
vec3 Adjust(vec3 linear) {
    vec3 color = LinearToGamma(linear) * _Brightness;
    color = mix(vec3(dot(color, k_Luminance)), color, _Saturation);
    color = mix(vec3(0.5), color, _Contrast);
    return GammaToLinear(clamp(color, 0.0, 1.0));
}

#ifdef OUTLINE_ON
uniform vec4 _MainTex_TexelSize;
uniform vec4 _OutlineColor;
// In texels.
uniform float _OutlineWidth;

// The outline runs inside the sprite's shape: outside, it would also trace the sprite's neighbours in the atlas.
float OutlineCoverage(float alpha) {
    vec2 reach = _MainTex_TexelSize.xy * _OutlineWidth;
    float thinnest = alpha;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            thinnest = min(thinnest, texture(_MainTex, v_UV + vec2(x, y) * reach).a);
        }
    }
    return 1.0 - thinnest / max(alpha, 1e-4);
}
#endif

void main() {
    vec4 texel = texture(_MainTex, v_UV);
    vec3 color = Adjust(texel.rgb * v_Color.rgb);
#ifdef OUTLINE_ON
    color = mix(color, _OutlineColor.rgb, OutlineCoverage(texel.a) * _OutlineColor.a);
#endif
    o_Color = ApplyLooks(vec4(color, texel.a * v_Color.a * ClipCoverage()));
}
