#pragma once

#include "engine/gfx/shading/PropertyId.h"
#include "engine/math/Vector.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {
class Material;
class Texture;
} // namespace orrin::engine

namespace orrin {

class MaterialPropSet;

/// A colour is written as a vector, without conversion.
enum class MaterialPropertyType : int32_t { Float, Vector, Color, Texture };

/// One authored value of a shader property; a `MaterialPropertyType` says which field counts.
struct MatierialPropertyValue {
    static void Describe(TypeBuilder<MatierialPropertyValue>& type);

    /// `weight` is clamped for the vector but not for the float. The result has no texture.
    static MatierialPropertyValue Lerp(const MatierialPropertyValue& start, const MatierialPropertyValue& target,
                                       float weight);

    bool Equals(const MatierialPropertyValue& other) const;
    bool operator==(const MatierialPropertyValue& other) const { return Equals(other); }

    /// A missing texture is not written.
    void SetupPropertyValue(MaterialPropertyType type, PropertyId nameId, MaterialPropSet& propertySet) const;
    void SetupPropertyValue(MaterialPropertyType type, PropertyId nameId, Material& material) const;

    float floatValue = 0;
    float4 vectorValue{};
    AssetRef<Texture> textureValue;
};

} // namespace orrin
