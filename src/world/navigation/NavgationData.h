#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/math/Vector.h"
#include "engine/scene/DataAsset.h"

namespace orrin {

/// A baked navigation mesh, for a `NavgationSurface`.
class NavgationData : public DataAsset {
public:
    static void Describe(TypeBuilder<NavgationData>& type);

    void SetData(float3 min, float3 max, AssetRef<TextAsset> asset);
    /// The binary asset's own bytes; null without one.
    const Bytes* GetBuffer() const { return m_TextAsset ? &m_TextAsset->bytes() : nullptr; }

    /// Relative to the surface.
    float3 boundsMin{};
    float3 boundsMax{};
    /// How far the mesh lies above the ground.
    float cellHeight = 0;

private:
    void OnDisabled() override { m_TextAsset = nullptr; }

    AssetRef<TextAsset> m_TextAsset;
};

} // namespace orrin
