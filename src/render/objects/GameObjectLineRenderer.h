#pragma once

#include "core/objects/GameObjectBase.h"
#include "engine/gfx/renderers/LineRenderer.h"

namespace orrin {

/// A line. It is handed out white, without points and without a material.
class GameObjectLineRenderer final : public GameObjectBase {
public:
    static constexpr GameObjectType k_Type = GameObjectType::LineRenderer;

    GameObjectLineRenderer(Ref<Transform> root, int layer);

    /// At both ends.
    void SetColor(Color color);

    const Ref<engine::LineRenderer> LineRenderer;

private:
    void OnRelease() override;
};

} // namespace orrin
