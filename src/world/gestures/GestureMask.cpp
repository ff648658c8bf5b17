/*
 * Keeps an enabled mask known in two places: the active list, which answers `IsMask`, and the
 * gesture manager, which then offers gestures to the mask's own receiver.
 */
#include "world/gestures/GestureMask.h"

#include "engine/scene/types/Describe.h"
#include "world/gestures/GestureManager.h"

namespace orrin {

void GestureMask::Describe(TypeBuilder<GestureMask>& type) {
    type.Field("ClickMask", &GestureMask::ClickMask)
        .Field("DragMask", &GestureMask::DragMask)
        .Field("ScaleMask", &GestureMask::ScaleMask);
}

// Reads the flags of each enabled mask at the time of the call, so a changed flag counts at once;
// with none enabled the answer is false.
bool GestureMask::IsMask(GestureMaskType maskType) {
    return std::ranges::any_of(ActiveList<GestureMask>::members(),
                               [maskType](const GestureMask* mask) { return mask->Blocks(maskType); });
}

bool GestureMask::Blocks(GestureMaskType maskType) const {
    return (maskType == GestureMaskType::Click && ClickMask) || (maskType == GestureMaskType::Drag && DragMask) ||
           (maskType == GestureMaskType::Scale && ScaleMask);
}

void GestureMask::OnEnabled() {
    m_Entry.Join(*this);
    GestureManager::Instance().AddGesture(&m_MaskGesture);
}

void GestureMask::OnDisabled() {
    m_Entry.Leave();
    GestureManager::Instance().RemoveGesture(&m_MaskGesture);
}

} // namespace orrin
