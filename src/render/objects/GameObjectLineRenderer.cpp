/*
 * Adds an engine line renderer to its own object and, on release, resets the material, points,
 * width multiplier and colour that a user may have changed.
 */
#include "render/objects/GameObjectLineRenderer.h"

namespace orrin {

GameObjectLineRenderer::GameObjectLineRenderer(Ref<Transform> root, int layer)
    : GameObjectBase(k_Type, root, layer), LineRenderer(gameObject->AddComponent<engine::LineRenderer>()) {}

void GameObjectLineRenderer::SetColor(Color color) {
    LineRenderer->startColor = color;
    LineRenderer->endColor = color;
}

void GameObjectLineRenderer::OnRelease() {
    LineRenderer->sharedMaterial = nullptr;
    LineRenderer->SetPositionCount(0);
    LineRenderer->widthMultiplier = 1;
    SetColor(k_White);
}

} // namespace orrin
