/*
 * Stages two separate duels whose outcome is settled beforehand by the order in which each pair is
 * listed. Every update marches both troops; once the loser has arrived, a countdown takes soldiers
 * from it, and more rarely from the winner.
 */
#include "places/battle/Clash.h"

#include "core/app/OrrinTime.h"

namespace orrin::sample {
namespace {

/// The `ScpBattleModel`s of "Tables/Battle".
enum Side : uint32_t { k_Blue = 1, k_Red };

constexpr float k_SecondsPerHit = 0.2f;
constexpr int k_HitsPerWinnerLoss = 3;

/// The two sides are each other's mirror image.
std::unique_ptr<Troop> Muster(Side side, int lane) {
    const bool isBlue = side == k_Blue;
    const float x = isBlue ? -1 : 1;
    const float z = lane == 0 ? -4 : 4;
    // Lane 0 gets ids 1 and 2, lane 1 gets 3 and 4. None is 0, which Troop takes for having no
    // enemy.
    const int64_t firstId = 2 * lane;
    return std::make_unique<Troop>(Troop::Orders{.id = firstId + side,
                                                 .enemyId = firstId + (isBlue ? k_Red : k_Blue),
                                                 .soldier = side,
                                                 .nameKey = isBlue ? "Battle_Blue" : "Battle_Red",
                                                 .color = isBlue ? UnitLabel::k_Blue : UnitLabel::k_Red,
                                                 .route = {{9 * x, 0, z + 3}, {9 * x, 0, z}, {4.5f * x, 0, z}}});
}

} // namespace

// The first of each pair wins, so blue takes lane 0 and red lane 1.
Clash::Clash() : m_Duels{{{Muster(k_Blue, 0), Muster(k_Red, 0)}, {Muster(k_Red, 1), Muster(k_Blue, 1)}}} {}

void Clash::Update() {
    std::ranges::for_each(m_Duels, &Duel::Update);
}

void Clash::Duel::Update() {
    if (!loser) {
        return;
    }
    winner->March(OrrinTime::deltaTime);
    loser->March(OrrinTime::deltaTime);
    // The short circuit keeps the countdown still while the loser marches.
    if (loser->IsMoving() || (secondsToHit -= OrrinTime::deltaTime) > 0) {
        return;
    }
    secondsToHit = k_SecondsPerHit;
    loser->LoseSoldier();
    // The loser's 15 soldiers take 15 hits, which cost the winner 5 and leave it 10.
    if (++hits % k_HitsPerWinnerLoss == 0) {
        winner->LoseSoldier();
    }
    if (loser->totalSoldierCount() == 0) {
        loser = nullptr;
        winner->CeaseFire();
    }
}

} // namespace orrin::sample
