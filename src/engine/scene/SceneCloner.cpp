#include "engine/scene/SceneCloner.h"

#include "engine/scene/SceneCore.h"

namespace orrin::engine {

SceneObject& SceneCloner::Clone(const SceneObject& original) {
    SceneCloner cloner;
    SceneObject& clone = cloner.CopyStructure(*original.m_Owner, nullptr);
    clone.m_Name += "(Clone)";
    try {
        cloner.CopyFields();
    } catch (...) {
        clone.DestroyImmediately();
        throw;
    }
    return clone;
}

Object* SceneCloner::CloneOf(Object* original) {
    const auto* element = dynamic_cast<SceneElement*>(original);
    return element && element->m_Clone ? element->m_Clone : original;
}

SceneCloner::~SceneCloner() {
    for (SceneElement* original : m_Originals) {
        original->m_Clone = nullptr;
    }
}

SceneObject& SceneCloner::CopyStructure(SceneObject& original, Transform* parent) {
    SceneObject& clone = SceneCore::Instance().NewObject(original.m_Name, original.m_Transform->type());
    clone.tag = original.tag;
    clone.isStatic = original.isStatic;
    clone.m_Layer = original.m_Layer;
    clone.m_ActiveSelf = original.m_ActiveSelf;
    Pair(original, clone);

    for (const std::unique_ptr<Component>& component : original.m_Components) {
        const bool isTransform = component.get() == original.m_Transform;
        Component& copy = isTransform ? *clone.m_Transform : clone.Attach(component->type(), clone.m_Components.size());
        copy.m_Enabled = component->m_Enabled;
        Pair(*component, copy);
        m_Components.emplace_back(&copy, component.get());
    }
    if (parent) {
        clone.m_Transform->Link(parent);
    }
    for (const Transform* child : original.m_Transform->m_Children) {
        CopyStructure(*child->m_Owner, clone.m_Transform);
    }
    return clone;
}

void SceneCloner::Pair(SceneElement& original, SceneElement& clone) {
    original.m_Clone = &clone;
    m_Originals.push_back(&original);
}

void SceneCloner::CopyFields() const {
    for (const auto& [copy, original] : m_Components) {
        copy->type().Copy(dynamic_cast<void*>(copy), dynamic_cast<const void*>(original));
    }
    for (const auto& [copy, original] : m_Components) {
        copy->OnLoaded();
    }
}

} // namespace orrin::engine
