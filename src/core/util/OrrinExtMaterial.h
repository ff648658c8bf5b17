#pragma once

#include "engine/gfx/resources/Material.h"

namespace orrin::OrrinExtUtil {

/// Sets a texture's scale to (x, y) and its offset to (z, w). Nothing without the material or the property, which may
/// be given by name.
inline void ExtSetScaleOffset(const AssetRef<Material>& material, PropertyId property, float4 scaleOffset) {
    if (material && material->HasProperty(property)) {
        material->SetTextureScale(property, {scaleOffset.x, scaleOffset.y});
        material->SetTextureOffset(property, {scaleOffset.z, scaleOffset.w});
    }
}

} // namespace orrin::OrrinExtUtil
