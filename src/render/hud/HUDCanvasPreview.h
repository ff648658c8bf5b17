#pragma once

#include <vector>

#include "engine/scene/Asset.h"

namespace orrin {

namespace engine {
class Mesh;
class MeshRenderer;
class Transform;
} // namespace engine

class HUDCanvas;

/// For a tool: plain renderers below a canvas, with its material and the HUD mesh, which only a scene view sees.
class HUDCanvasPreview {
public:
    explicit HUDCanvasPreview(Ref<HUDCanvas> target) : m_Target(target) {}

    /// Finds or makes the child "Preview", and takes over the renderers in it, deactivated. Acts once.
    void CreateRoot();
    Ref<MeshRenderer> CreateMeshRenderer();

private:
    void Adopt(Ref<MeshRenderer> renderer, const AssetRef<Mesh>& mesh);

    Ref<HUDCanvas> m_Target;
    Ref<Transform> m_Root;
    std::vector<Ref<MeshRenderer>> m_RendererList;
};

} // namespace orrin
