// Both stages of a shader that draws texture x vertex colour x _Color.

#include "Common.glsl"

VARYING vec2 v_UV;
VARYING vec4 v_Color;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
in vec3 a_Position;
in vec2 a_UV0;
in vec4 a_Color;

void main() {
    v_UV = a_UV0 * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color * _Color;
    gl_Position = ObjectToClip(a_Position);
}
#else
uniform sampler2D _MainTex;

void main() {
    o_Color = texture(_MainTex, v_UV) * v_Color;
}
#endif
