// Include this in place of "Common.glsl", and declare the keyword BATCHED, in a shader that a batch group draws too.
// In the vertex stage `ObjectToWorld`, `WorldToObject` and `ObjectToClip` then work on either path. A property that may
// lie in the batch's window is read with its place; where the batch does not have it, it is the material's:
//
//     uniform vec4 _Tint;
//     uniform vec4 _Tint_Place;
//     v_Tint = BatchVector(_Tint_Place, _Tint);

#ifdef BATCHED
#define OWN_INSTANCES
#endif
#include "Common.glsl"

#ifdef VERTEX
#ifdef BATCHED
layout(std140) uniform _BatchWindow {
    uvec4 b_Words[1024];
};
uniform vec4 _ObjectToWorld_Place;
uniform vec4 _WorldToObject_Place;
in vec4 a_Instance0;

// Values are only aligned to a word. A place is the first word, 1 for a value per instance, and 1 for being there.
float BatchWord(vec4 place, int wordsPerValue, int word) {
    int index = int(place.x) + int(place.y * a_Instance0.x) * wordsPerValue + word;
    return uintBitsToFloat(b_Words[index >> 2][index & 3]);
}

vec3 BatchTriple(vec4 place, int wordsPerValue, int word) {
    return vec3(BatchWord(place, wordsPerValue, word), BatchWord(place, wordsPerValue, word + 1),
                BatchWord(place, wordsPerValue, word + 2));
}

float BatchFloat(vec4 place, float otherwise) {
    return place.z > 0.0 ? BatchWord(place, 1, 0) : otherwise;
}

vec4 BatchVector(vec4 place, vec4 otherwise) {
    return place.z > 0.0 ? vec4(BatchTriple(place, 4, 0), BatchWord(place, 4, 3)) : otherwise;
}

// Four columns without their bottom row.
mat4 BatchPackedMatrix(vec4 place) {
    return mat4(BatchTriple(place, 12, 0), 0.0, BatchTriple(place, 12, 3), 0.0, BatchTriple(place, 12, 6), 0.0,
                BatchTriple(place, 12, 9), 1.0);
}

mat4 ObjectToWorld() {
    return BatchPackedMatrix(_ObjectToWorld_Place);
}

mat4 WorldToObject() {
    return BatchPackedMatrix(_WorldToObject_Place);
}

vec4 ObjectToClip(vec3 position) {
    return _ViewProjection * (ObjectToWorld() * vec4(position, 1.0));
}
#else
float BatchFloat(vec4 place, float otherwise) {
    return otherwise;
}

vec4 BatchVector(vec4 place, vec4 otherwise) {
    return otherwise;
}

mat4 WorldToObject() {
    return inverse(ObjectToWorld());
}
#endif
#endif
