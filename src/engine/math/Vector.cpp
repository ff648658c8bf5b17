/*
 * Converts vectors to and from half precision, one component at a time, through GLM's packing of
 * pairs.
 */
#include "engine/math/Vector.h"

namespace orrin::engine {
namespace {

uint16_t ToHalf(float value) {
    // The value fills the low 16 bits and the 0 the high ones, so the cast drops nothing.
    return static_cast<uint16_t>(glm::packHalf2x16({value, 0}));
}

float FromHalf(uint16_t bits) {
    return glm::unpackHalf2x16(bits).x;
}

} // namespace

half3::half3(float3 value) : x(ToHalf(value.x)), y(ToHalf(value.y)), z(ToHalf(value.z)) {}

half3::operator float3() const {
    return {FromHalf(x), FromHalf(y), FromHalf(z)};
}

} // namespace orrin::engine
