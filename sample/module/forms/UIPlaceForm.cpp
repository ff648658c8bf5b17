#include "forms/UIPlaceForm.h"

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
    Part<UICustomText>("Hint")->SetLocalizedText(textKey);
}

void UIPlaceForm::OnAwake() {
    Part<UIGraphicButton>("Back")->onClick = [this] { Close(); };
    Part<UICustomText>("Title")->SetLocalizedText(m_OpenArgs.name);
    SetHint(m_OpenArgs.name + "_Hint");
    m_Place = m_OpenArgs.make();
}

} // namespace orrin::sample
