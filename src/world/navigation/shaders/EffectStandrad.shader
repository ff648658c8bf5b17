#pragma shader Effect/Standrad
#pragma queue 3000
#pragma property color _MainColor 1 1 1 1
#include "Common.glsl"

#ifdef VERTEX
in vec3 a_Position;

void main() {
    gl_Position = ObjectToClip(a_Position);
}
#else
uniform vec4 _MainColor;

void main() {
    o_Color = _MainColor;
}
#endif

#pragma pass Unlit
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off
