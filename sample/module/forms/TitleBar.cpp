/*
 * Clones a bar from a template into the form's object, fills in its texts and lets its button
 * close the form. With a name set in the data this happens on waking, otherwise when `Show` is
 * called.
 */
#include "forms/TitleBar.h"

#include "engine/scene/types/Describe.h"
#include "ui/forms/FormBase.h"
#include "ui/forms/UIFormMono.h"
#include "ui/text/UILocalization.h"
#include "ui/widgets/UIGraphicButton.h"

namespace orrin::sample {

void TitleBar::Describe(TypeBuilder<TitleBar>& type) {
    type.Field("m_Template", &TitleBar::m_Template).Field("m_Name", &TitleBar::m_Name);
}

void TitleBar::Show(const std::string& name) {
    m_Bar = m_Template->root()->Clone(transform());
    m_Bar->SetName("Bar");
    // Makes the bar the first child, ahead of the form's own parts.
    m_Bar->transform()->SetSiblingIndex(0);
    SetLabel("Title", name);
    SetHint(name + "_Hint");
    m_Bar->SetActive(true);
    // The form is looked up at the click, not now.
    m_Bar->GetComponentBelow<UIGraphicButton>()->onClick = [this] { GetComponent<UIFormMono>()->formBase->Close(); };
}

void TitleBar::OnWake() {
    if (!m_Name.empty()) {
        Show(m_Name);
    }
}

void TitleBar::SetLabel(std::string_view label, const std::string& textKey) const {
    const Ref<UILocalization> localization = m_Bar->transform()->Find(label)->GetComponent<UILocalization>();
    localization->mTextID = textKey;
    localization->SetText();
}

} // namespace orrin::sample
