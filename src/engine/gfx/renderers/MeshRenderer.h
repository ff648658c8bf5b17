#pragma once

#include "engine/gfx/renderers/Renderer.h"

namespace orrin::engine {

/// Holds the mesh that the `MeshRenderer` on the same object draws.
class MeshFilter : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    AssetRef<Mesh> sharedMesh;
};

class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Bounds bounds() override;

    /// Takes the place of the mesh's bounds, for a shader that moves vertices.
    std::optional<Bounds> localBounds;

private:
    Mesh* MeshFor(const Camera&) override { return FindMesh(); }
    Mesh* FindMesh();

    Ref<MeshFilter> m_Filter;
};

/// Stands for a skinned figure where its world bounds are wanted. It draws nothing.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    Bounds bounds() override;

    Bounds localBounds;

private:
    Mesh* MeshFor(const Camera&) override { return nullptr; }
};

} // namespace orrin::engine
