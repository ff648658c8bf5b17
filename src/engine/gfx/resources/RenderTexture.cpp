/*
 * Lends out render targets from a pool and keeps the one that stands for the screen. A released
 * texture goes to an idle list, where a later request with an equal descriptor finds it, and the
 * frame's Destruction step drops what has lain there too long. Named temporaries come from the
 * same pool and are set as shader globals as well. The GPU's target is made on first use and let
 * go together with the texture beneath it.
 */
#include "engine/gfx/resources/RenderTexture.h"

#include <algorithm>

#include "engine/base/app/Application.h"
#include "engine/base/app/FrameStep.h"
#include "engine/base/time/Clock.h"
#include "engine/gfx/shading/ShaderValues.h"

namespace orrin::engine {
namespace {

constexpr int k_ScreenDepthBits = 24;
constexpr int k_MaxIdleFrames = 60;

struct Temporaries {
    struct Idle {
        AssetRef<RenderTexture> texture;
        int32_t sinceFrame;
    };

    Temporaries() {
        // Both handlers keep `this`, so the pool must not move or be destroyed while they are
        // registered.
        Application::onUnloadUnused().Add([this] { idle.clear(); });
        OnFrameStep(FrameStep::Destruction).Add([this] {
            // A texture released in frame 100 can still be reused in frame 160 and is dropped in
            // frame 161.
            std::erase_if(
                idle, [](const Idle& entry) { return Clock::frame().frameCount - entry.sinceFrame > k_MaxIdleFrames; });
        });
    }

    std::vector<Idle> idle;
    /// A released name keeps its entry, so that taking it every frame allocates nothing.
    std::unordered_map<PropertyId, AssetRef<RenderTexture>> named;
};

Temporaries& TheTemporaries() {
    static Immortal<Temporaries> temporaries;
    return *temporaries;
}

} // namespace

const AssetRef<RenderTexture>& RenderTexture::OfScreen() {
    static Immortal<AssetRef<RenderTexture>> screen;
    // Built anew at each call, so a change of the screen's size takes effect the next time
    // somebody asks. With an equal descriptor `SetDescriptor` does nothing.
    const RenderTextureDescriptor descriptor{
        .width = Screen::width(), .height = Screen::height(), .depthBits = k_ScreenDepthBits};
    if (!*screen) {
        *screen = MakeAsset<RenderTexture>(descriptor);
        (*screen)->SetName("Screen");
    }
    (*screen)->SetDescriptor(descriptor);
    return *screen;
}

AssetRef<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor, TextureFilter filter) {
    std::vector<Temporaries::Idle>& idle = TheTemporaries().idle;
    // The first match is the one released longest ago. A reference that tests false is passed over
    // and leaves the list by age.
    const auto match = std::ranges::find_if(idle, [&](const Temporaries::Idle& entry) {
        return entry.texture && entry.texture->descriptor() == descriptor;
    });
    AssetRef<RenderTexture> texture;
    if (match == idle.end()) {
        texture = MakeAsset<RenderTexture>(descriptor);
    } else {
        texture = match->texture;
        idle.erase(match);
    }
    texture->m_IsLent = true;
    texture->SetFilter(filter);
    return texture;
}

void RenderTexture::ReleaseTemporary(const AssetRef<RenderTexture>& texture) {
    // The exchange clears the flag, so a second release of the same texture does nothing. Two
    // entries in the pool could lend one texture to two users.
    if (texture && std::exchange(texture->m_IsLent, false)) {
        TheTemporaries().idle.push_back({texture, Clock::frame().frameCount});
    }
}

AssetRef<RenderTexture> RenderTexture::GetTemporary(PropertyId id, const RenderTextureDescriptor& descriptor,
                                                    TextureFilter filter) {
    // Released before the new request, so that the pool can hand the same texture back when the
    // descriptor has not changed.
    ReleaseTemporary(id);
    const AssetRef<RenderTexture> texture = GetTemporary(descriptor, filter);
    ShaderGlobals().SetTexture(id, texture);
    return TheTemporaries().named[id] = texture;
}

AssetRef<RenderTexture> RenderTexture::FindTemporary(PropertyId id) {
    const auto& named = TheTemporaries().named;
    const auto found = named.find(id);
    return found == named.end() ? nullptr : found->second;
}

void RenderTexture::ReleaseTemporary(PropertyId id) {
    // Nothing is found both for a name never used and for one already released, so the `[]` below
    // never adds an entry.
    if (FindTemporary(id)) {
        ReleaseTemporary(std::exchange(TheTemporaries().named[id], nullptr));
        ShaderGlobals().SetTexture(id, nullptr);
    }
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor) {
    SetDescriptor(descriptor);
}

RenderTextureDescriptor RenderTexture::descriptor() const {
    return {width(), height(), format(), m_DepthBits, m_Samples, m_HasMips};
}

void RenderTexture::SetDescriptor(const RenderTextureDescriptor& descriptor) {
    if (descriptor != this->descriptor()) {
        // Throws for a bad size before it changes anything, so the fields below keep their old
        // values then. On success it also lets go of the GPU's target, which was made with the old
        // depth and samples.
        SetLayout({{descriptor.width, descriptor.height}, descriptor.format, false, descriptor.hasMips});
        m_DepthBits = descriptor.depthBits;
        m_Samples = descriptor.samples;
        m_HasMips = descriptor.hasMips;
    }
}

GpuHandle RenderTexture::gpuTarget() {
    if (!m_Target) {
        m_Target.Reset(Gpu::device().CreateTarget(gpuTexture(), m_DepthBits > 0, m_Samples));
    }
    return m_Target.handle();
}

} // namespace orrin::engine
