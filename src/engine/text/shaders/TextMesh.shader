#pragma shader Text/Mesh
#pragma queue 3000
#pragma property texture _MainTex black
#pragma property color _Color 1 1 1 1
#include "Common.glsl"
#include "Glyph.glsl"

VARYING vec4 v_Color;

#pragma pass Unlit
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

#pragma vertex
uniform vec4 _Color;
in vec3 a_Position;
in vec4 a_Color;
in vec4 a_UV0;

void main() {
    v_Glyph = a_UV0;
    v_Color = a_Color * _Color;
    gl_Position = ObjectToClip(a_Position);
}

#pragma fragment
void main() {
    o_Color = vec4(v_Color.rgb, v_Color.a * GlyphCoverage(0.0));
}
