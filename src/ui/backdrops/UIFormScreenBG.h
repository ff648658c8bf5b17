#pragma once

#include "ui/backdrops/CapturedScreen.h"
#include "ui/effects/UIEmptyRaycast.h"
#include "ui/forms/IUIFormObject.h"

namespace orrin::engine {
class RawImage;
}

namespace orrin {

class UIItem;

/// Puts a blurred capture of the screen, tinted with this graphic's colour, behind its form, which waits for the
/// picture before it shows. A device that cannot capture gets a dark veil at once.
class UIFormScreenBG : public UIEmptyRaycast, public IUIFormObject, public IScreenCaptureObject {
public:
    static void Describe(TypeBuilder<UIFormScreenBG>& type);

    void BeginPreShow() override;
    bool IsPreShowReadly() override { return m_ScreenTextureItem && m_IsReadly; }
    void SetLayer(std::string_view layerName, int sortingOrder) override;
    void OnUIRelease() override { SetReleased(true); }

    bool isReleased() const override { return m_isReleased; }
    BlurQuality blurQuality() const override { return m_BlurQuality; }
    CaptureCameraType targetCamera() const override { return m_TargetCamera; }
    void OnCaptureScreen(const AssetRef<RenderTexture>& renderTexture) override;

    /// Takes an item from the form manager to show the picture on, or gives the item and the picture back.
    void SetReleased(bool released);
    /// Shows the picture or the veil; drops a picture that has come too late.
    void CaptureEnd();

protected:
    void OnDestroying() override { SetReleased(true); }

private:
    /// Empty while it holds no item.
    Ref<RawImage> picture() const;
    void TakeItem();
    void GiveItemBack();

    BlurQuality m_BlurQuality = BlurQuality::High;
    CaptureCameraType m_TargetCamera = CaptureCameraType::UICamera;
    bool m_IsReadly = false;
    bool m_isReleased = true;
    CapturedScreen m_CapturedRT;
    Ref<UIItem> m_ScreenTextureItem;
};

} // namespace orrin
