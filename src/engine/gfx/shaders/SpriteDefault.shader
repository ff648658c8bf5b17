#pragma shader CustomSprites/Default
#pragma queue 3000
#pragma property texture _MainTex white
#pragma property color _Color 1 1 1 1
#include "Tinted.glsl"

#pragma pass Unlit
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off
