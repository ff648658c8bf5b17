/*
 * Runs one act at a time on a stage that stays up under all of them. Each button builds its act
 * before the assignment destroys the old one, so the two exist together for a moment.
 */
#include "places/Battle.h"

#include "places/battle/Clash.h"
#include "places/battle/Melee.h"
#include "places/battle/Raid.h"

namespace orrin::sample {

Battle::Battle() : m_Act(std::make_unique<Clash>()) {
    m_Stage.Add("Places/Meadow");
    m_Stage.Add("Battle/Field");
    Offer<Clash>("Battle_Troops", "Battle_Hint");
    Offer<Melee>("Battle_Crowds", "Battle_CrowdsHint");
    Offer<Raid>("Battle_Horde", "Battle_HordeHint");
}

template <class Act>
void Battle::Offer(const std::string& textKey, const std::string& hintKey) {
    UIPlaceForm::Instance().AddAction(textKey, [this, hintKey] {
        m_Act = std::make_unique<Act>();
        UIPlaceForm::Instance().SetHint(hintKey);
    });
}

} // namespace orrin::sample
