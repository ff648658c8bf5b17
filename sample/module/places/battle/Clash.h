#pragma once

#include "forms/UIPlaceForm.h"
#include "places/battle/Troop.h"

namespace orrin::sample {

/// Two pairs of troops march up and shoot at each other, until one of each pair is gone.
class Clash final : public Place {
public:
    Clash();

    void Update() override;

private:
    struct Duel {
        void Update();

        std::unique_ptr<Troop> winner;
        /// Null once it has been beaten.
        std::unique_ptr<Troop> loser;
        /// The first shots are still in the air.
        float secondsToHit = 1;
        int hits = 0;
    };

    std::array<Duel, 2> m_Duels;
};

} // namespace orrin::sample
