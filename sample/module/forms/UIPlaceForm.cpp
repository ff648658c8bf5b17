/*
 * Puts a place's name in the title bar, adds the buttons asked for, and has the place made by the
 * function in the open arguments.
 */
#include "forms/UIPlaceForm.h"

#include "forms/TitleBar.h"
#include "ui/forms/UIItemPool.h"
#include "ui/text/UICustomText.h"
#include "ui/widgets/UIGraphicButton.h"

namespace orrin::sample {

void UIPlaceForm::AddAction(const std::string& textKey, std::function<void()> action) const {
    const auto button = Part<UIItemPool>("Actions")->CreateComponentFromPool<UIGraphicButton>();
    button->sceneObject()->SetName(textKey);
    button->GetComponentBelow<UICustomText>()->SetLocalizedText(textKey);
    button->onClick = std::move(action);
}

void UIPlaceForm::SetHint(const std::string& textKey) const {
    formMono->GetComponent<TitleBar>()->SetHint(textKey);
}

void UIPlaceForm::OnAwake() {
    formMono->GetComponent<TitleBar>()->Show(m_OpenArgs.name);
    // The member stays null until make returns, so code that runs inside make cannot use it.
    m_Place = m_OpenArgs.make();
}

} // namespace orrin::sample
