#pragma once

#include <string>

#include "core/assets/AssetHandler.h"
#include "engine/scene/Component.h"

namespace orrin::engine {
class Sprite;
class SpriteRenderer;
} // namespace orrin::engine

namespace orrin {

/// Loads a sprite, by key or by icon, into the sprite renderer on its object.
class UISpriteLoader : public Component {
public:
    ~UISpriteLoader() override { ReleaseHandler(m_Handler); }

    /// An unknown icon does nothing.
    void SetSprite(uint32_t iconID);
    /// Throws once it is destroyed.
    void SetSprite(const std::string& sKey);

protected:
    void OnDestroying() override;

private:
    void Show(const AssetHandlerPtr<Sprite>& handler);

    Ref<SpriteRenderer> spriteRenderer;
    AssetHandlerPtr<Sprite> m_Handler;
    bool m_destroyed = false;
};

} // namespace orrin
