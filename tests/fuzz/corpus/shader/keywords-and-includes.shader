#pragma shader Text/DistanceField
#pragma queue 3000
#pragma keywords UI_GRAY UI_LIGHT UI_SILHOUETTE ALPHA_MASK
#pragma property texture _MainTex black
#pragma property color _Color 1 1 1 1
#pragma property float _FaceDilate 0
#pragma property float _OutlineWidth 0
#pragma property color _OutlineColor 0 0 0 1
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
// Both are shares of the font's padding, and together they must stay below 1.
uniform float _FaceDilate;
uniform float _OutlineWidth;
uniform vec4 _OutlineColor;

void main() {
    float face = GlyphCoverage(0.5 * _FaceDilate);
    float outlined = GlyphCoverage(0.5 * (_FaceDilate + _OutlineWidth));
    float faceShare = outlined > 0.0 ? face / outlined : 1.0;
    o_Color = ApplyLooks(mix(_OutlineColor, vec4(v_Color.rgb, 1.0) * _Color, min(faceShare, 1.0)));
    o_Color.a *= v_Color.a * outlined * ClipCoverage();
}
