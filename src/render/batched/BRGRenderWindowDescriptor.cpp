/*
 * Works out how many instances a window holds and where each property's array starts in it.
 */
#include "render/batched/BRGRenderWindowDescriptor.h"

#include "render/StaticShaderID.h"

namespace orrin::BRGRender {

BRGRenderWindowDescriptor::BRGRenderWindowDescriptor(size_t windowSize, std::vector<BRGRenderProperty> customProperties)
    : CustomProperticesDesc(std::move(customProperties)) {
    for (BRGRenderProperty& property : CustomProperticesDesc) {
        property.bufferOffset = CustomProperticesSizePerObj;
        CustomProperticesSizePerObj += property.PropertySize();
    }
    // Rounded down, and needed before addArray, since array starts are multiples of it. With 80
    // custom bytes, a window of 16384 bytes holds 16384 / 176 = 93 instances; the inverses start
    // at 93 * 48 = 4464 and the first custom array at 8928.
    InstanceCountPerWindow = static_cast<int32_t>(windowSize / (k_MatricesSize + CustomProperticesSizePerObj));

    const auto addArray = [this](PropertyId id, size_t start) {
        GraphicsMetaDatas.push_back({id, static_cast<uint32_t>(start) | BatchMetadata::k_PerInstance});
    };
    addArray(StaticShaderID::ID_ObjectToWorld, 0);
    addArray(StaticShaderID::ID_WorldToObject, WorldToObjectStart());
    for (const BRGRenderProperty& property : CustomProperticesDesc) {
        addArray(property.NameID, StartOf(property));
    }
}

} // namespace orrin::BRGRender
