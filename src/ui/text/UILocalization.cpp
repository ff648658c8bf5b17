/*
 * With a key set, waking finds the text object and registers for language changes; the start and
 * each later change then write the key through `SetText`, until destruction ends the registration.
 */
#include "ui/text/UILocalization.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"
#include "ui/text/ITextObjectExtension.h"

namespace orrin {

void UILocalization::Describe(TypeBuilder<UILocalization>& type) {
    type.Base<Component>().Field("mTextID", &UILocalization::mTextID);
}

void UILocalization::SetText() {
    if (!mTextID.empty() && m_Text) {
        ITextObjectExtension::SetText(m_Text, mTextID);
    }
}

void UILocalization::OnWake() {
    if (!mTextID.empty()) {
        m_Text = GetComponent<IUITextObject>();
        m_CacheId = LanguageController::Instance().AddLanguageChangeListener(*this);
    }
}

void UILocalization::OnDestroying() {
    m_Text = nullptr;
    // A component that woke with an empty key never registered and has nothing to remove.
    if (m_CacheId.IsVaild()) {
        LanguageController::Instance().RemoveLanguageChangeListener(std::exchange(m_CacheId, {}));
    }
}

} // namespace orrin
