#pragma once

#include "engine/gfx/shading/PropertyId.h"
#include "engine/math/Vector.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {
class Texture;
}

namespace orrin {

class MaterialPropSet;

/// Owns a `MaterialPropSet`, and passes its changes on to renderers or children.
class IMaterialPropObject {
public:
    virtual MaterialPropSet& materialPropSet() = 0;

    /// The set has changed as a whole, by a reset, a merge or a clear.
    virtual void MaterialPropChanged() = 0;
    virtual void OnMaterialPropertyFloatValueSet(PropertyId nameId, float value) = 0;
    virtual void OnMaterialPropertyVectorValueSet(PropertyId nameId, float4 value) = 0;
    virtual void OnMaterialPropertyTextureValueSet(PropertyId nameId, const AssetRef<Texture>& value) = 0;

protected:
    ~IMaterialPropObject() = default;
};

} // namespace orrin
