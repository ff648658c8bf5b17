#pragma once

#include <functional>
#include <string>

#include "core/assets/AssetHandler.h"
#include "engine/canvas/graphics/Image.h"

namespace orrin {

/// The image of every form. It loads sprites by key or by icon, and holds them for as long as it shows them.
///
///     icon->SetSprite("Atlas/Items[Sword]");
///     icon->SetSprite(item.iconID, [] { ... });
///
/// A key that is set before the first enable loads then. Once it is destroyed, the setters and `Clear` throw.
class UIImage : public Image {
public:
    static constexpr const char* k_DestroyedMessage =
        "the UIImage has been destroyed, but you are tryint to access it!";

    static void Describe(TypeBuilder<UIImage>& type);

    ~UIImage() override { ReleaseHandlers(); }

    using Image::SetSprite;
    /// The callback replaces one that is waiting. It also runs after a failed load, which leaves no sprite.
    void SetSprite(std::string sKey, std::function<void()> callBack = nullptr);
    /// 0 clears, and an unknown icon does nothing; neither calls back.
    void SetSprite(uint32_t iconID, std::function<void()> callBack = nullptr);
    /// Goes back to the template's sprite.
    void Clear();

    void SetUIImageColor(Color color);
    /// Moves it to a material of its own. A value of 1 changes nothing.
    void SetUISelectEffects(bool enableOutline, float brightness, float saturation, float contrast);

    /// Records the current sprite as the template's, once.
    void InitSprite();
    /// Loads the key that was set last.
    void FlushSprite();

    /// Without a sprite it draws nothing, instead of its plain rectangle.
    bool mHideOnNullSprite = true;
    bool autoNativeSize = false;
    /// A load is complete, callback included, when the call that started it returns.
    bool blockLoad = true;

protected:
    void PopulateMesh(VertexHelper& mesh) override;
    void OnEnabled() override;
    void OnDestroying() override;

private:
    void ThrowIfDestroyed() const;
    void ShowLoaded();
    void ReleaseHandlers();

    bool m_destroyed = false;
    bool m_inited = false;
    std::string m_sKey;
    AssetHandlerPtr<Sprite> m_assetHandler;
    /// The load in flight.
    AssetHandlerPtr<Sprite> m_tempAssetHandler;
    std::function<void()> m_CallBack;
    AssetRef<Sprite> m_initSprite;
};

} // namespace orrin
