#pragma shader CustomUI/Default
#pragma queue 3000
#pragma keywords UI_GRAY UI_LIGHT UI_SILHOUETTE ALPHA_MASK
#pragma property texture _MainTex white
#pragma property color _Color 1 1 1 1
#pragma property float _GrayV 1
#pragma property float _LightV 1
#pragma property texture _AlphaMaskTex white
#pragma property vector _AlphaMaskV 0 0 1 1
#pragma property vector _AlphaMaskRangeValue 0 0 1 0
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
uniform sampler2D _MainTex;
uniform vec4 _Color;
// How strongly each look applies. A negative _LightV brightens.
uniform float _GrayV;
uniform float _LightV;

const vec3 k_Luminance = vec3(0.2126, 0.7152, 0.0722);
const float k_DimmedLight = 0.25;

#ifdef ALPHA_MASK
uniform sampler2D _AlphaMaskTex;
// The centre and the half size.
uniform vec4 _AlphaMaskV;
// The corner radius, the width of the soft edge, and the alpha inside and outside.
uniform vec4 _AlphaMaskRangeValue;

float AlphaMask() {
    vec2 offset = v_CanvasPosition - _AlphaMaskV.xy;
    vec2 halfSize = max(_AlphaMaskV.zw, 1e-4);
    float radius = min(_AlphaMaskRangeValue.x, min(halfSize.x, halfSize.y));
    vec2 beyond = abs(offset) - halfSize + radius;
    float depth = radius - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float inside = clamp(depth / max(_AlphaMaskRangeValue.y, 1e-4), 0.0, 1.0);
    inside *= texture(_AlphaMaskTex, offset / halfSize * 0.5 + 0.5).a;
    return mix(_AlphaMaskRangeValue.w, _AlphaMaskRangeValue.z, inside);
}
#endif

void main() {
    vec4 color = texture(_MainTex, v_UV) * v_Color * _Color;
#ifdef UI_GRAY
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, k_Luminance)), _GrayV);
#endif
#ifdef UI_LIGHT
    color.rgb *= pow(k_DimmedLight, _LightV);
#endif
#ifdef UI_SILHOUETTE
    color.rgb = vec3(0.0);
#endif
#ifdef ALPHA_MASK
    color.a *= AlphaMask();
#endif
    o_Color = vec4(color.rgb, color.a * ClipCoverage());
}
