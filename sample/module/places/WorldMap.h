#pragma once

#include "forms/UIPlaceForm.h"
#include "places/MapCamera.h"

namespace orrin::sample {

/// A map of a thousand by a thousand cells, which shows three scene assets.
class WorldMap final : public Place {
public:
    /// Makes the map the current layer, seen from a village in its middle.
    static void Enter(MapCamera& camera);

    WorldMap() { Enter(m_Camera); }
    ~WorldMap() override;

private:
    MapCamera m_Camera;
};

} // namespace orrin::sample
