#pragma shader CustomUI/Default
#pragma queue 3000
#pragma keywords UI_GRAY UI_LIGHT UI_SILHOUETTE ALPHA_MASK
#pragma property texture _MainTex white
#pragma property color _Color 1 1 1 1
#pragma property float _GrayV 1
#pragma property float _LightV 1
#pragma property texture _AlphaMaskTex white
#pragma property vector _AlphaMaskV 0 0 1 1
#pragma property vector _AlphaMaskRangeValue 0 0 1 0
#include "Canvas.glsl"

VARYING vec2 v_UV;

#pragma pass Unlit
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

#pragma vertex
void main() {
    v_UV = a_UV0.xy;
    PlaceCanvasVertex();
}

#pragma fragment
#include "Looks.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
    o_Color = ApplyLooks(texture(_MainTex, v_UV) * v_Color * _Color);
    o_Color.a *= ClipCoverage();
}
