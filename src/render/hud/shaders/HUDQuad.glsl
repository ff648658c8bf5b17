// Both stages of the shader that a HUDSpriteRenderer draws with. The content's "Shader/HUDUI.shader" includes it, and
// adds the render state and the default of _SliderRect, which is (0, 0, 1, 1).

#include "Common.glsl"

// From 0 to 1 across the rectangle.
VARYING vec2 v_Place;

#ifdef VERTEX
// The size and the pivot.
uniform vec4 _WorldRect;
in vec2 a_UV0;

void main() {
    v_Place = a_UV0;
    gl_Position = ObjectToClip(vec3((a_UV0 - _WorldRect.zw) * _WorldRect.xy, 0.0));
}
#else
#include "HUDFill.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _uvRect;
// The left and right borders as shares of the rectangle, and then of the sprite.
uniform vec4 _Slice;
uniform vec4 _SliderRect;
// How much of a turn is hidden, in radians.
uniform float _RadianClip;

float Ramp(float x, float start, float width) {
    return clamp((x - start) / max(width, 1e-6), 0.0, 1.0);
}

float Sliced(float x) {
    return _Slice.z * Ramp(x, 0.0, _Slice.x) +
           (1.0 - _Slice.z - _Slice.w) * Ramp(x, _Slice.x, 1.0 - _Slice.x - _Slice.y) +
           _Slice.w * Ramp(x, 1.0 - _Slice.y, _Slice.y);
}

void main() {
    bool isFilled = IsInRect(v_Place, _SliderRect.xy, _SliderRect.zw) &&
                    IsInSweep(v_Place - 0.5, 0.75 * k_Turn, k_Turn - _RadianClip);
    o_Color = texture(_MainTex, mix(_uvRect.xy, _uvRect.zw, vec2(Sliced(v_Place.x), v_Place.y))) * _Color;
    o_Color.a *= float(isFilled);
}
#endif
