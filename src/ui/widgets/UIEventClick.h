#pragma once

#include <functional>

#include "engine/input/events/EventHandlers.h"
#include "engine/scene/Component.h"

namespace orrin {

/// Makes any object tappable. Each one ignores a tap within 0.2 s of its last, whatever the buttons' shared cooldown.
///
///     UIEventClick::Get(backdrop)->onClick = [this] { Close(); };
class UIEventClick : public Component, public ClickHandler {
public:
    static void Describe(TypeBuilder<UIEventClick>& type);

    /// Adds one to an object that has none.
    static Ref<UIEventClick> Get(Ref<SceneObject> obj);

    void OnPointerClick(PointerEvent& event) override;

    std::function<void()> onClick;

private:
    void OnDestroying() override { onClick = nullptr; }

    /// When the last tap was accepted.
    float m_fRealtimeSinceStartup = 0;
};

} // namespace orrin
