/*
 * Applies a list of authored shader values, in order, either to an object's override set or
 * straight to a material.
 */
#include "render/materials/MaterialPropertyArray.h"

#include <algorithm>

#include "engine/scene/types/Describe.h"
#include "render/materials/IMaterialPropObject.h"

namespace orrin {

void MaterialSingleProerty::Describe(TypeBuilder<MaterialSingleProerty>& type) {
    type.Field("enabled", &MaterialSingleProerty::enabled)
        .Field("propertyName", &MaterialSingleProerty::propertyName)
        .Field("type", &MaterialSingleProerty::type)
        .Field("value", &MaterialSingleProerty::value);
}

void MaterialPropertyArray::Describe(TypeBuilder<MaterialPropertyArray>& type) {
    type.Field("properties", &MaterialPropertyArray::properties);
}

void MaterialPropertyArray::SetupMaterialInfo(IMaterialPropObject* obj) const {
    if (!obj) {
        return;
    }
    // When two enabled entries share a name and type, the later one wins, since each is written
    // over the last.
    for (const MaterialSingleProerty& property : properties) {
        property.SetProperty(obj->materialPropSet());
    }
}

void MaterialPropertyArray::SetupMaterialInfo(Material& material) const {
    for (const MaterialSingleProerty& property : properties) {
        property.SetProperty(material);
    }
}

bool MaterialPropertyArray::Equals(std::span<const MaterialSingleProerty> other) const {
    // Order and length count, and so do disabled entries: the same values listed in another order
    // are not equal.
    return std::ranges::equal(properties, other);
}

} // namespace orrin
