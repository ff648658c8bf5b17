#pragma once

#include "engine/assets/Operation.h"
#include "engine/assets/TextAsset.h"
#include "startup/IPreLoading.h"

namespace orrin::sample {

/// Supplies what the game stage's managers read when they are created: the data assets and the map of the sound banks.
class PreLoading final : public IPreLoading {
public:
    void Enter() override;
    void Update() override {}
    bool IsDone() const override;
    void Exit() override { m_BankMap.Release(); }

private:
    LoadHandle<TextAsset> m_BankMap;
};

} // namespace orrin::sample
