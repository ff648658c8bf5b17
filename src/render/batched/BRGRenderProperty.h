#pragma once

#include "engine/gfx/shading/PropertyId.h"
#include "engine/math/Matrix.h"

namespace orrin::BRGRender {

enum class BRGRenderPropertyType : int32_t { Float, Float4, PackedMatrix, Float4x4 };

/// An affine matrix as a window holds it: four columns without their bottom row.
struct BRGRenderPackedMatrix {
    BRGRenderPackedMatrix() = default;
    explicit BRGRenderPackedMatrix(const float4x4& matrix)
        : c0(matrix[0]), c1(matrix[1]), c2(matrix[2]), c3(matrix[3]) {}

    bool operator==(const BRGRenderPackedMatrix&) const = default;

    float3 c0{};
    float3 c1{};
    float3 c2{};
    float3 c3{};
};

static_assert(sizeof(BRGRenderPackedMatrix) == 48);

/// A shader property of which each batched object has a value of its own.
struct BRGRenderProperty {
    /// In bytes; 0 for what is no type.
    static constexpr int32_t GetBufferLen(BRGRenderPropertyType type) {
        switch (type) {
            case BRGRenderPropertyType::Float:
                return sizeof(float);
            case BRGRenderPropertyType::Float4:
                return sizeof(float4);
            case BRGRenderPropertyType::PackedMatrix:
                return sizeof(BRGRenderPackedMatrix);
            case BRGRenderPropertyType::Float4x4:
                return sizeof(float4x4);
        }
        return 0;
    }

    int32_t PropertySize() const { return GetBufferLen(ValueType); }

    PropertyId NameID;
    BRGRenderPropertyType ValueType = BRGRenderPropertyType::Float;
    /// Into an object's block of custom values; a descriptor assigns it.
    int32_t bufferOffset = 0;
};

} // namespace orrin::BRGRender
