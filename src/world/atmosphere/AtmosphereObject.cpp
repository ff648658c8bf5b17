/*
 * Runs an actor through the states of its data. Once its model has loaded it enters a state, stays
 * for a random time, then picks a follower or takes the one given to `SetState`.
 * `RefreshTranslation` decides how to get there: on foot along a path, by a timed move, or at
 * once. While a move runs, `m_CurState` already names its destination and `m_NextState` holds only
 * what is to follow. `OnEnterState` applies the state reached.
 */
#include "world/atmosphere/AtmosphereObject.h"

#include <limits>

#include <fmt/format.h>

#include "core/containers/IndexOf.h"
#include "core/containers/ObjectPool.h"
#include "core/containers/PooledOwners.h"
#include "core/logging/LOG.h"
#include "core/objects/GameObjectPool.h"
#include "core/util/OrrinExtCamera.h"
#include "fx/effects/EffectHandle.h"
#include "fx/effects/EffectPlayer.h"
#include "render/models/ModelObject.h"
#include "world/navigation/Navgation.h"

namespace orrin {
namespace {

/// A state's animation starts at its end, so one that does not loop holds its last pose.
constexpr float k_EnteringAnimTime = 1;
// After a shorter linear travel the actor keeps its rotation, as so small a step gives no reliable
// direction.
constexpr float k_MinFacingDistance = 0.1F;

/// Shared by all actors.
Random& ActorRandom() {
    // Seeded once, on first use. A generator for each actor could give those made at the same
    // moment the same seed, and so the same choices.
    static Random random(Random::ClockSeed());
    return random;
}

// Drops the height, so that a walking actor turns without tilting and its steps are measured along
// the ground.
float3 Level(float3 direction) {
    return {direction.x, 0, direction.z};
}

} // namespace

AtmosphereObject::AtmosphereObject() : m_BindEffect(std::make_unique<EffectHandle>()) {}

// Defined here, where `EffectHandle` is complete, as deleting through the `unique_ptr` requires.
AtmosphereObject::~AtmosphereObject() = default;

std::shared_ptr<AtmosphereObject> AtmosphereObject::Create(Ref<Transform> parent, AssetRef<AtmospherePlayerData> data,
                                                           size_t objectIndex, std::string_view initState,
                                                           bool cullState) {
    AtmosphereObjectData& record = At(data->objects, objectIndex);
    std::shared_ptr<AtmosphereObject> actor = ObjectPool<AtmosphereObject>::Get();
    actor->m_Parent = parent;
    actor->m_PlayerData = data;
    actor->m_ObjectIndex = objectIndex;
    actor->m_StateName = initState;
    actor->m_CurState = record.GetStateIndex(initState);
    // The actor comes from a pool, so a state left pending by its last use must be dropped.
    actor->m_NextState = k_None;
    // Kept as a field because the effect player does not exist before loading ends;
    // `FinishLoading` passes it on.
    actor->m_CullState = cullState;
    actor->ResetTimeLen(0);

    // Without a model there is nothing to wait for, and the actor is ready when this function
    // returns.
    if (record.modelId == 0) {
        actor->FinishLoading();
    } else {
        const auto onLoaded = [self = actor.get()](ModelObject&) { self->FinishLoading(); };
        ModelObject::CreateIn(actor->m_RenderObject, record.modelId, parent, onLoaded, !record.disableShadow);
    }
    return actor;
}

void AtmosphereObject::Release() {
    // From here `Update` does nothing and `SetState` only records the state.
    LoadDone = false;
    m_BindEffect->Release(true);
    ReleaseAndClear(m_EffectPlayer);
    // Forgotten along with the model. `BindModel` skips an id it already holds, so a stale one
    // would keep the next user of this object from getting its attachment.
    m_BindModelID = 0;
    m_BindModelSetId = {};
    ReleaseModel(m_RenderObject);
    ReleaseAndClear(m_GameObjectEmpty);
    m_Transform = nullptr;
    m_PlayerData = nullptr;
    ObjectPool<AtmosphereObject>::Recycle(*this);
}

void AtmosphereObject::FinishLoading() {
    // A model without a transform is treated like no model: an empty object takes its place, so
    // there is always something to move and to play effects on.
    if (m_RenderObject && m_RenderObject->transform) {
        m_Transform = m_RenderObject->transform;
        m_EffectPlayer = EffectPlayer::Create(EffectPlayerPointInfo::Create(m_RenderObject.get()));
    } else {
        m_GameObjectEmpty = GameObjectPool::GetEmpty(m_Parent, "AtmosphereObject");
        m_Transform = m_GameObjectEmpty->transform;
        m_EffectPlayer = EffectPlayer::Create(EffectPlayerPointInfo::Create(m_Transform));
    }
    m_EffectPlayer->SetCullEnable(m_CullState);
    LoadDone = true;
    // Enters the latest state asked for while loading, since until now `SetState` wrote straight
    // to `m_CurState`.
    OnEnterState();
}

void AtmosphereObject::SetCullState(bool cullState) {
    m_CullState = cullState;
    if (m_EffectPlayer) {
        m_EffectPlayer->SetCullEnable(cullState);
    }
}

void AtmosphereObject::SetState(std::string_view state) {
    // Compares with the last name asked for, not with the current state: repeating a name does not
    // call back an actor that has since moved on by itself.
    if (state == m_StateName) {
        return;
    }
    m_StateName = state;
    const int32_t index = data().GetStateIndex(state);
    // An unknown name leaves the actor in its state.
    if (index == k_None) {
        return;
    }
    if (LoadDone) {
        // Asking for the current state, or for the destination of a running move, cancels whatever
        // was to follow.
        m_NextState = index == m_CurState ? k_None : index;
        RefreshTranslation();
    } else {
        m_CurState = index;
    }
}

void AtmosphereObject::Update(float deltaTime) {
    if (!LoadDone || !m_Transform) {
        return;
    }
    m_TimeInfo.curTime += deltaTime;
    if (m_RenderObject) {
        m_RenderObject->AnimPlayer()->AnimUpdate(deltaTime);
    }
    // No follower is picked during a move; the destination's own time starts when it is entered.
    if (m_TranslationInfo.active) {
        AdvanceTranslation(deltaTime);
        return;
    }
    if (m_NextState == k_None) {
        m_NextState = PickNextState();
    }
    RefreshTranslation();
}

const AtmosphereObjectState* AtmosphereObject::FindState(int32_t index) const {
    // Null for `k_None` as well as for an index outside the list, so callers need only one test.
    return HasIndex(data().states, index) ? &data().states[index] : nullptr;
}

void AtmosphereObject::OnEnterState() {
    m_TranslationInfo.active = false;
    const AtmosphereObjectState* state = FindState(m_CurState);
    // With a bad index the actor keeps its pose, place and attachments, and only a warning is
    // logged.
    if (!state) {
        LOG::WARN(fmt::format("氛围动画异常：{0} {1} {2}", data().states.size(), m_CurState, m_Parent->name()));
        return;
    }
    BindModel(state->bindModelId);
    BindEffect(state->bindEffectId);
    m_Transform->sceneObject()->SetActive(!state->hideObject);
    // State positions are relative to the parent, unlike the path points in `Walk`, which are in
    // world space.
    m_Transform->SetLocalPosition(state->position);
    m_Transform->SetLocalRotation(state->rotation);
    PlayAnim(state->animName, k_EnteringAnimTime, state->animLoop);
    // Draws a new stay on each entry, so that actors sharing the same data drift out of step.
    ResetTimeLen(ActorRandom().NextFloat(state->lifeTimeMin, state->lifeTimeMax));
}

void AtmosphereObject::BindModel(uint32_t bindModelId) {
    // The exchange stores the new id and yields the old one, so binding the same id again leaves
    // the attachment alone. Without a model nothing is stored.
    if (m_RenderObject && std::exchange(m_BindModelID, bindModelId) != bindModelId) {
        m_RenderObject->RemoveBindModel(std::exchange(m_BindModelSetId, {}));
        if (bindModelId != 0) {
            m_BindModelSetId = m_RenderObject->AddBindModel(bindModelId);
        }
    }
}

void AtmosphereObject::BindEffect(uint32_t bindEffectId) {
    // An effect already bound plays on: two states that share it do not restart it.
    if (m_EffectPlayer && m_BindEffect->ID() != bindEffectId) {
        m_BindEffect->Release();
        if (bindEffectId != 0) {
            m_EffectPlayer->PlayBindEffectLoop(bindEffectId, *m_BindEffect);
        }
    }
}

void AtmosphereObject::PlayAnim(std::string_view name, float normlizeTime, bool isLooping) const {
    if (m_RenderObject) {
        m_RenderObject->AnimPlayer()->Play(name, normlizeTime, isLooping);
    }
}

int32_t AtmosphereObject::PickNextState() const {
    const AtmosphereObjectState* state = FindState(m_CurState);
    // The test for an empty list also guards the remainder below against a division by 0.
    if (!state || !isTimeUp() || state->dontExitOnTimeEnd || state->nextStateTranslations.empty()) {
        return k_None;
    }
    const std::vector<int32_t>& choices = state->nextStateTranslations;
    // The choices are indices of translations, not of states. With {4, 7} a draw of 9 takes entry
    // 1, and the result is the destination of translation 7. Listing one twice makes it twice as
    // likely.
    const int32_t chosen = choices[ActorRandom().NextUInt() % choices.size()];
    return HasIndex(data().translations, chosen) ? data().translations[chosen].dstStateIndex : k_None;
}

void AtmosphereObject::RefreshTranslation() {
    if (m_NextState == k_None) {
        return;
    }
    // If either state does not exist there is nothing to move between, and the switch below
    // happens at once.
    if (const AtmosphereObjectState* target = FindState(m_NextState); target && FindState(m_CurState)) {
        const AtmosphereObjectStateTranslation* translation = data().FindTranslation(m_CurState, m_NextState);
        // A path is tried only when the data has no translation for this pair. If none is found,
        // the actor jumps to the target.
        if (!translation && target->enterStateUsePath && TryBeginWalk(*target)) {
            return;
        }
        if (translation && translation->type != AtmosphereObjectTranslatType::Instant) {
            // During a running move the request stays in `m_NextState`; `AdvanceTranslation` comes
            // back here when the move has ended.
            if (!m_TranslationInfo.active) {
                BeginTimedTranslation(*translation);
            }
            return;
        }
    }
    m_CurState = std::exchange(m_NextState, k_None);
    OnEnterState();
}

bool AtmosphereObject::TryBeginWalk(const AtmosphereObjectState& target) {
    const float3 goal = m_Parent->LocalToWorld(target.position);
    if (!Navgation::FindPath(m_Transform->position(), goal, m_TranslationInfo.PathFindingResult)) {
        return false;
    }
    // One before the first point: `Walk` steps it on to 0, and so relies on `k_None` being -1.
    m_TranslationInfo.pathTargetIndex = k_None;
    // A walk ends at its last point, so it gets a time that never runs out.
    BeginTranslation(true, data().findPathMoveAnim, std::numeric_limits<float>::max());
    return true;
}

void AtmosphereObject::BeginTimedTranslation(const AtmosphereObjectStateTranslation& translation) {
    m_TranslationInfo.translation = translation;
    // Sets the move going before the bindings, which then replace those of the state being left.
    BeginTranslation(false, translation.moveAnim, translation.timeLength);
    BindModel(translation.bindModelId);
    BindEffect(translation.bindEffectId);
    if (translation.type == AtmosphereObjectTranslatType::Linear) {
        const float3 travel = PositionOfState(translation.dstStateIndex) - PositionOfState(translation.srcStateIndex);
        // At 1 `moveDirIgnore` cancels the travel it multiplies, and the actor turns only if
        // enough of it is left.
        if (const float3 facing = travel * (1.0F - translation.moveDirIgnore); Length(facing) > k_MinFacingDistance) {
            m_Transform->SetLocalRotation(LookRotation(facing));
        }
    }
}

void AtmosphereObject::BeginTranslation(bool isPathFinding, std::string_view animName, float timeLength) {
    m_TranslationInfo.active = true;
    m_TranslationInfo.isPathFinding = isPathFinding;
    // The destination becomes current at the start. `OnEnterState` thus needs no argument on
    // arrival, and `m_NextState` is free for a further request.
    m_CurState = std::exchange(m_NextState, k_None);
    PlayAnim(animName, 0, true);
    ResetTimeLen(timeLength);
}

void AtmosphereObject::AdvanceTranslation(float deltaTime) {
    m_TranslationInfo.active =
        m_TranslationInfo.isPathFinding ? Walk(data().findPathMoveSpeed * deltaTime) : MoveByTime();
    if (m_TranslationInfo.active) {
        return;
    }
    // A state asked for on the way is headed for directly, without first entering the one just
    // reached.
    if (m_NextState == k_None) {
        OnEnterState();
    } else {
        RefreshTranslation();
    }
}

bool AtmosphereObject::Walk(float distance) {
    const std::vector<float3>& path = m_TranslationInfo.PathFindingResult;
    int32_t& target = m_TranslationInfo.pathTargetIndex;
    float3 position = m_Transform->position();
    // One frame may pass several points: with 5 to go and the next point 2 away, the actor reaches
    // it and spends the remaining 3 on the next stretch.
    while (distance > 0 && target < std::ssize(path)) {
        // On the first step no point is being approached yet; the pass only selects point 0 and
        // turns towards it.
        if (target != k_None) {
            const float3 ahead = Level(path[target] - position);
            const float remaining = Length(ahead);
            if (distance < remaining) {
                // Moves level; the height comes from the terrain below, once the whole step is
                // done.
                position += ahead * (distance / remaining);
                break;
            }
            position = path[target];
            distance -= remaining;
        }
        if (++target < std::ssize(path)) {
            m_Transform->SetRotation(LookRotation(Level(path[target] - position)));
        }
    }
    m_Transform->SetPosition(OrrinExtUtil::ExtRaycastTerrain(position));
    // False once the last point has been passed, and at once for an empty path.
    return target < std::ssize(path);
}

bool AtmosphereObject::MoveByTime() {
    if (isTimeUp()) {
        // The final position is not set here; entering the destination state puts the actor
        // exactly on it.
        return false;
    }
    const AtmosphereObjectStateTranslation& translation = m_TranslationInfo.translation;
    // The share of the time used: 1 second into a move of 4 gives 0.25.
    const float t = Clamp01(m_TimeInfo.curTime / m_TimeInfo.timeLength);
    if (translation.type == AtmosphereObjectTranslatType::Linear) {
        m_Transform->SetLocalPosition(
            Lerp(PositionOfState(translation.srcStateIndex), PositionOfState(translation.dstStateIndex), t));
    } else {
        translation.moveCurve.ApplyTo(*m_Transform, t);
    }
    return true;
}

} // namespace orrin
