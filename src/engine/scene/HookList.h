#pragma once

#include <vector>

#include "engine/base/app/Console.h"
#include "engine/scene/Component.h"

namespace orrin::engine {

/// The components that get one of the per-frame hooks, in the order they were enabled. One that is disabled, or turns
/// out not to have the hook, drops out when the next pass reaches it; so toggling within a frame costs nothing.
class HookList {
public:
    using Pass = Component::Pass;

    explicit HookList(Pass pass) : m_Pass(pass) {}

    /// Does nothing when it is listed already or has no such hook.
    void Add(Component& component);
    /// For a component whose memory is about to go.
    void Remove(Component& component);

    /// Calls those that were listed when it began.
    template <class Call>
    void Run(Call call) {
        const size_t count = m_Components.size();
        bool hasGaps = false;
        for (size_t i = 0; i < count; ++i) {
            Component* component = m_Components[i];
            if (component && component->m_IsRunning && component->m_HasHook[m_Pass]) [[likely]] {
                RunGuarded([&] { call(*component); }, component);
            } else {
                hasGaps = true;
                if (component) {
                    Remove(*component);
                }
            }
        }
        if (hasGaps) {
            CloseGaps();
        }
    }

private:
    void CloseGaps();

    Pass m_Pass;
    std::vector<Component*> m_Components;
};

} // namespace orrin::engine
