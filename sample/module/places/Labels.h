#pragma once

#include <list>

#include "forms/UIPlaceForm.h"
#include "places/Label.h"
#include "places/Stage.h"

namespace orrin::sample {

/// Named soldiers run in a ring, and a marker points at one of two sentries at the edges of the screen.
class Labels final : public Place {
public:
    Labels();
    ~Labels() override;

    void Update() override;

private:
    struct Figure;
    struct Runner;

    void CallNextSentry();

    Stage m_Stage{{0, 9, -13}, {0, 0.6f, 0}};
    std::list<Runner> m_Runners;
    std::list<Figure> m_Sentries;
    Label m_Marker{"HUD/Marker"};
};

} // namespace orrin::sample
