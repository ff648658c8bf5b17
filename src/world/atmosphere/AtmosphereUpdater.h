/*
 * Holds a shared pointer to each player from `AddPlayer` until `RemovePlayer`, so a registered
 * player stays alive even if its user drops it without `Release`.
 */
#pragma once

#include "core/app/SingletonMono.h"
#include "core/containers/HeapNonSequenceSet.h"

namespace orrin {

class AtmospherePlayer;

/// Ticks every `AtmospherePlayer` once a frame.
class AtmosphereUpdater final : public SingletonMono<AtmosphereUpdater> {
public:
    NonSequenceSetId AddPlayer(std::shared_ptr<AtmospherePlayer> player) {
        return m_TotalPlayer.Add(std::move(player));
    }
    // Takes the id that `AddPlayer` returned.
    void RemovePlayer(NonSequenceSetId id) { m_TotalPlayer.Remove(id); }

private:
    static constexpr int32_t k_InitialCapacity = 100;

    void OnAwake() override {}
    void OnDestroyd() override { m_TotalPlayer.Clear(); }
    void OnFrame() override;

    HeapNonSequenceSet<std::shared_ptr<AtmospherePlayer>> m_TotalPlayer{k_InitialCapacity};
};

} // namespace orrin
