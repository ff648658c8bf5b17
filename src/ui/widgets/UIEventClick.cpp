/*
 * Turns clicks into `onClick` calls, spaced by the real time since the last accepted one.
 */
#include "ui/widgets/UIEventClick.h"

#include "core/app/OrrinTime.h"
#include "engine/base/Callback.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void UIEventClick::Describe(TypeBuilder<UIEventClick>& type) {
    type.Base<Component>();
}

Ref<UIEventClick> UIEventClick::Get(Ref<SceneObject> obj) {
    return obj->GetOrAddComponent<UIEventClick>();
}

void UIEventClick::OnPointerClick(PointerEvent& /*event*/) {
    constexpr float k_DebounceSeconds = 0.2f;
    if (OrrinTime::realtimeSinceStartup - m_fRealtimeSinceStartup < k_DebounceSeconds) {
        return;
    }
    // Only an accepted tap moves the mark: after one at 10.0 s, a tap at 10.15 is dropped and one
    // at 10.25 counts.
    m_fRealtimeSinceStartup = OrrinTime::realtimeSinceStartup;
    CallIfSet(onClick);
}

} // namespace orrin
