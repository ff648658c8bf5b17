#pragma once

#include "engine/math/Color.h"
#include "render/features/IScreenCaptureObject.h"

namespace orrin {

/// The screen capture that a component holds, and gives back to the pool of temporaries.
class CapturedScreen : NonCopyable {
public:
    /// Shown instead of a capture on a device that cannot copy its colour buffer.
    static constexpr Color k_Veil{0, 0, 0, 0.9f};

    /// Queues a capture, which arrives through `OnCaptureScreen`.
    static void Request(Ref<IScreenCaptureObject> receiver);

    ~CapturedScreen() { Release(); }

    const AssetRef<RenderTexture>& texture() const { return m_Texture; }
    /// In place of the one it held.
    void Hold(AssetRef<RenderTexture> texture);
    void Release() { Hold(nullptr); }

private:
    AssetRef<RenderTexture> m_Texture;
};

} // namespace orrin
