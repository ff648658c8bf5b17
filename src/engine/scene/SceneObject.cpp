/*
 * Builds, activates, clones and takes apart scene nodes. `Attach` and `UpdateActiveFlags` only
 * change structure and flags; hooks run afterwards on a list gathered through
 * `SceneCore::CollectThenCall`. An object's flag in the hierarchy derives from its parent's flag,
 * its own flag and whether it is dying, and `RefreshActivation` carries a change of these down the
 * subtree. Destruction disables the subtree, repeats the destroy hooks until a round runs none,
 * and only then unlinks and buries it.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Layers.h"
#include "engine/scene/SceneCloner.h"
#include "engine/scene/SceneCore.h"

namespace orrin::engine {

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent, bool active) {
    SceneObject& object = SceneCore::Instance().NewObject(std::move(name), TypeOf<Transform>());
    // Written directly, not through `SetActive`, which would refresh an object that has no place
    // yet.
    object.m_ActiveSelf = active;
    SceneCore::Place(object, parent);
    return &object;
}

SceneObject::SceneObject(std::string name, const TypeInfo& transformType) : m_Name(std::move(name)) {
    m_Owner = this;
    // The transform must be the first component: later code takes index 0 for it and `m_Transform`
    // for non-null.
    Attach(transformType, 0);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) != active) {
        RefreshActivation();
    }
}

void SceneObject::SetLayer(int layer) {
    // The check comes before the narrowing, as 256 would otherwise wrap to layer 0.
    m_Layer = static_cast<uint8_t>(CheckIndex(layer, Layers::k_Count));
}

Ref<SceneObject> SceneObject::Clone(Ref<Transform> parent) const {
    SceneObject& clone = SceneCloner::Clone(*this);
    SceneCore::Place(clone, parent);
    return &clone;
}

Ref<SceneObject> SceneObject::Clone(Ref<Transform> parent, float3 position, quaternion rotation) const {
    SceneObject& clone = SceneCloner::Clone(*this);
    clone.m_Transform->Link(parent.get());
    clone.m_Transform->OnAttached();
    // The pose is given in world space, so the parent must be linked first: under an unrotated,
    // unscaled parent at x = 10, a position of x = 12 is stored as 2. Activation comes last, so
    // that the hooks it runs see the final pose.
    clone.m_Transform->SetPositionAndRotation(position, rotation);
    clone.RefreshActivation();
    return &clone;
}

void SceneObject::DestroyImmediately() {
    // A hook that destroys this object again ends here. The flag also makes the refresh below
    // compute the whole subtree as inactive.
    if (std::exchange(m_IsDying, true)) {
        return;
    }
    RefreshActivation();
    // A hook may bring new components or children in, or destroy an ancestor, which finishes the work.
    while (!isDestroyed() && RunDestroyHooks()) {
    }
    if (!isDestroyed()) {
        m_Transform->Unlink();
        RetireSubtree();
    }
}

Component& SceneObject::Add(const TypeInfo& type, bool enabled) {
    if (isDestroyed()) {
        ThrowNullReference();
    }
    Component& component = Attach(type, m_Components.size());
    component.m_Enabled = enabled;
    AttachRequirementsOf(component);

    // Takes in the requirements just attached as well as the component itself. They stand before
    // it in the list, so they are reconciled first.
    const auto collectNew = [this](std::vector<Component*>& components) {
        for (const std::unique_ptr<Component>& each : m_Components) {
            if (!each->m_HasWoken) {
                components.push_back(each.get());
            }
        }
    };
    SceneCore::Instance().CollectThenCall(collectNew, [](Component& each) { each.Reconcile(); });
    return component;
}

Component& SceneObject::Attach(const TypeInfo& type, size_t index) {
    const bool isTransform = type.kind == TypeInfo::Kind::Transform;
    if (!type.create || (!isTransform && type.kind != TypeInfo::Kind::Component)) {
        throw InvalidOperationError(fmt::format("{} is not a component that can be added.", type.name));
    }
    std::unique_ptr<Component> owned(static_cast<Component*>(type.create()));
    Component& component = *owned;
    component.m_Type = &type;
    component.m_Owner = this;

    // In the constructor there is no transform to replace yet, so the first one goes through the
    // insertion below. For a replacement `index` is ignored, and the old transform stays alive
    // until its pose and links have been taken over.
    Transform* replaced = isTransform ? std::exchange(m_Transform, static_cast<Transform*>(&component)) : nullptr;
    if (replaced) {
        std::swap(m_Components.front(), owned);
        m_Transform->TakePlaceOf(*replaced);
        SceneCore::Instance().Bury(std::move(owned));
    } else {
        m_Components.insert(m_Components.begin() + static_cast<ptrdiff_t>(index), std::move(owned));
    }
    return component;
}

// Looks at the requirements of the base classes too. Each missing one goes directly before the
// component that needs it, but never before the transform: if A at index 2 requires B and B
// requires C, the order becomes C, B, A.
void SceneObject::AttachRequirementsOf(const Component& component) {
    for (const TypeInfo* type = component.m_Type; type; type = type->base) {
        for (const TypeInfo::Getter getRequired : type->requirements) {
            const TypeInfo& required = getRequired();
            if (std::ranges::none_of(m_Components, [&](const auto& each) { return required.matches(*each); })) {
                AttachRequirementsOf(Attach(required, std::max<size_t>(IndexOf(component), 1)));
            }
        }
    }
}

size_t SceneObject::IndexOf(const Component& component) const {
    return std::ranges::find(m_Components, &component, &std::unique_ptr<Component>::get) - m_Components.begin();
}

// The component must be on this object, since `IndexOf` answers the list's size for a stranger.
void SceneObject::RemoveComponent(Component& component) {
    const auto place = m_Components.begin() + static_cast<ptrdiff_t>(IndexOf(component));
    SceneCore::Instance().Bury(std::move(*place));
    m_Components.erase(place);
}

void SceneObject::RefreshActivation() {
    // Every flag is right before the first hook runs, and a hook that changes them again only leaves less to do.
    const Transform* parent = m_Transform->m_Parent;
    // A root that is neither under a parent nor at the top counts as having an inactive parent,
    // which keeps templates asleep.
    const bool isParentActive = parent ? parent->m_Owner->m_ActiveInHierarchy : m_IsAtTop;
    SceneCore::Instance().CollectThenCall(
        [&](std::vector<Component*>& affected) { UpdateActiveFlags(isParentActive, affected); },
        [](Component& component) { component.Reconcile(); });
}

void SceneObject::UpdateActiveFlags(bool isParentActive, std::vector<Component*>& affected) {
    const bool isActive = isParentActive && m_ActiveSelf && !m_IsDying;
    // Descendants derive their flags from this one, so if it stays the same the walk can stop
    // here.
    if (std::exchange(m_ActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const std::unique_ptr<Component>& component : m_Components) {
        affected.push_back(component.get());
    }
    for (const Transform* child : m_Transform->m_Children) {
        child->m_Owner->UpdateActiveFlags(isActive, affected);
    }
}

void SceneObject::CollectWoken(std::vector<Component*>& components) const {
    if (!m_ActiveInHierarchy) {
        return;
    }
    for (const std::unique_ptr<Component>& component : m_Components) {
        if (component->m_HasWoken) {
            components.push_back(component.get());
        }
    }
    for (const Transform* child : m_Transform->m_Children) {
        child->m_Owner->CollectWoken(components);
    }
}

// Answers whether any hook ran, so that the caller knows to go round again. Children are marked as
// dying only when their own turn comes; until then a parent's hook can still move them out, which
// `SetParent` refuses for a dying object.
bool SceneObject::RunDestroyHooks() {
    // Walking by index may step over something when a hook removes its neighbour; the caller's next round meets it.
    m_IsDying = true;
    bool hasRunAny = false;
    for (size_t i = 0; i < m_Components.size(); ++i) {
        if (Component& component = *m_Components[i]; !component.m_HasRunDestroyHook) {
            component.RunDestroyHook();
            hasRunAny = true;
        }
    }
    for (size_t i = 0; i < m_Transform->m_Children.size(); ++i) {
        hasRunAny |= m_Transform->m_Children[i]->m_Owner->RunDestroyHooks();
    }
    return hasRunAny;
}

void SceneObject::RetireSubtree() {
    // The list is emptied before the descent, so no retired transform keeps a link to its
    // children.
    for (Transform* child : std::exchange(m_Transform->m_Children, {})) {
        child->m_Parent = nullptr;
        child->m_Owner->RetireSubtree();
    }
    SceneCore::Instance().Bury(*this);
}

} // namespace orrin::engine
