#pragma once

#include "engine/gfx/renderers/BatchGroup.h"
#include "render/batched/BRGRenderProperty.h"

namespace orrin::BRGRender {

/// The layout of a window, which is what shaders read. It is a row of arrays with one value for each instance, and no
/// padding: the object-to-world matrices, their inverses, then each custom property.
struct BRGRenderWindowDescriptor {
    static constexpr int32_t k_MatrixSize = sizeof(BRGRenderPackedMatrix);
    static constexpr int32_t k_MatricesSize = 2 * k_MatrixSize;

    BRGRenderWindowDescriptor(size_t windowSize, std::vector<BRGRenderProperty> customProperties);

    /// Where these arrays begin, in bytes. That of the object-to-world matrices begins at 0.
    size_t WorldToObjectStart() const { return ArrayStart(k_MatrixSize); }
    size_t StartOf(const BRGRenderProperty& custom) const { return ArrayStart(k_MatricesSize + custom.bufferOffset); }

    std::vector<BatchMetadata> GraphicsMetaDatas;
    std::vector<BRGRenderProperty> CustomProperticesDesc;
    int32_t CustomProperticesSizePerObj = 0;
    /// 0 when not even one fits.
    int32_t InstanceCountPerWindow = 0;

private:
    size_t ArrayStart(size_t earlierBytesPerInstance) const { return earlierBytesPerInstance * InstanceCountPerWindow; }
};

} // namespace orrin::BRGRender
