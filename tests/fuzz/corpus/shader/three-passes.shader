#pragma shader Hidden/CaptureBlit
#pragma cull Off
#pragma ztest Always
#pragma zwrite Off
#include "Blit.glsl"

#ifdef FRAGMENT
uniform vec4 _MainTex_TexelSize;

vec3 Pair(vec2 offset) {
    return texture(_MainTex, v_UV + offset).rgb + texture(_MainTex, v_UV - offset).rgb;
}

// A Gaussian of five texels in three reads, two of which fall between texels.
vec4 Blur(vec2 axis) {
    return vec4(texture(_MainTex, v_UV).rgb * 0.375 + Pair(axis * _MainTex_TexelSize.xy * 1.2) * 0.3125, 1.0);
}
#endif

// Four reads spread over the target's pixel, so that a much smaller copy does not sparkle. At full size they coincide.
#pragma pass Copy
#pragma fragment
void main() {
    vec2 spread = max(fwidth(v_UV) - _MainTex_TexelSize.xy, 0.0) * 0.25;
    o_Color = vec4((Pair(spread) + Pair(vec2(spread.x, -spread.y))) * 0.25, 1.0);
}

#pragma pass BlurAcross
#pragma fragment
void main() {
    o_Color = Blur(vec2(1.0, 0.0));
}

#pragma pass BlurUp
#pragma fragment
void main() {
    o_Color = Blur(vec2(0.0, 1.0));
}
