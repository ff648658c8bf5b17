#pragma once

#include "core/objects/IRenderObject.h"
#include "engine/math/Color.h"
#include "engine/scene/DataAsset.h"

namespace orrin {

/// A data asset that makes render objects: pooled scene objects that draw its meshes, without a template.
///
///     m_Visual = asset->CreateRenderObject(transform(), "Tower", true);
///     std::exchange(m_Visual, nullptr)->Release();
///
/// A render object shares ownership of its asset. Main thread only.
class MeshRenderAsset : public DataAsset {
public:
    /// A colour of the asset's tint palette.
    virtual bool GetAdjustColor(int32_t /*colorIndex*/, Color& color) const {
        color = k_Clear;
        return false;
    }

    /// `index` is -1 when the asset has no such object.
    virtual bool GetRenderObjectIndex(std::string_view /*objName*/, int32_t& index) const {
        index = -1;
        return false;
    }

    /// Null when the asset has no such object.
    virtual std::shared_ptr<IRenderObject> CreateRenderObject(Ref<Transform> parent, int32_t objIndex,
                                                              bool shadowEnable) = 0;

    std::shared_ptr<IRenderObject> CreateRenderObject(Ref<Transform> parent, std::string_view fbxName,
                                                      bool shadowEnable) {
        int32_t index = -1;
        return GetRenderObjectIndex(fbxName, index) ? CreateRenderObject(parent, index, shadowEnable) : nullptr;
    }
};

} // namespace orrin
