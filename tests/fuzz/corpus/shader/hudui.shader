#pragma shader HUD/Quad
#pragma queue 3000
#pragma property texture _MainTex white
#pragma property vector _SliderRect 0 0 1 1

#pragma pass Unlit
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma ztest Always
#pragma zwrite Off
#include "HUDQuad.glsl"
