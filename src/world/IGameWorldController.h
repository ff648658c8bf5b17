#pragma once

#include <string>

namespace orrin {

class GameScene;

/// The module's part in a layer. It is still called when the world is released, after the main loop has been left.
class IGameWorldController {
public:
    virtual ~IGameWorldController() = default;

    /// The layer is current, and about to be shown.
    virtual void InitCameraController() {}
    /// True keeps a cell that has left the window built, and the default keeps them all.
    virtual bool SceneIsUsing(GameScene& /*scene*/) { return true; }
    /// Asked for each scene asset when the layer is shown.
    virtual bool NeedLoadNavgation(const std::string& /*sceneName*/) { return false; }
    /// Before the event `GameSceneActive`.
    virtual void OnSceneActive(GameScene& /*scene*/) {}
    /// After the event `GameSceneDeactive`.
    virtual void OnSceneInactive(GameScene& /*scene*/) {}
};

} // namespace orrin
