#include "engine/scene/HookList.h"

namespace orrin::engine {

void HookList::Add(Component& component) {
    uint32_t& index = component.m_ListIndex[m_Pass];
    if (index == Component::k_NotListed && component.m_HasHook[m_Pass]) {
        index = static_cast<uint32_t>(m_Components.size());
        m_Components.push_back(&component);
    }
}

void HookList::Remove(Component& component) {
    const uint32_t index = std::exchange(component.m_ListIndex[m_Pass], Component::k_NotListed);
    if (index != Component::k_NotListed) {
        m_Components[index] = nullptr;
    }
}

void HookList::CloseGaps() {
    std::erase(m_Components, nullptr);
    for (uint32_t i = 0; i < m_Components.size(); ++i) {
        m_Components[i]->m_ListIndex[m_Pass] = i;
    }
}

} // namespace orrin::engine
