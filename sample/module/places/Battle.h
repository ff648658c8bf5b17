#pragma once

#include "forms/UIPlaceForm.h"
#include "places/Stage.h"

namespace orrin::sample {

/// A field before a castle, with a button for each of three ways to put many soldiers on it: see "battle/".
class Battle final : public Place {
public:
    Battle();

    void Update() override { m_Act->Update(); }

private:
    template <class Act>
    void Offer(const std::string& textKey, const std::string& hintKey);

    Stage m_Stage{{0, 15, -25}, {0, 0, 3}};
    std::unique_ptr<Place> m_Act;
};

} // namespace orrin::sample
