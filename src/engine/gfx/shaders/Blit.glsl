// The vertex stage of a shader for `Drawing::Blit`. Its passes want "cull Off", "ztest Always" and "zwrite Off".

uniform sampler2D _MainTex;
VARYING vec2 v_UV;

#ifdef VERTEX
in vec2 a_UV0;

void main() {
    v_UV = a_UV0;
    gl_Position = vec4(a_UV0 * 2.0 - 1.0, 0.0, 1.0);
}
#endif
