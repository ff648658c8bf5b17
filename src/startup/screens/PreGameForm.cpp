/*
 * Lets callers address the widgets of a scene form by index. The form and its component list are
 * looked up once, on construction, while each call fetches its widget anew by index and type.
 */
#include "startup/screens/PreGameForm.h"

#include "core/util/OrrinExtUtil.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextGraphic.h"
#include "ui/widgets/UIGraphicButton.h"

namespace orrin {

// The second initialiser reads m_Object, so m_Object has to stay declared before m_Widgets.
PreGameForm::PreGameForm(std::string_view path)
    : m_Object(Scene::Find(path)), m_Widgets(m_Object ? m_Object->GetComponent<UIItem>() : nullptr) {}

void PreGameForm::SetShown(bool shown) const {
    OrrinExtUtil::ExtSetActive(m_Object, shown);
}

void PreGameForm::SetShown(int widget, bool shown) const {
    OrrinExtUtil::ExtSetActive(Get<SceneElement>(widget), shown);
}

void PreGameForm::SetText(int label, const std::string& text) const {
    if (const Ref<TextGraphic> widget = Get<TextGraphic>(label)) {
        widget->SetText(text);
    }
}

void PreGameForm::SetAction(int button, std::function<void()> action) const {
    if (const Ref<UIGraphicButton> widget = Get<UIGraphicButton>(button)) {
        widget->onClick = std::move(action);
    }
}

void PreGameForm::SetButton(int button, const std::string& text, std::function<void()> action) const {
    SetAction(button, std::move(action));
    if (const Ref<UIGraphicButton> widget = Get<UIGraphicButton>(button)) {
        // Inactive labels are included, so that a button can be given its text while it is hidden.
        if (const Ref<TextGraphic> label = widget->GetComponentBelow<TextGraphic>(Inactive::Include)) {
            label->SetText(text);
        }
        widget->SetText(text);
    }
}

} // namespace orrin
