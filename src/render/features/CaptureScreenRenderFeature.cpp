/*
 * Copies the camera's picture after post-processing into a temporary texture, shrunk and blurred
 * as requested, and hands it to the object that asked for it. The pass carries the object and the
 * texture from setup through execution to cleanup, and a null texture means that there is nothing
 * to capture. The feature makes the pass once and enqueues it each time; whether anything is
 * captured is decided in the pass's setup.
 */
#include "render/features/CaptureScreenRenderFeature.h"

#include <limits>

#include "engine/gfx/resources/Material.h"
#include "engine/scene/types/Describe.h"
#include "render/StaticShaderID.h"
#include "render/features/CaptureScreenSetting.h"

namespace orrin {
namespace {

/// By this many halvings every side is down to one pixel, which more blurs leave as it is. A larger quality would
/// shift past the width of a size and blit for as long as it counts.
constexpr int k_MostHalvings = std::numeric_limits<int32_t>::digits;

class CaptureScreenRenderPass final : public RenderPass {
public:
    explicit CaptureScreenRenderPass(AssetRef<Material> material)
        : RenderPass(RenderPassEvent::k_AfterPostProcessing), m_Material(std::move(material)) {}

    void OnCameraSetup(CommandBuffer&, RenderingData& renderingData) override {
        auto* setting =
            RenderFeatureSettings::GetFeatureSetting<CaptureScreenSetting>(RenderFeatureType::CaptureScreenRender);
        m_TargetObject = setting ? setting->GetCaptureObject(renderingData.cameraData) : nullptr;
        if (!IsWanted(m_TargetObject)) {
            return;
        }
        // The quality counts both the halvings of each side and the blur iterations.
        m_BlurCount = std::clamp(static_cast<int>(m_TargetObject->blurQuality()), 0, k_MostHalvings);
        m_RtDesc = renderingData.cameraData.targetDescriptor;
        // Only colour is copied, so no depth buffer is needed.
        m_RtDesc.depthBits = 0;
        m_RtDesc.format = TextureFormat::RGBA8Srgb;
        // A quality of 2 turns 1920 x 1080 into 480 x 270. At 12 the shift would give 0, which is
        // raised to 1.
        m_RtDesc.width = std::max(1, m_RtDesc.width >> m_BlurCount);
        m_RtDesc.height = std::max(1, m_RtDesc.height >> m_BlurCount);
        m_TargetTexture = RenderTexture::GetTemporary(m_RtDesc);
    }

    void Execute(RenderContext& context, RenderingData& renderingData) override {
        if (!m_TargetTexture) {
            return;
        }
        const CommandBuffer::Pooled commands = CommandBuffer::Get();
        // This one blit does all the shrinking, so the blur works on the small texture only.
        commands->Blit(renderingData.cameraData.colorTarget, m_TargetTexture, m_Material, k_CopyPass);
        if (m_BlurCount > 0) {
            RecordBlur(*commands);
        }
        context.ExecuteCommandBuffer(*commands);
    }

    void OnCameraCleanup() override {
        // Both members are emptied before anything else, so the next camera starts without a
        // capture and the texture is dealt with once.
        const Ref<IScreenCaptureObject> object = std::exchange(m_TargetObject, nullptr);
        const AssetRef<RenderTexture> texture = std::exchange(m_TargetTexture, nullptr);
        // Asked again because the object may have been released since setup. On delivery the
        // texture is not released here: it passes to the object. Otherwise it goes back as a
        // temporary.
        if (texture && IsWanted(object)) {
            object->OnCaptureScreen(texture);
        } else {
            RenderTexture::ReleaseTemporary(texture);
        }
    }

private:
    // The values serve as pass indices for `Blit`, so their order has to match the passes of the
    // shader.
    enum ShaderPass { k_CopyPass, k_FirstBlurPass, k_SecondBlurPass };

    static bool IsWanted(Ref<IScreenCaptureObject> object) { return object && !object->isReleased(); }

    void RecordBlur(CommandBuffer& commands) const {
        const PropertyId between = StaticShaderID::ID_CaptureScreenBlurTexture;
        commands.GetTemporary(between, m_RtDesc);
        // Each round goes to the second texture and back, so the result ends in `m_TargetTexture`
        // whatever the count; a count of 3 makes six blits.
        for (int i = 0; i < m_BlurCount; ++i) {
            commands.Blit(m_TargetTexture, between, m_Material, k_FirstBlurPass);
            commands.Blit(between, m_TargetTexture, m_Material, k_SecondBlurPass);
        }
        commands.ReleaseTemporary(between);
    }

    AssetRef<Material> m_Material;
    Ref<IScreenCaptureObject> m_TargetObject;
    /// Only while a capture is under way.
    AssetRef<RenderTexture> m_TargetTexture;
    RenderTextureDescriptor m_RtDesc;
    int m_BlurCount = 0;
};

} // namespace

void CaptureScreenRenderFeature::Describe(TypeBuilder<CaptureScreenRenderFeature>& type) {
    type.Field("BlitShader", &CaptureScreenRenderFeature::BlitShader);
}

void CaptureScreenRenderFeature::Create() {
    // A repeated call keeps the existing pass and its material. Without a shader the pass is made
    // with a null material.
    if (!m_ScriptablePass) {
        m_ScriptablePass =
            std::make_shared<CaptureScreenRenderPass>(BlitShader ? MakeAsset<Material>(BlitShader) : nullptr);
    }
}

void CaptureScreenRenderFeature::AddRenderPasses(PassQueue& passes, RenderingData&) {
    // Relies on `Create` having run, as the pass is null until then.
    passes.Enqueue(m_ScriptablePass);
}

} // namespace orrin
