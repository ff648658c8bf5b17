#pragma once

#include <memory>

#include "core/objects/GameObjectBase.h"

namespace orrin {

class AtmospherePlayer;
class GameScene;
struct MapAtmosphere;

/// A group of ambient actors at its place in a cell. Pooled. Release it before the cell is released.
class MapAtmosphereObject : public std::enable_shared_from_this<MapAtmosphereObject> {
public:
    /// It starts inactive.
    static std::shared_ptr<MapAtmosphereObject> Create(const GameScene& scene, const MapAtmosphere& config);

    /// The actors stand still while it is inactive.
    void SetActive(bool active);

    /// It goes to the next caller, so drop the pointer.
    void Release();

private:
    void ApplyActive() const;

    std::shared_ptr<GameObjectEmpty> m_Empty;
    std::shared_ptr<AtmospherePlayer> m_Player;
    bool m_Active = false;
};

} // namespace orrin
