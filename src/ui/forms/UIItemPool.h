#pragma once

#include "engine/scene/SceneObject.h"

namespace orrin {

/// Clones one template on demand and keeps the clones that are handed back. It works before it has woken.
class UIItemPool : public Component {
public:
    static void Describe(TypeBuilder<UIItemPool>& type);

    /// Finds the template and deactivates it; only the first call does anything.
    void Init();

    /// The clone that was handed back last, or a new one: active, at position zero, and the last child of `parent`,
    /// else of `m_Container`, else of the pool.
    Ref<SceneObject> CreateGameObjectFromPool(Ref<Transform> parent = nullptr);
    template <class T>
    Ref<T> CreateComponentFromPool(Ref<Transform> parent = nullptr) {
        return CreateGameObjectFromPool(parent)->GetComponent<T>();
    }

    /// It is not checked that the item is one of this pool's, or that it is out.
    void RemoveGameObjectToPool(Ref<SceneObject> item);
    void RemoveComponentToPool(Ref<Component> component);
    /// Takes back every clone that is out.
    void RemoveAll();

    /// Destroys the idle clones.
    void ClearCache();

    Ref<Transform> m_Container;
    /// The template, or any component on it.
    Ref<SceneElement> m_ItemProtoType;
    bool m_DeActiveIntoPool = true;
    bool DeActiveSelfAwake = false;

private:
    void OnWake() override;
    void OnStart() override { Init(); }
    void OnDestroying() override;

    Ref<SceneObject> MakeClone(Ref<Transform> parent);
    /// Empty when no idle clone is left alive.
    Ref<SceneObject> ReuseClone(Ref<Transform> parent);

    bool m_Init = false;
    Ref<SceneObject> m_Templete;
    std::vector<Ref<SceneObject>> m_PoolStack;
    /// The clones that are out, oldest first.
    std::vector<Ref<SceneObject>> m_ItemList;
    /// That of the newest clone.
    float3 m_LocalScale{1};
};

} // namespace orrin
