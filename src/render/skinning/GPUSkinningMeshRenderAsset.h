#pragma once

#include <set>

#include "render/meshes/MeshRenderObjectAsset.h"
#include "render/skinning/GPUSkinningClip.h"

namespace orrin {

/// A figure whose clips are baked into a texture, from which the vertex shader takes the pose. `orrin-content` makes
/// one from a skinned glTF file. Each of its render objects has a `GPUSkinningPlayer`.
class GPUSkinningMeshRenderAsset : public MeshRenderObjectAsset {
public:
    static void Describe(TypeBuilder<GPUSkinningMeshRenderAsset>& type);

    /// That of the first clip of that name, in seconds; 0 when there is none.
    float GetClipLength(std::string_view clipName) const;
    std::vector<std::string> GetClipNames() const;
    /// Logs, once for each name, that a clip was asked for that the figure does not have, with the names it has.
    void WarnOfMissingClip(std::string_view clipName) const;

    /// The materials name it too, which is how the shader gets it.
    AssetRef<Texture> AnimTexture;
    /// The first gives the pose of a new object.
    std::vector<GPUSkinningClip> Clips;
    std::vector<std::string> BindPoints;

private:
    mutable std::set<std::string, std::less<>> m_MissingClipNames;
};

} // namespace orrin
