#pragma shader Text/Basic
#pragma queue 3000
#pragma keywords UI_GRAY UI_LIGHT UI_SILHOUETTE ALPHA_MASK
#pragma property texture _MainTex black
#pragma property color _Color 1 1 1 1
#pragma property texture _AlphaMaskTex white
#include "Canvas.glsl"
#include "Glyph.glsl"

#pragma pass Unlit
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

#pragma vertex
void main() {
    v_Glyph = a_UV0;
    PlaceCanvasVertex();
}

#pragma fragment
#include "Looks.glsl"

uniform vec4 _Color;

void main() {
    o_Color = ApplyLooks(v_Color * _Color);
    o_Color.a *= GlyphCoverage(0.0) * ClipCoverage();
}
