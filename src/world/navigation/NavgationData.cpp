/*
 * Describes the stored fields of a baked mesh and lets its bounds and bytes be replaced together.
 */
#include "world/navigation/NavgationData.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void NavgationData::Describe(TypeBuilder<NavgationData>& type) {
    type.Field("boundsMin", &NavgationData::boundsMin)
        .Field("boundsMax", &NavgationData::boundsMax)
        .Field("cellHeight", &NavgationData::cellHeight)
        .Field("m_TextAsset", &NavgationData::m_TextAsset);
}

// Leaves `cellHeight` as it was, so set that separately when the new mesh needs another.
void NavgationData::SetData(float3 min, float3 max, AssetRef<TextAsset> asset) {
    boundsMin = min;
    boundsMax = max;
    m_TextAsset = std::move(asset);
}

} // namespace orrin
