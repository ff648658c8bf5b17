#pragma once

#include "engine/canvas/graphics/RawImage.h"
#include "ui/backdrops/CapturedScreen.h"

namespace orrin {

/// Shows a blurred capture of the screen, taken at each enable, in its own rectangle. It draws nothing until the first
/// one arrives, and a dark veil on a device that cannot capture.
class UIScreenTexture : public RawImage, public IScreenCaptureObject {
public:
    static void Describe(TypeBuilder<UIScreenTexture>& type);

    /// Asks for a new picture.
    void CaptureScreen() { CapturedScreen::Request(this); }

    bool isReleased() const override { return m_isReleased; }
    BlurQuality blurQuality() const override { return m_BlurQuality; }
    CaptureCameraType targetCamera() const override { return m_TargetCamera; }
    void OnCaptureScreen(const AssetRef<RenderTexture>& renderTexture) override;

protected:
    void PopulateMesh(VertexHelper& mesh) override;
    void OnEnabled() override;
    void OnDestroying() override;

private:
    BlurQuality m_BlurQuality = BlurQuality::High;
    CaptureCameraType m_TargetCamera = CaptureCameraType::UICamera;
    bool m_isReleased = false;
    CapturedScreen m_CapturedRT;
};

} // namespace orrin
