/*
 * Passes the active flag through to the item, and ends the timer before the subclass cleans up.
 */
#include "ui/forms/UIWidget.h"

#include "core/util/OrrinExtUtil.h"

namespace orrin {

bool UIWidgetBase::GetActive() const {
    return OrrinExtUtil::ExtGetActive(m_UIItem);
}

void UIWidgetBase::SetActive(bool isActive) {
    OrrinExtUtil::ExtSetActive(m_UIItem, isActive);
}

void UIWidgetBase::Release() {
    baseTimeHandle.Dispose();
    OnUnInitialize();
}

} // namespace orrin
