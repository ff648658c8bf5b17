#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetHandler.h"
#include "core/objects/GameObjectBase.h"
#include "world/culling/FrustumCullingHandle.h"

namespace orrin {

class AtmosphereObject;
class AtmospherePlayerData;

/// Plays a group of ambient actors under one root. They move only while the group is in view, active and not paused.
/// Pooled. Main thread only.
///
///     m_Ducks = AtmospherePlayer::Create(transform(), "Lake/Ducks");
///     m_Ducks->ChangeState("Asleep");
///     std::exchange(m_Ducks, nullptr)->Release();
class AtmospherePlayer final : public IFrustumCullingObejct, public std::enable_shared_from_this<AtmospherePlayer> {
public:
    /// Without a state, each actor takes one of its default states. Without data, or if it fails to load, the player
    /// stays empty.
    static std::shared_ptr<AtmospherePlayer> Create(Ref<Transform> parent, const AssetRef<AtmospherePlayerData>& data,
                                                    std::string_view state = {});
    static std::shared_ptr<AtmospherePlayer> Create(Ref<Transform> parent, const std::string& aasKey,
                                                    std::string_view state = {});

    ~AtmospherePlayer() override { m_CullingHandle.Release(); }

    void Pause() { m_Paused = true; }
    void Continue() { m_Paused = false; }
    /// Sends every actor to its state of that name, and ends a pause.
    void ChangeState(std::string_view state);
    void SetActive(bool active);

    /// For `AtmosphereUpdater`.
    void Update(float deltaTime);
    void OnFrustumCullingChanged(bool cullState) override;

    /// It goes to the next caller, so drop the pointer.
    void Release();

    std::shared_ptr<GameObjectEmpty> Root;

private:
    static std::shared_ptr<AtmospherePlayer> Take(Ref<Transform> parent, std::string_view state);

    void InitData(const AssetRef<AtmospherePlayerData>& data);
    template <class Method, class Argument>
    void TellActors(Method method, const Argument& argument);

    std::string m_CurState;
    /// Empty until the data is there.
    std::vector<std::shared_ptr<AtmosphereObject>> m_Objects;
    bool m_CullState = false;
    bool m_Paused = false;
    bool m_Active = true;
    NonSequenceSetId m_SetId;
    AssetRef<AtmospherePlayerData> m_Data;
    AssetHandlerPtr<AtmospherePlayerData> m_AssetHandler;
    FrustumCullingHandle m_CullingHandle;
};

} // namespace orrin
