/*
 * Writes an authored value to an override set or a material, and blends or compares such values.
 * Both SetupPropertyValue overloads end in one template, so the two targets follow the same rules
 * for each type.
 */
#include "render/materials/MatierialPropertyValue.h"

#include "engine/gfx/resources/Material.h"
#include "engine/scene/types/Describe.h"
#include "render/materials/MaterialPropSet.h"

namespace orrin {
namespace {

// Target needs SetFloat, SetVector and SetTexture. With a texture type and no texture nothing is
// called, so the target keeps what it had.
template <class Target>
void Write(const MatierialPropertyValue& value, MaterialPropertyType type, PropertyId nameId, Target& target) {
    if (type == MaterialPropertyType::Float) {
        target.SetFloat(nameId, value.floatValue);
    } else if (type == MaterialPropertyType::Vector || type == MaterialPropertyType::Color) {
        target.SetVector(nameId, value.vectorValue);
    } else if (type == MaterialPropertyType::Texture && value.textureValue) {
        target.SetTexture(nameId, value.textureValue);
    }
}

} // namespace

void MatierialPropertyValue::Describe(TypeBuilder<MatierialPropertyValue>& type) {
    type.Field("floatValue", &MatierialPropertyValue::floatValue)
        .Field("vectorValue", &MatierialPropertyValue::vectorValue)
        .Field("textureValue", &MatierialPropertyValue::textureValue);
}

MatierialPropertyValue MatierialPropertyValue::Lerp(const MatierialPropertyValue& start,
                                                    const MatierialPropertyValue& target, float weight) {
    // From 2 to 4 with a weight of 1.5 the float overshoots to 5, while a vector stops at its
    // target.
    return {start.floatValue + (target.floatValue - start.floatValue) * weight,
            start.vectorValue + (target.vectorValue - start.vectorValue) * std::clamp(weight, 0.0F, 1.0F), nullptr};
}

// All three fields are compared, even those that the property's type does not use. Textures are
// equal when they are the same object, not when their contents match.
bool MatierialPropertyValue::Equals(const MatierialPropertyValue& other) const {
    return ValueEquals(floatValue, other.floatValue) && vectorValue == other.vectorValue &&
           textureValue.get() == other.textureValue.get();
}

void MatierialPropertyValue::SetupPropertyValue(MaterialPropertyType type, PropertyId nameId,
                                                MaterialPropSet& propertySet) const {
    Write(*this, type, nameId, propertySet);
}

void MatierialPropertyValue::SetupPropertyValue(MaterialPropertyType type, PropertyId nameId,
                                                Material& material) const {
    Write(*this, type, nameId, material);
}

} // namespace orrin
