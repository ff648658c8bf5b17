#pragma once

#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/DataAsset.h"
#include "world/atmosphere/CustomCruveLine.h"

namespace orrin {

enum class AtmosphereObjectTranslatType : int32_t { Instant, Linear, Curve };

/// Where an actor stands, what it does there, and for how many seconds.
struct AtmosphereObjectState {
    static void Describe(TypeBuilder<AtmosphereObjectState>& type);

    /// Several states may share one.
    std::string name;
    bool isDefault = false;
    bool hideObject = false;
    std::string animName;
    bool animLoop = false;
    float lifeTimeMin = 0;
    float lifeTimeMax = 0;
    bool dontExitOnTimeEnd = false;
    /// Relative to the player's root.
    float3 position{};
    quaternion rotation;
    uint32_t bindModelId = 0;
    uint32_t bindEffectId = 0;
    /// Indices of translations; the target of one of them, picked at random, is the next state.
    std::vector<int32_t> nextStateTranslations;
    /// Where no translation leads here, the actor walks over the navigation mesh.
    bool enterStateUsePath = false;
};

/// How an actor gets from one state to another.
struct AtmosphereObjectStateTranslation {
    static void Describe(TypeBuilder<AtmosphereObjectStateTranslation>& type);

    std::string moveAnim;
    int32_t srcStateIndex = 0;
    int32_t dstStateIndex = 0;
    float timeLength = 0;
    uint32_t bindModelId = 0;
    uint32_t bindEffectId = 0;
    CustomCruveLine moveCurve;
    /// 1 leaves an axis out of the direction that a `Linear` translation faces.
    float3 moveDirIgnore{};
    AtmosphereObjectTranslatType type = AtmosphereObjectTranslatType::Instant;
};

/// One actor.
struct AtmosphereObjectData {
    static void Describe(TypeBuilder<AtmosphereObjectData>& type);

    /// One of the states of that name, at random; the default states count for the empty name. -1 when there is none.
    int32_t GetStateIndex(std::string_view stateName);
    /// The first between two states; null when there is none.
    const AtmosphereObjectStateTranslation* FindTranslation(int32_t srcStateIndex, int32_t dstStateIndex) const;

    /// With 0 an empty object stands in.
    uint32_t modelId = 0;
    /// In units per second.
    float findPathMoveSpeed = 0;
    std::string findPathMoveAnim;
    bool disableShadow = false;
    std::vector<AtmosphereObjectState> states;
    std::vector<AtmosphereObjectStateTranslation> translations;
    Random random{Random::ClockSeed()};
};

/// A group of ambient actors, for an `AtmospherePlayer`.
class AtmospherePlayerData final : public DataAsset {
public:
    static void Describe(TypeBuilder<AtmospherePlayerData>& type);

    /// The sphere that the group is culled by, relative to the player's root. With radius 0 it is always in view.
    float3 center{};
    float radius = 0;
    std::vector<AtmosphereObjectData> objects;
};

} // namespace orrin
