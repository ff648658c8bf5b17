// What the shaders of canvas graphics share. Positions arrive in the units of the root canvas, colours as gamma values.

#include "Common.glsl"

VARYING vec2 v_CanvasPosition;
VARYING vec4 v_Color;

#ifdef VERTEX
in vec3 a_Position;
in vec4 a_Color;
in vec4 a_UV0;
in vec4 a_UV1;

// Sets gl_Position and the varyings above.
void PlaceCanvasVertex() {
    v_CanvasPosition = a_Position.xy;
    v_Color = vec4(GammaToLinear(a_Color.rgb), a_Color.a);
    gl_Position = ObjectToClip(a_Position);
}
#else
// Left, bottom, right, top.
uniform vec4 _ClipRect;

// How much of the pixel the rectangle masks leave: multiply alpha by it.
float ClipCoverage() {
    vec2 inside = min(v_CanvasPosition - _ClipRect.xy, _ClipRect.zw - v_CanvasPosition);
    vec2 coverage = clamp(inside / max(fwidth(v_CanvasPosition), 1e-4) + 0.5, 0.0, 1.0);
    return coverage.x * coverage.y;
}
#endif
