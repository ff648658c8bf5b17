/*
 * Takes players from a pool, gives them one actor per data record, and passes state changes, frame
 * ticks and visibility on to those actors. Both `Create` overloads go through `Take`, which
 * registers the player with `AtmosphereUpdater`, and then reach `InitData`, either at once or when
 * the asset arrives. Until then there are no actors, so a state change is only recorded, and
 * `InitData` hands the latest one to the actors it makes. `Release` undoes this and returns the
 * player to the pool.
 */
#include "world/atmosphere/AtmospherePlayer.h"

#include "core/assets/AssetManager.h"
#include "core/containers/ObjectPool.h"
#include "core/containers/PooledOwners.h"
#include "core/objects/GameObjectPool.h"
#include "world/GameWorldManager.h"
#include "world/atmosphere/AtmosphereObject.h"
#include "world/atmosphere/AtmosphereUpdater.h"
#include "world/culling/FrustumCulling.h"

namespace orrin {

std::shared_ptr<AtmospherePlayer> AtmospherePlayer::Create(Ref<Transform> parent,
                                                           const AssetRef<AtmospherePlayerData>& data,
                                                           std::string_view state) {
    std::shared_ptr<AtmospherePlayer> player = Take(parent, state);
    player->InitData(data);
    return player;
}

std::shared_ptr<AtmospherePlayer> AtmospherePlayer::Create(Ref<Transform> parent, const std::string& aasKey,
                                                           std::string_view state) {
    std::shared_ptr<AtmospherePlayer> player = Take(parent, state);
    // Held weakly, so a pending load doesn't keep the player alive. A null handler leaves the
    // player empty.
    const auto onLoaded = [weak = std::weak_ptr(player)](const AssetHandlerPtr<AtmospherePlayerData>& handler) {
        if (const auto self = weak.lock(); self && handler) {
            self->InitData(handler->mAsset());
        }
    };
    player->m_AssetHandler =
        AssetManager::Instance().LoadAsset<AtmospherePlayerData>(aasKey, AssetType::MapObject, onLoaded);
    return player;
}

std::shared_ptr<AtmospherePlayer> AtmospherePlayer::Take(Ref<Transform> parent, std::string_view state) {
    std::shared_ptr<AtmospherePlayer> player = ObjectPool<AtmospherePlayer>::Get();
    // A pooled player still has its last user's values, so these are set anew.
    player->m_CurState = state;
    player->m_CullState = false;
    player->m_Paused = false;
    player->m_Active = true;
    player->m_SetId = AtmosphereUpdater::Instance()->AddPlayer(player);
    player->Root = GameObjectPool::GetEmpty(parent, "AtmospherePlayer");
    return player;
}

void AtmospherePlayer::InitData(const AssetRef<AtmospherePlayerData>& data) {
    if (!data || data->objects.empty()) {
        return;
    }
    m_Data = data;
    // Without a positive radius no culling object is registered, so the group counts as in view
    // for good. Otherwise it starts out of view until `OnFrustumCullingChanged` reports a change.
    m_CullState = !(data->radius > 0);
    if (!m_CullState) {
        m_CullingHandle = GameWorldManager::FrustumCulling().AddCullObject(this, Root->transform,
                                                                           BoundsSphere(data->center, data->radius));
    }
    for (size_t i = 0; i < data->objects.size(); ++i) {
        m_Objects.push_back(AtmosphereObject::Create(Root->transform, data, i, m_CurState, m_CullState));
    }
}

template <class Method, class Argument>
void AtmospherePlayer::TellActors(Method method, const Argument& argument) {
    // `m_Data` is tested again before each actor, so the loop ends if a call leads to `Release`,
    // which nulls it.
    for (size_t i = 0; m_Data && i < m_Objects.size(); ++i) {
        std::invoke(method, *m_Objects[i], argument);
    }
}

void AtmospherePlayer::ChangeState(std::string_view state) {
    // Comes before the comparison: asking for the current state again still ends a pause, though
    // the actors aren't told.
    m_Paused = false;
    if (state != m_CurState) {
        m_CurState = state;
        TellActors(&AtmosphereObject::SetState, m_CurState);
    }
}

void AtmospherePlayer::SetActive(bool active) {
    if (std::exchange(m_Active, active) != active) {
        Deref(Root).gameObject->SetActive(active);
    }
}

void AtmospherePlayer::Update(float deltaTime) {
    if (m_CullState && m_Active && !m_Paused) {
        TellActors(&AtmosphereObject::Update, deltaTime);
    }
}

void AtmospherePlayer::OnFrustumCullingChanged(bool cullState) {
    if (std::exchange(m_CullState, cullState) != cullState) {
        TellActors(&AtmosphereObject::SetCullState, cullState);
    }
}

void AtmospherePlayer::Release() {
    // Emptying `Root` first makes a second or nested call return early.
    const std::shared_ptr<GameObjectEmpty> root = std::exchange(Root, nullptr);
    if (!root) {
        return;
    }
    // Keeps the player alive through the steps below, since `RemovePlayer` drops the updater's
    // reference.
    const std::shared_ptr<AtmospherePlayer> self = shared_from_this();
    m_CullingHandle.Release();
    m_Data = nullptr;
    ReleaseAll(m_Objects);
    ReleaseHandler(m_AssetHandler);
    if (const Ref<AtmosphereUpdater> updater = AtmosphereUpdater::InstanceOrNone()) {
        updater->RemovePlayer(m_SetId);
    }
    root->Release();
    ObjectPool<AtmospherePlayer>::Recycle(self);
}

} // namespace orrin
