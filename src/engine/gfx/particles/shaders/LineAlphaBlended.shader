#pragma shader Lines/AlphaBlended
#pragma queue 3000
#pragma property texture _MainTex white
#pragma property color _Color 1 1 1 1
#pragma property float _Softness 0
#pragma property float _AdjustAlpha 1
#pragma property vector _UIClip -1e30 -1e30 1e30 1e30
#define STRIP
#include "Particle.glsl"

#pragma pass Unlit
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off
