// The object's and the camera's matrices, and colour conversions.

uniform mat4 _View;
uniform mat4 _Projection;
uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;

// A shader whose instances are not matrices defines OWN_INSTANCES first, and places its vertices itself.
#if defined(VERTEX) && !defined(OWN_INSTANCES)
#ifdef INSTANCED
in vec4 a_Instance0;
in vec4 a_Instance1;
in vec4 a_Instance2;
in vec4 a_Instance3;

mat4 ObjectToWorld() {
    return mat4(a_Instance0, a_Instance1, a_Instance2, a_Instance3);
}
#else
uniform mat4 _ObjectToWorld;

mat4 ObjectToWorld() {
    return _ObjectToWorld;
}
#endif

vec4 ObjectToClip(vec3 position) {
    return _ViewProjection * (ObjectToWorld() * vec4(position, 1.0));
}
#endif

vec3 GammaToLinear(vec3 color) {
    return mix(color / 12.92, pow((max(color, 0.0) + 0.055) / 1.055, vec3(2.4)), step(0.04045, color));
}

vec3 LinearToGamma(vec3 color) {
    return mix(color * 12.92, 1.055 * pow(max(color, 0.0), vec3(1.0 / 2.4)) - 0.055, step(0.0031308, color));
}
