#pragma once

#include "core/assets/AssetHandler.h"
#include "forms/UIPlaceForm.h"
#include "places/battle/Fighter.h"

namespace orrin::sample {

/// Two crowds fight it out among rocks, each soldier for himself, on the battle's jobs.
class Melee final : public Place {
public:
    Melee();
    ~Melee() override;

    void Update() override;

private:
    void AddCrowd(int32_t camp);

    PveBattleStatic::PveBattleJobSystem m_Battle;
    Fighters m_Fighters;
    Ref<Transform> m_Root;
    InstanceHandlerPtr m_Rocks;
};

} // namespace orrin::sample
