#pragma once

#include <span>
#include <string>
#include <vector>

#include "render/materials/MatierialPropertyValue.h"

namespace orrin {

class IMaterialPropObject;

/// An authored value for the shader property of that name.
struct MaterialSingleProerty {
    static void Describe(TypeBuilder<MaterialSingleProerty>& type);

    /// To a `MaterialPropSet` or a `Material`, when it is enabled.
    template <class Target>
    void SetProperty(Target& target) const {
        if (enabled) {
            value.SetupPropertyValue(type, propertyName, target);
        }
    }

    bool operator==(const MaterialSingleProerty&) const = default;
    bool Equals(const MaterialSingleProerty& other) const { return *this == other; }

    bool enabled = false;
    std::string propertyName;
    MaterialPropertyType type = MaterialPropertyType::Float;
    MatierialPropertyValue value;
};

/// The values that make one variant of a material.
struct MaterialPropertyArray {
    static void Describe(TypeBuilder<MaterialPropertyArray>& type);

    /// Nothing for null.
    void SetupMaterialInfo(IMaterialPropObject* obj) const;
    void SetupMaterialInfo(Material& material) const;

    bool Equals(std::span<const MaterialSingleProerty> other) const;

    std::vector<MaterialSingleProerty> properties;
};

} // namespace orrin
