#pragma once

#include <functional>
#include <string>
#include <vector>

#include "render/features/RenderFeatureSettings.h"

namespace orrin {

namespace engine {
class CommandBuffer;
struct RenderingData;
} // namespace engine

/// Records draws for one camera. It is called at every pass event that the pipeline asset lists for its name.
using CustomRenderFunction = std::function<void(RenderingData& renderingData, int passEvent, CommandBuffer& commands)>;

/// The draw callbacks that game code has registered, by name.
class CustomFunctionRenderFeatureSetting final : public RenderFeatureSettingBase {
public:
    RenderFeatureType featureType() const override { return RenderFeatureType::CustomFunctionRender; }
    bool enabled() const override { return true; }

    /// Takes the place of the function of that name; null removes it.
    void SetRenderFunction(std::string_view name, CustomRenderFunction function);
    /// `function` becomes a copy, or null.
    bool TryGetRenderFunction(std::string_view name, CustomRenderFunction& function) const;

private:
    struct FunctionCacheInfo {
        std::string name;
        CustomRenderFunction function;
    };

    std::vector<FunctionCacheInfo> m_FunctionCaches;
};

} // namespace orrin
