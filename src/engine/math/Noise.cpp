/*
 * Shifts GLM's Perlin noise from about [-1, 1] to about [0, 1].
 */
#include "engine/math/Noise.h"

#include <glm/gtc/noise.hpp>

namespace orrin::engine {

float PerlinNoise(float x, float y) {
    return (glm::perlin(glm::vec2(x, y)) + 1) / 2;
}

} // namespace orrin::engine
