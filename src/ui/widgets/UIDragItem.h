#pragma once

#include <functional>

#include "engine/input/events/EventHandlers.h"
#include "engine/scene/Component.h"

namespace orrin {

/// Hands the steps of a drag to callbacks, if the drag began while the component was enabled.
class UIDragItem : public Component, public DragHandler {
public:
    using Callback = std::function<void(PointerEvent& event)>;

    static void Describe(TypeBuilder<UIDragItem>& type);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    Callback onBeginDrag;
    Callback onDrag;
    Callback onEndDrag;

private:
    void OnDestroying() override;

    void CallWhileDragging(const Callback& callback, PointerEvent& event) const;

    bool m_isDraging = false;
};

} // namespace orrin
