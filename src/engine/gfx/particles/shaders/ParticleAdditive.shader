#pragma shader Particles/Additive
#pragma queue 3000
#pragma property texture _MainTex white
#pragma property color _Color 1 1 1 1
#pragma property float _Softness 0
#pragma property float _AdjustAlpha 1
#pragma property vector _UIClip -1e30 -1e30 1e30 1e30
#include "Particle.glsl"

#pragma pass Unlit
#pragma blend SrcAlpha One Zero One
#pragma cull Off
#pragma zwrite Off
