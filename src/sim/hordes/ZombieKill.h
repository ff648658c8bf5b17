#pragma once

#include "engine/scene/Transform.h"

namespace orrin {

/// Throws a dead zombie backwards in an arc.
class ZombieKill {
public:
    /// Each is a least and a greatest value.
    struct Data {
        static void Describe(TypeBuilder<Data>& type);

        float2 speed{};
        float2 height{};
        float2 distanceToTravel{};
    };

    ZombieKill() = default;
    ZombieKill(Ref<Transform> zombie, const Data& data) : transform(zombie), m_Data(data) {}

    /// Once in each frame, on the engine's clock. The first call draws the throw.
    void Update();
    float3 CalculateParabolicPosition(float3 start, float3 end, float height, float t) const;

    /// Known after the first update.
    float totalTime = 0;

private:
    void DrawThrow();

    float3 startPosition{};
    float3 targetPosition{};
    float currentTime = 0;
    Ref<Transform> transform;
    bool m_IsInit = false;
    Data m_Data;
    float m_Height = 0;
};

} // namespace orrin
