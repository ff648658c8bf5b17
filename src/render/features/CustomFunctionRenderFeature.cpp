/*
 * Turns each listed pair of name and event into a pass that looks its callback up when it
 * executes. Because the lookup comes that late, a callback can be registered, replaced or removed
 * without rebuilding the passes. A pass that finds no callback records nothing.
 */
#include "render/features/CustomFunctionRenderFeature.h"

#include "engine/scene/types/Describe.h"
#include "render/features/CustomFunctionRenderFeatureSetting.h"

namespace orrin {
namespace {

class CustomFunctionRenderPass final : public RenderPass {
public:
    CustomFunctionRenderPass(std::string functionName, int event)
        : RenderPass(event), m_FunctionName(std::move(functionName)) {}

    void Execute(RenderContext& context, RenderingData& renderingData) override {
        // This lookup does not create the setting, so it gives null until something else has made
        // it.
        const auto* setting = RenderFeatureSettings::GetFeatureSetting<CustomFunctionRenderFeatureSetting>(
            RenderFeatureType::CustomFunctionRender);
        // The callback is a copy and stays alive through the call even if it replaces or removes
        // itself in the setting.
        if (CustomRenderFunction function; setting && setting->TryGetRenderFunction(m_FunctionName, function)) {
            const CommandBuffer::Pooled commands = CommandBuffer::Get(m_FunctionName);
            function(renderingData, renderPassEvent, *commands);
            context.ExecuteCommandBuffer(*commands);
        }
    }

private:
    std::string m_FunctionName;
};

} // namespace

void CustomFunctionRenderFeature::FunctionInfo::Describe(TypeBuilder<FunctionInfo>& type) {
    type.Field("FunctionName", &FunctionInfo::FunctionName).Field("RenderPassEvent", &FunctionInfo::RenderPassEvent);
}

void CustomFunctionRenderFeature::Describe(TypeBuilder<CustomFunctionRenderFeature>& type) {
    type.Field("m_RenderFunctions", &CustomFunctionRenderFeature::m_RenderFunctions);
}

void CustomFunctionRenderFeature::Create() {
    // Once passes exist, a repeated call keeps them, with the names and events they were built
    // from.
    if (!m_RenderPassArray.empty()) {
        return;
    }
    for (const FunctionInfo& info : m_RenderFunctions) {
        m_RenderPassArray.push_back(
            std::make_shared<CustomFunctionRenderPass>(info.FunctionName, info.RenderPassEvent));
    }
}

void CustomFunctionRenderFeature::AddRenderPasses(PassQueue& passes, RenderingData&) {
    for (const std::shared_ptr<RenderPass>& pass : m_RenderPassArray) {
        passes.Enqueue(pass);
    }
}

} // namespace orrin
