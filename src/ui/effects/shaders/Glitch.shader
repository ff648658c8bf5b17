#pragma shader UI/Glitch
#pragma queue 3000
#pragma keywords _LINEG_GLITCH_ON _ANALOG_NOISE_ON _WAVE_GLITCH_ON _SNOW_GLITCH_ON
#pragma property texture _MainTex white
#include "Canvas.glsl"

VARYING vec2 v_UV;
// The strengths of the wave and of the snow.
VARYING vec2 v_Fade;

#pragma pass Unlit
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

#pragma vertex
void main() {
    v_UV = a_UV0.xy;
    v_Fade = a_UV1.xz;
    PlaceCanvasVertex();
}

#pragma fragment
uniform sampler2D _MainTex;
uniform float _Time;

// In canvas units, so that a sprite of an atlas tears as far as a whole texture does.
const float k_LineHeight = 6.0;
const float k_TearWidth = 16.0;
const float k_WaveWidth = 8.0;
const float k_WaveLength = 50.0;
const float k_GrainSize = 2.0;

const float k_TornShare = 0.25;
const float k_NoiseStrength = 0.35;
const float k_ChangesPerSecond = 12.0;

// In [0, 1), and another value at each change.
float Noise(vec2 cell) {
    float change = mod(floor(_Time * k_ChangesPerSecond), 64.0);
    vec3 mixed = fract(vec3(cell, change) * 0.1031);
    mixed += dot(mixed, mixed.zyx + 31.32);
    return fract((mixed.x + mixed.y) * mixed.z);
}

void main() {
    float line = floor(v_CanvasPosition.y / k_LineHeight);
    float grain = Noise(floor(v_CanvasPosition / k_GrainSize));
    float shift = 0.0;
#ifdef _LINEG_GLITCH_ON
    shift += step(Noise(vec2(line, 1.0)), k_TornShare) * (Noise(vec2(line, 7.0)) - 0.5) * k_TearWidth;
#endif
#ifdef _WAVE_GLITCH_ON
    shift += sin((v_CanvasPosition.y / k_WaveLength + _Time) * 6.2831853) * k_WaveWidth * v_Fade.x;
#endif
    vec2 uvPerUnit = dFdx(v_UV) / max(length(dFdx(v_CanvasPosition)), 1e-4);
    vec4 color = texture(_MainTex, v_UV + uvPerUnit * shift) * v_Color;
#ifdef _ANALOG_NOISE_ON
    color.rgb *= 1.0 - k_NoiseStrength * grain;
#endif
#ifdef _SNOW_GLITCH_ON
    color.rgb = mix(color.rgb, vec3(grain * grain), min(v_Fade.y, 1.0));
#endif
    o_Color = vec4(color.rgb, color.a * ClipCoverage());
}
