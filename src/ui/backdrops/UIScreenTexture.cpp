/*
 * Requests a capture at each enable, holds the one that arrives, and keeps the mesh empty while
 * there is neither a capture nor a reason to draw the veil.
 */
#include "ui/backdrops/UIScreenTexture.h"

#include "core/util/ShaderUtil.h"
#include "engine/gfx/resources/RenderTexture.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void UIScreenTexture::Describe(TypeBuilder<UIScreenTexture>& type) {
    type.Base<RawImage>()
        .Field("m_BlurQuality", &UIScreenTexture::m_BlurQuality)
        .Field("m_TargetCamera", &UIScreenTexture::m_TargetCamera);
}

void UIScreenTexture::OnCaptureScreen(const AssetRef<RenderTexture>& renderTexture) {
    m_CapturedRT.Hold(renderTexture);
    SetTexture(renderTexture);
    // `PopulateMesh` depends on whether a capture is held, so the mesh must be built again.
    SetVerticesDirty();
}

void UIScreenTexture::PopulateMesh(VertexHelper& mesh) {
    // An earlier capture survives disabling, so it is drawn again until its successor arrives.
    if (m_CapturedRT.texture() || !ShaderUtil::CopyColorEnable()) {
        RawImage::PopulateMesh(mesh);
    }
}

void UIScreenTexture::OnEnabled() {
    RawImage::OnEnabled();
    if (ShaderUtil::CopyColorEnable()) {
        CaptureScreen();
    } else {
        SetColor(CapturedScreen::k_Veil);
    }
}

void UIScreenTexture::OnDestroying() {
    m_isReleased = true;
    m_CapturedRT.Release();
}

} // namespace orrin
