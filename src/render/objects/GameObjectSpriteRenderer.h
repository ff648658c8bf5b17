#pragma once

#include "core/objects/GameObjectBase.h"
#include "engine/gfx/renderers/SpriteRenderer.h"

namespace orrin {

/// A sliced sprite. It is handed out without a sprite and with the default material, but with the colour, size and
/// enabled flag that its last user left.
class GameObjectSpriteRenderer final : public GameObjectBase {
public:
    static constexpr GameObjectType k_Type = GameObjectType::SpriteRenderer;

    GameObjectSpriteRenderer(Ref<Transform> root, int layer);

    void SetSprite(AssetRef<Sprite> sprite) { m_SRenderer->sprite = std::move(sprite); }
    void SetMaterial(AssetRef<Material> material) { m_SRenderer->sharedMaterial = std::move(material); }
    void SetSize(float2 size) { m_SRenderer->size = size; }
    void SetEnabled(bool enabled) { m_SRenderer->SetEnabled(enabled); }
    void SetColor(Color color) { m_SRenderer->color = color; }
    /// On a copy of the material, so that no other renderer changes.
    void SetRenderQueue(int queue);

private:
    void OnRelease() override;

    Ref<SpriteRenderer> m_SRenderer;
    AssetRef<Material> m_DefaultMaterial;
};

} // namespace orrin
