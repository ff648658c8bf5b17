/*
 * Holds one sprite request at a time and puts its result on the object's renderer. An icon is
 * turned into its asset key and takes the same path as a key.
 */
#include "ui/images/UISpriteLoader.h"

#include "core/assets/AssetManager.h"
#include "core/schema/SchemaBridge.h"
#include "core/schema/ScpIcon.h"
#include "engine/gfx/renderers/SpriteRenderer.h"
#include "engine/gfx/resources/Sprite.h"
#include "ui/images/UIImage.h"

namespace orrin {

void UISpriteLoader::SetSprite(uint32_t iconID) {
    if (const auto& icon = SchemaBridge_UKey<ScpIcon>::Instance().Get(iconID); icon.IsVaild) {
        SetSprite(icon.Value.GetAssetKey());
    }
}

void UISpriteLoader::SetSprite(const std::string& sKey) {
    if (m_destroyed || isDestroyed()) {
        throw Error(UIImage::k_DestroyedMessage);
    }
    ReleaseHandler(m_Handler);
    m_Handler = AssetManager::Instance().LoadAsset<Sprite>(
        sKey, AssetType::UITexture, [this](const AssetHandlerPtr<Sprite>& handler) { Show(handler); });
}

void UISpriteLoader::Show(const AssetHandlerPtr<Sprite>& handler) {
    // One that never woke keeps its request until its memory is freed.
    if (!isDestroyed()) {
        // Looked up when the first result arrives and then kept; the object must have a renderer
        // by that time.
        spriteRenderer = spriteRenderer ? spriteRenderer : GetComponent<SpriteRenderer>();
        spriteRenderer->sprite = handler ? handler->mAsset() : nullptr;
    }
}

void UISpriteLoader::OnDestroying() {
    // From here on `SetSprite` throws, so no new request can follow the release.
    m_destroyed = true;
    ReleaseHandler(m_Handler);
}

} // namespace orrin
