/*
 * Decides once, as a drag begins, whether its steps reach the callbacks; the later steps go by
 * that flag and do not look at the enabled state again.
 */
#include "ui/widgets/UIDragItem.h"

#include "engine/base/Callback.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void UIDragItem::Describe(TypeBuilder<UIDragItem>& type) {
    type.Base<Component>();
}

void UIDragItem::OnBeginDrag(PointerEvent& event) {
    m_isDraging = isActiveAndEnabled();
    CallWhileDragging(onBeginDrag, event);
}

void UIDragItem::OnDrag(PointerEvent& event) {
    CallWhileDragging(onDrag, event);
}

void UIDragItem::OnEndDrag(PointerEvent& event) {
    // The flag is cleared afterwards, or the end of the drag would never be reported.
    CallWhileDragging(onEndDrag, event);
    m_isDraging = false;
}

void UIDragItem::OnDestroying() {
    onBeginDrag = onDrag = onEndDrag = nullptr;
}

void UIDragItem::CallWhileDragging(const Callback& callback, PointerEvent& event) const {
    if (m_isDraging) {
        CallIfSet(callback, event);
    }
}

} // namespace orrin
