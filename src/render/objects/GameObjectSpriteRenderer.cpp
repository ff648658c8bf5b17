/*
 * Sets up a sliced sprite renderer and restores its sprite and material on release.
 */
#include "render/objects/GameObjectSpriteRenderer.h"

#include "engine/gfx/resources/Material.h"

namespace orrin {

// The default material is read from the new component before a user can change it, so that
// `OnRelease` can restore it.
GameObjectSpriteRenderer::GameObjectSpriteRenderer(Ref<Transform> root, int layer)
    : GameObjectBase(k_Type, root, layer),
      m_SRenderer(gameObject->AddComponent<SpriteRenderer>()),
      m_DefaultMaterial(m_SRenderer->sharedMaterial) {
    m_SRenderer->drawMode = SpriteDrawMode::Sliced;
}

void GameObjectSpriteRenderer::SetRenderQueue(int queue) {
    if (const AssetRef<Material> own = m_SRenderer->material()) {
        own->SetRenderQueue(queue);
    }
}

void GameObjectSpriteRenderer::OnRelease() {
    SetSprite(nullptr);
    SetMaterial(m_DefaultMaterial);
}

} // namespace orrin
