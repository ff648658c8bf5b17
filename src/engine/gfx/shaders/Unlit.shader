#pragma shader Unlit/Opaque
#pragma property texture _MainTex white
#pragma property color _Color 1 1 1 1
#include "Tinted.glsl"

#pragma pass Unlit
