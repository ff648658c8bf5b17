#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace orrin::test {

/// What all probes have been through since the last call, as "name:hook " for each.
inline std::string& Trace() {
    static std::string trace;
    return trace;
}

inline std::string TakeTrace() {
    return std::exchange(Trace(), {});
}

/// Notes its hooks in the trace, and runs `action` inside the one named `actOn`, once.
class Probe : public Component {
public:
    static Ref<Probe> Make(std::string name, Ref<Component> parent = nullptr, bool active = true) {
        return SceneObject::Create(std::move(name), parent ? parent->transform() : nullptr, active)
            ->AddComponent<Probe>();
    }

    void On(std::string hook, std::function<void()> action) {
        m_ActOn = std::move(hook);
        m_Action = std::move(action);
    }

private:
    void OnWake() override { Note("wake"); }
    void OnEnabled() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disable"); }
    void OnDestroying() override { Note("destroy"); }
    void OnParentChanged() override { Note("parent"); }
    void OnPauseChanged(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    void Note(const std::string& hook) {
        Trace() += name() + ':' + hook + ' ';
        if (hook == m_ActOn && m_Action) {
            std::exchange(m_Action, nullptr)();
        }
    }

    std::string m_ActOn;
    std::function<void()> m_Action;
};

} // namespace orrin::test
