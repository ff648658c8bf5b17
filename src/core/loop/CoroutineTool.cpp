#include "core/loop/CoroutineTool.h"

#include <span>

#include "core/app/Core.h"
#include "engine/scene/SceneObject.h"

namespace orrin {

CoroutineHandle CoroutineTool::StartCoroutine(CoroutineID id, Task routine) {
    const Ref<MonoCoroutine> host = At(m_Monos, id);
    return {host, host->StartTask(std::move(routine))};
}

void CoroutineTool::StopAllCoroutines(CoroutineID id) {
    using Hosts = std::span<Ref<MonoCoroutine>>;
    const Hosts hosts = id == CoroutineID::Max ? Hosts(m_Monos) : Hosts(&At(m_Monos, id), 1);
    for (const Ref<MonoCoroutine> host : hosts) {
        if (host) {
            host->StopAllTasks();
        }
    }
}

void CoroutineTool::OnCreate() {
    m_Transform = Core::GetRoot("Coroutine");
    for (size_t i = 0; i < m_Monos.size(); ++i) {
        const auto id = static_cast<CoroutineID>(i);
        m_Monos[i] = SceneObject::Create(EnumName(id), m_Transform)->AddComponent<MonoCoroutine>();
        m_Monos[i]->mID = id;
    }
}

void CoroutineTool::OnRelease() {
    m_Monos = {};
    if (m_Transform) {
        m_Transform->sceneObject()->Destroy();
    }
}

} // namespace orrin
