// Both stages of the particle and line shaders: texture x vertex colour x _Color, faded by _AdjustAlpha and cut to the
// world-space rectangle _UIClip (left, bottom, right, top). _Softness fades the edges, so that no texture is needed: of
// a disc, or with STRIP defined of a line.

#include "Common.glsl"

VARYING vec2 v_Corner;
VARYING vec2 v_World;
VARYING vec4 v_Color;

#ifdef VERTEX
uniform vec4 _Color;
uniform float _AdjustAlpha;
in vec3 a_Position;
in vec2 a_UV0;
in vec4 a_Color;

void main() {
    v_Corner = a_UV0;
    v_World = (ObjectToWorld() * vec4(a_Position, 1.0)).xy;
    v_Color = a_Color * _Color * vec4(1.0, 1.0, 1.0, _AdjustAlpha);
    gl_Position = ObjectToClip(a_Position);
}
#else
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _UIClip;
uniform float _Softness;

float EdgeFade() {
#ifdef STRIP
    float fromMiddle = abs(v_Corner.y * 2.0 - 1.0);
#else
    float fromMiddle = length(v_Corner * 2.0 - 1.0);
#endif
    return _Softness > 0.0 ? 1.0 - smoothstep(1.0 - _Softness, 1.0, fromMiddle) : 1.0;
}

void main() {
    vec2 inside = step(_UIClip.xy, v_World) * step(v_World, _UIClip.zw);
    o_Color = texture(_MainTex, v_Corner * _MainTex_ST.xy + _MainTex_ST.zw) * v_Color;
    o_Color.a *= inside.x * inside.y * EdgeFade();
}
#endif
