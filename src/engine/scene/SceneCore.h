#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/HookList.h"
#include "engine/scene/SceneObject.h"

namespace orrin::engine {

/// The scene's own state: who owns the objects, who gets the per-frame hooks, and what dies at the end of the frame.
/// For the scene's classes and the frame loop; everyone else uses "Scene.h".
class SceneCore : NonCopyable {
public:
    static SceneCore& Instance();

    SceneCore();

    /// A new object, outside the scene.
    SceneObject& NewObject(std::string name, const TypeInfo& transformType);
    /// Puts an object that has no parent under `parent`, or at the top, and runs the hooks that this calls for.
    static void Place(SceneObject& object, Ref<Transform> parent);
    /// The same for several top-level objects, all of which are there before the first hook runs.
    static void PlaceAtTop(const std::vector<SceneObject*>& objects);

    void ListForHooks(Component& component);

    void QueueDestroy(SceneElement& element);
    /// These retire it now, and free it at the end of the frame.
    void Bury(SceneObject& object);
    void Bury(std::unique_ptr<Component> component);
    /// The frame's last step: carries out the deferred destructions and frees what has died.
    void FlushDestruction();

    void NotifyPause(bool isPaused);
    void NotifyQuit();
    /// Destroys every object of the scene, also those that destroy hooks make.
    void DestroyAll();

    /// Collects components and then calls each that is still alive. Calls may nest, and allocate nothing once warm.
    template <class Collect, class Call>
    void CollectThenCall(Collect collect, Call call) {
        const size_t begin = m_Collected.size();
        collect(m_Collected);
        for (size_t i = begin, end = m_Collected.size(); i < end; ++i) {
            if (Component& component = *m_Collected[i]; !component.isDestroyed()) {
                RunGuarded([&] { call(component); }, &component);
            }
        }
        m_Collected.resize(begin);
    }

    std::vector<Transform*> roots;

private:
    using PassLists = std::array<HookList, Component::k_PassCount>;

    static PassLists MakeLists();
    PassLists& ListsOf(const Component& component);
    template <class Call>
    void RunPass(Component::Pass pass, Call call);
    template <class Call>
    void ForEachWoken(Call call);
    void RetireComponent(Component& component);

    /// Those that run first, then the rest.
    std::array<PassLists, 2> m_Lists = {MakeLists(), MakeLists()};
    std::vector<std::unique_ptr<SceneObject>> m_Objects;
    std::vector<Ref<SceneElement>> m_DestroyQueue;
    std::vector<std::unique_ptr<SceneElement>> m_Graveyard;
    std::vector<Component*> m_Collected;
};

} // namespace orrin::engine
