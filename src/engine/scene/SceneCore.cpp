#include "engine/scene/SceneCore.h"

#include "engine/base/app/FrameStep.h"

namespace orrin::engine {

SceneCore& SceneCore::Instance() {
    static Immortal<SceneCore> scene;
    return *scene;
}

SceneCore::SceneCore() {
    OnFrameStep(FrameStep::Start).Add([this] {
        RunPass(Component::k_StartPass, [this](Component& component) {
            component.m_HasHook[Component::k_StartPass] = false;
            ListForHooks(component);
            component.OnStart();
        });
    });
    OnFrameStep(FrameStep::Update).Add([this] {
        RunPass(Component::k_FramePass, [](Component& component) { component.OnFrame(); });
    });
    OnFrameStep(FrameStep::LateUpdate).Add([this] {
        RunPass(Component::k_LateFramePass, [](Component& component) { component.OnLateFrame(); });
    });
    OnFrameStep(FrameStep::Destruction).Add([this] { FlushDestruction(); });
}

SceneObject& SceneCore::NewObject(std::string name, const TypeInfo& transformType) {
    SceneObject& object = *m_Objects.emplace_back(new SceneObject(std::move(name), transformType));
    object.m_OwnershipIndex = static_cast<uint32_t>(m_Objects.size() - 1);
    return object;
}

void SceneCore::Place(SceneObject& object, Ref<Transform> parent) {
    object.m_Transform->Link(parent.get());
    object.m_Transform->OnAttached();
    object.RefreshActivation();
}

void SceneCore::PlaceAtTop(const std::vector<SceneObject*>& objects) {
    const auto link = [&objects](std::vector<Component*>& affected) {
        for (SceneObject* object : objects) {
            object->m_Transform->Link(nullptr);
            object->UpdateActiveFlags(true, affected);
        }
    };
    Instance().CollectThenCall(link, [](Component& component) { component.Reconcile(); });
}

void SceneCore::ListForHooks(Component& component) {
    PassLists& lists = ListsOf(component);
    if (component.m_HasHook[Component::k_StartPass]) {
        lists[Component::k_StartPass].Add(component);
    } else {
        lists[Component::k_FramePass].Add(component);
        lists[Component::k_LateFramePass].Add(component);
    }
}

void SceneCore::QueueDestroy(SceneElement& element) {
    if (!std::exchange(element.m_IsDestroyQueued, true)) {
        m_DestroyQueue.emplace_back(&element);
    }
}

void SceneCore::Bury(SceneObject& object) {
    for (const std::unique_ptr<Component>& component : object.m_Components) {
        RetireComponent(*component);
    }
    object.Retire();

    const uint32_t index = object.m_OwnershipIndex;
    std::swap(m_Objects[index], m_Objects.back());
    m_Objects[index]->m_OwnershipIndex = index;
    m_Graveyard.push_back(std::move(m_Objects.back()));
    m_Objects.pop_back();
}

void SceneCore::Bury(std::unique_ptr<Component> component) {
    RetireComponent(*component);
    m_Graveyard.push_back(std::move(component));
}

void SceneCore::FlushDestruction() {
    // Destroy hooks and destructors may both destroy more.
    while (!m_DestroyQueue.empty() || !m_Graveyard.empty()) {
        for (size_t i = 0; i < m_DestroyQueue.size(); ++i) {
            if (SceneElement* element = m_DestroyQueue[i].get()) {
                RunGuarded([element] { element->DestroyImmediately(); }, element);
            }
        }
        m_DestroyQueue.clear();
        for (size_t i = 0; i < m_Graveyard.size(); ++i) {
            const std::unique_ptr<SceneElement> dead = std::move(m_Graveyard[i]);
        }
        m_Graveyard.clear();
    }
}

void SceneCore::NotifyPause(bool isPaused) {
    ForEachWoken([isPaused](Component& component) { component.OnPauseChanged(isPaused); });
}

void SceneCore::NotifyQuit() {
    ForEachWoken([](Component& component) { component.OnQuit(); });
}

void SceneCore::DestroyAll() {
    FlushDestruction();
    while (!roots.empty()) {
        roots.front()->m_Owner->DestroyImmediately();
        FlushDestruction();
    }
}

SceneCore::PassLists SceneCore::MakeLists() {
    return {HookList(Component::k_StartPass), HookList(Component::k_FramePass), HookList(Component::k_LateFramePass)};
}

SceneCore::PassLists& SceneCore::ListsOf(const Component& component) {
    return m_Lists[component.runsFirst() ? 0 : 1];
}

template <class Call>
void SceneCore::RunPass(Component::Pass pass, Call call) {
    for (PassLists& lists : m_Lists) {
        lists[pass].Run(call);
    }
}

template <class Call>
void SceneCore::ForEachWoken(Call call) {
    const auto collect = [this](std::vector<Component*>& components) {
        for (const Transform* root : roots) {
            root->m_Owner->CollectWoken(components);
        }
    };
    CollectThenCall(collect, call);
}

void SceneCore::RetireComponent(Component& component) {
    for (HookList& list : ListsOf(component)) {
        list.Remove(component);
    }
    component.Retire();
}

} // namespace orrin::engine
