// The gray, light, silhouette and alpha-mask looks of a graphic. Include it in the fragment stage, after "Canvas.glsl",
// and declare the keywords UI_GRAY, UI_LIGHT, UI_SILHOUETTE and ALPHA_MASK and a white texture _AlphaMaskTex.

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

vec4 ApplyLooks(vec4 color) {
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
    return color;
}
