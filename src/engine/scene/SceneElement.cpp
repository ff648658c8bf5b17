#include "engine/scene/SceneElement.h"

#include "engine/scene/SceneCore.h"

namespace orrin::engine {
namespace {

bool IsOrDerivesFrom(const Component& component, std::string_view typeName) {
    const TypeInfo* registered = TypeRegistry::Find(typeName);
    return component.type().name == typeName || (registered && registered->matches(component));
}

} // namespace

const std::string& SceneElement::name() const {
    return Deref(m_Owner).m_Name;
}

Ref<SceneObject> SceneElement::sceneObject() const {
    return m_Owner;
}

Ref<Transform> SceneElement::transform() const {
    return m_Owner ? m_Owner->m_Transform : nullptr;
}

Ref<Component> SceneElement::GetComponent(std::string_view typeName) const {
    for (const std::unique_ptr<Component>& component : Deref(m_Owner).m_Components) {
        if (IsOrDerivesFrom(*component, typeName)) {
            return component.get();
        }
    }
    return nullptr;
}

void SceneElement::Destroy() {
    SceneCore::Instance().QueueDestroy(*this);
}

bool SceneElement::Search(Scope scope, Inactive inactive, detail::ComponentVisitor& visitor) const {
    const SceneObject& object = Deref(m_Owner);
    if (std::ranges::any_of(object.m_Components, [&](const auto& component) { return visitor.Visit(*component); })) {
        return true;
    }
    if (scope == Scope::Below) {
        return std::ranges::any_of(object.m_Transform->m_Children, [&](const Transform* child) {
            return (inactive == Inactive::Include || child->m_Owner->m_ActiveSelf) &&
                   child->Search(scope, inactive, visitor);
        });
    }
    const Transform* above = scope == Scope::Above ? object.m_Transform->m_Parent : nullptr;
    while (above && inactive == Inactive::Skip && !above->m_Owner->m_ActiveInHierarchy) {
        above = above->m_Parent;
    }
    return above && above->Search(scope, inactive, visitor);
}

} // namespace orrin::engine
