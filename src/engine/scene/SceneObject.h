#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace orrin::engine {

/// Hints for tools; the engine only stores them.
enum class HideFlags : uint8_t {
    None = 0,
    NotSaved = 1,
    NotSwept = 2,
    HiddenInHierarchy = 4,
    HiddenInInspector = 8,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

/// A named node of the scene: a transform and the components on it. The scene owns it; hold it by `Ref`.
///
///     Ref<SceneObject> lamp = SceneObject::Create("Lamp", transform());
///     lamp->AddComponent<Light>()->SetIntensity(2);
///     lamp->Destroy();
class SceneObject final : public SceneElement {
public:
    /// At the origin of `parent`, or at the top of the scene when there is none.
    static Ref<SceneObject> Create(std::string name = "New Object", Ref<Transform> parent = nullptr,
                                   bool active = true);

    void SetName(std::string name) { m_Name = std::move(name); }

    /// The object's own flag.
    bool activeSelf() const { return m_ActiveSelf; }
    /// Whether it and all its ancestors are active. Never for a part of a template.
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    int layer() const { return m_Layer; }
    /// Throws unless it is from 0 to 31.
    void SetLayer(int layer);

    /// Adds the components that the type requires first. On an active object the new ones wake before this returns.
    /// A class derived from `Transform` takes the place of the object's transform, whose `Ref`s then test false.
    template <class T>
    Ref<T> AddComponent(bool enabled = true) {
        static_assert(std::is_default_constructible_v<T>, "A component needs a public default constructor.");
        return static_cast<T*>(&Add(TypeOf<T>(), enabled));
    }
    Ref<Component> AddComponent(const TypeInfo& type, bool enabled = true) { return &Add(type, enabled); }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// The transform is component 0.
    int componentCount() const { return static_cast<int>(m_Components.size()); }
    Ref<Component> componentAt(int index) const { return At(m_Components, index).get(); }

    /// Copies the subtree, with the same local pose, under `parent`; the copy's name ends in "(Clone)". Authored fields
    /// are copied and references into the subtree follow it. The whole copy exists before its first hook runs.
    Ref<SceneObject> Clone(Ref<Transform> parent = nullptr) const;
    /// The same at a world pose.
    Ref<SceneObject> Clone(Ref<Transform> parent, float3 position, quaternion rotation) const;

    /// Disables the subtree, runs its destroy hooks, parents first, and only then takes it apart. A child that a hook
    /// moves out survives.
    void DestroyImmediately() override;

    std::string tag;
    HideFlags hideFlags = HideFlags::None;
    bool isStatic = false;
    /// Of a top-level object: loading a scene does not destroy it.
    bool survivesSceneLoads = false;

private:
    friend class Component;
    friend class SceneCloner;
    friend class SceneCore;
    friend class SceneElement;
    friend class SceneReader;
    friend class SceneTemplate;
    friend class Transform;

    SceneObject(std::string name, const TypeInfo& transformType);

    Component& Add(const TypeInfo& type, bool enabled);
    /// Makes a component and puts it at `index`, running no hook.
    Component& Attach(const TypeInfo& type, size_t index);
    void AttachRequirementsOf(const Component& component);
    size_t IndexOf(const Component& component) const;
    void RemoveComponent(Component& component);

    /// Brings the subtree's active flags up to date, then runs the hooks that this calls for.
    void RefreshActivation();
    void UpdateActiveFlags(bool isParentActive, std::vector<Component*>& affected);
    void CollectWoken(std::vector<Component*>& components) const;
    bool RunDestroyHooks();
    void RetireSubtree();

    std::string m_Name;
    std::vector<std::unique_ptr<Component>> m_Components;
    Transform* m_Transform = nullptr;
    uint32_t m_OwnershipIndex = 0;
    uint8_t m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    /// A subtree whose root has no parent and is not at the top is a template, or is still being built.
    bool m_IsAtTop = false;
};

} // namespace orrin::engine
