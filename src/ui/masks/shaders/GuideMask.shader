#pragma shader UI/GuideMask
#pragma queue 3000
#pragma property color _Color 1 1 1 1
#pragma property vector _Center 0 0 0 0
#pragma property float _Radius 2000
#include "Canvas.glsl"

#pragma pass Unlit
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

#pragma vertex
void main() {
    PlaceCanvasVertex();
}

#pragma fragment
// Its alpha is what the fade drives. How dark the veil is, the image's own colour says.
uniform vec4 _Color;
// Of the hole, in canvas units from the middle of the canvas.
uniform vec4 _Center;
uniform float _Radius;

void main() {
    float beyond = distance(v_CanvasPosition, _Center.xy) - _Radius;
    float veil = clamp(beyond / max(fwidth(beyond), 1e-4) + 0.5, 0.0, 1.0);
    o_Color = v_Color * _Color;
    o_Color.a *= veil * ClipCoverage();
}
