#pragma once

#include "engine/scene/Asset.h"

namespace orrin {

namespace engine {
class RenderTexture;
}

enum class CaptureCameraType : int32_t { BaseCamera, UICamera, Max };

/// As a number it is both how often the capture's size is halved and how often it is blurred; numbers past `VeryHigh`
/// do more of both.
enum class BlurQuality : int32_t { None, Low, Mediem, High, VeryHigh };

/// A component that wants a picture of the screen: see `CaptureScreenSetting`.
class IScreenCaptureObject {
public:
    /// True once it no longer wants one.
    virtual bool isReleased() const = 0;
    virtual BlurQuality blurQuality() const = 0;
    virtual CaptureCameraType targetCamera() const = 0;
    /// The texture is a temporary, which the receiver gives back with `RenderTexture::ReleaseTemporary`.
    virtual void OnCaptureScreen(const AssetRef<RenderTexture>& renderTexture) = 0;

protected:
    ~IScreenCaptureObject() = default;
};

} // namespace orrin
