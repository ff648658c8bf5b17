/*
 * Queues receivers with the capture feature's setting and swaps the one texture that a holder
 * owns.
 */
#include "ui/backdrops/CapturedScreen.h"

#include "engine/gfx/resources/RenderTexture.h"
#include "render/features/CaptureScreenSetting.h"

namespace orrin {

void CapturedScreen::Request(Ref<IScreenCaptureObject> receiver) {
    using RenderFeatureSettings::GetOrCreateFeatureSetting;
    Deref(GetOrCreateFeatureSetting<CaptureScreenSetting>(RenderFeatureType::CaptureScreenRender))
        .AddCaptureObject(receiver);
}

void CapturedScreen::Hold(AssetRef<RenderTexture> texture) {
    // The member already has its new value when the old texture goes back. `Release` comes through
    // here with null.
    RenderTexture::ReleaseTemporary(std::exchange(m_Texture, std::move(texture)));
}

} // namespace orrin
