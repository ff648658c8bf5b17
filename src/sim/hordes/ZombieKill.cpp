/*
 * Moves a corpse along an arc whose speed, height and length are drawn at random on the first
 * update, from wherever the zombie then stands.
 */
#include "sim/hordes/ZombieKill.h"

#include "engine/base/time/Clock.h"
#include "engine/math/Random.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void ZombieKill::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("speed", &Data::speed).Field("height", &Data::height).Field("distanceToTravel", &Data::distanceToTravel);
}

void ZombieKill::Update() {
    if (!std::exchange(m_IsInit, true)) {
        DrawThrow();
    }
    // A throw that takes no time leaves the corpse where it is, and the division below is never by
    // zero.
    if (totalTime > 0 && currentTime <= totalTime) {
        transform->SetPosition(
            CalculateParabolicPosition(startPosition, targetPosition, m_Height, currentTime / totalTime));
        currentTime += Clock::frame().deltaTime;
    }
}

float3 ZombieKill::CalculateParabolicPosition(float3 start, float3 end, float height, float t) const {
    // The sine is 0 at both ends and 1 halfway, so with a height of 2 the corpse is 2 above the
    // straight line at t = 0.5.
    return LerpClamped(start, end, t) + transform->up() * height * std::sin(k_Pi * t);
}

void ZombieKill::DrawThrow() {
    const auto draw = [](float2 range) { return Random::Shared().NextFloat(range.x, range.y); };
    const float speed = draw(m_Data.speed);
    m_Height = draw(m_Data.height);
    const float distance = draw(m_Data.distanceToTravel);
    // No distance at no speed takes no time; as a NaN it would keep the corpse from ever being hidden.
    totalTime = distance == 0 ? 0 : distance / speed;
    startPosition = transform->position();
    targetPosition = startPosition - transform->forward() * distance;
}

} // namespace orrin
