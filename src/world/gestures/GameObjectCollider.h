/*
 * Bundles a collider of a chosen shape with its click and drag listeners into a pooled object,
 * whose components are made once and kept while `Init` and `OnRelease` switch the collider on and
 * off.
 */
#pragma once

#include "core/objects/GameObjectBase.h"
#include "engine/physics/Collider.h"
#include "world/gestures/ObjectListeners.h"

namespace orrin {

/// A pooled collider with the listeners that say who takes its clicks and drags.
template <class Shape, GameObjectType Kind>
class GameObjectCollider final : public GameObjectBase {
public:
    static constexpr GameObjectType k_Type = Kind;

    GameObjectCollider(Ref<Transform> root, int layer) : GameObjectBase(k_Type, root, layer) {}

    // These initialisers run after the base constructor, which they need for `gameObject`.
    const Ref<Shape> collider = gameObject->template AddComponent<Shape>();
    const Ref<ObjectClickListener> clickListener = gameObject->template AddComponent<ObjectClickListener>();
    const Ref<ObjectDragListener> dragListener = gameObject->template AddComponent<ObjectDragListener>();

private:
    void Init() override { collider->SetEnabled(true); }

    void OnRelease() override {
        // The components outlive the release, so a link left here would send the next user's
        // clicks and drags to the previous receiver.
        clickListener->clickObj = nullptr;
        dragListener->dragObj = nullptr;
        collider->SetEnabled(false);
    }
};

using GameObjectBoxCollider = GameObjectCollider<BoxCollider, GameObjectType::BoxCollider>;
using GameObjectSphereCollider = GameObjectCollider<SphereCollider, GameObjectType::SphereCollider>;

} // namespace orrin
