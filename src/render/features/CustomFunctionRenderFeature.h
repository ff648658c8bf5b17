#pragma once

#include "engine/gfx/pipeline/RenderPass.h"
#include "engine/gfx/pipeline/RenderPipeline.h"

namespace orrin {

/// Runs the callbacks of `CustomFunctionRenderFeatureSetting` at the pass events that are listed for their names.
class CustomFunctionRenderFeature final : public RenderFeature {
public:
    struct FunctionInfo {
        static void Describe(TypeBuilder<FunctionInfo>& type);

        std::string FunctionName;
        int RenderPassEvent = 0;
    };

    static void Describe(TypeBuilder<CustomFunctionRenderFeature>& type);

    void Create() override;
    void AddRenderPasses(PassQueue& passes, RenderingData& renderingData) override;

    /// A name may be listed at several events.
    std::vector<FunctionInfo> m_RenderFunctions;

private:
    std::vector<std::shared_ptr<RenderPass>> m_RenderPassArray;
};

} // namespace orrin
