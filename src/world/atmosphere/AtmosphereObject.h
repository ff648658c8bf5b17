#pragma once

#include <memory>

#include "core/containers/NonSequenceSetId.h"
#include "world/atmosphere/AtmospherePlayerData.h"

namespace orrin {

class EffectHandle;
class EffectPlayer;
class GameObjectEmpty;
class ModelObject;

/// One ambient actor of an `AtmospherePlayer`: it stays in a state for a random time, then moves on to another. Pooled.
class AtmosphereObject : public std::enable_shared_from_this<AtmosphereObject> {
public:
    /// The actor of the record `objectIndex` of `data`. It starts once its model has loaded.
    static std::shared_ptr<AtmosphereObject> Create(Ref<Transform> parent, AssetRef<AtmospherePlayerData> data,
                                                    size_t objectIndex, std::string_view initState, bool cullState);

    /// For the pool: `Create` gives an actor.
    AtmosphereObject();
    ~AtmosphereObject();

    /// Does nothing for the name that was asked for last, or one that no state has. A timed translation waits for the
    /// translation under way; an instant switch or a walk replaces it.
    void SetState(std::string_view state);
    /// True means in view.
    void SetCullState(bool cullState);
    void ResetTimeLen(float timeLen) { m_TimeInfo = {.timeLength = timeLen}; }
    void Update(float deltaTime);

    /// It goes to the next caller, so drop the pointer.
    void Release();

    bool LoadDone = false;

private:
    static constexpr int32_t k_None = -1;

    struct TimeInfo {
        float timeLength = 0;
        float curTime = 0;
    };

    struct TranslationInfo {
        bool active = false;
        bool isPathFinding = false;
        int32_t pathTargetIndex = k_None;
        /// In world space.
        std::vector<float3> PathFindingResult;
        AtmosphereObjectStateTranslation translation;
    };

    AtmosphereObjectData& data() const { return At(m_PlayerData->objects, m_ObjectIndex); }
    /// Null for an index outside the states.
    const AtmosphereObjectState* FindState(int32_t index) const;
    bool isTimeUp() const { return !(m_TimeInfo.curTime < m_TimeInfo.timeLength); }

    void FinishLoading();
    void OnEnterState();
    void BindModel(uint32_t bindModelId);
    void BindEffect(uint32_t bindEffectId);
    void PlayAnim(std::string_view name, float normlizeTime, bool isLooping) const;

    int32_t PickNextState() const;
    void RefreshTranslation();
    bool TryBeginWalk(const AtmosphereObjectState& target);
    void BeginTimedTranslation(const AtmosphereObjectStateTranslation& translation);
    void BeginTranslation(bool isPathFinding, std::string_view animName, float timeLength);
    float3 PositionOfState(int32_t index) const { return At(data().states, index).position; }

    void AdvanceTranslation(float deltaTime);
    /// These two answer whether there is more to go.
    bool Walk(float distance);
    bool MoveByTime();

    Ref<Transform> m_Parent;
    AssetRef<AtmospherePlayerData> m_PlayerData;
    size_t m_ObjectIndex = 0;
    int32_t m_CurState = k_None;
    int32_t m_NextState = k_None;
    std::string m_StateName;
    TimeInfo m_TimeInfo;
    TranslationInfo m_TranslationInfo;
    bool m_CullState = false;

    /// The model's, or that of the empty object.
    Ref<Transform> m_Transform;
    std::shared_ptr<ModelObject> m_RenderObject;
    std::shared_ptr<GameObjectEmpty> m_GameObjectEmpty;
    uint32_t m_BindModelID = 0;
    NonSequenceSetId m_BindModelSetId;
    std::shared_ptr<EffectPlayer> m_EffectPlayer;
    /// Made with the actor and kept through the pool. By pointer: the effects' headers include the world's, so this one
    /// only names theirs.
    std::unique_ptr<EffectHandle> m_BindEffect;
};

} // namespace orrin
