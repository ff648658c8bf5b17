/*
 * Keeps three kinds of list in step: one list for each layer, the main stack and the back history.
 * `Push` picks the lists by the form's type, layer and name, while the calls that remove or raise
 * a form search them without asking its instance.
 */
#include "ui/forms/UIStack.h"

#include <algorithm>

#include "ui/forms/FormBase.h"
#include "ui/forms/UIFormMono.h"

namespace orrin {
namespace {

constexpr std::string_view m_IgnoreUINames[] = {
    "UIMainForm",      "UILineTipForm",      "UICommonHeadHUDForm", "UIBuildingSelectHUDForm", "UICircleLoadingForm",
    "UILoginForm",     "UILoadingForm",      "UIMapLineTipForm",    "UISceneObjClickInfoForm", "UIEffectFlyForm",
    "UINoticeBarForm", "UISelectWorkerForm", "UISwitchAccountForm",
};

void MoveToEnd(UIStack::Forms& forms, FormBase& form) {
    // `std::erase` returns how many entries it took out, so a list that lacks the form does not
    // gain it. Raising a standalone form therefore leaves the main stack as it was.
    if (std::erase(forms, &form) > 0) {
        forms.push_back(&form);
    }
}

} // namespace

bool IgnoreUIForBack::IsIgnore(std::string_view name) {
    return std::ranges::count(m_IgnoreUINames, name) > 0;
}

// Needs a live `formMono`, and does not look for an earlier entry of the same form.
void UIStack::Push(FormBase& form) {
    At(m_ActiveUIData, form.formMono->layerType).push_back(&form);
    if (form.formMono->uiType != UIType::Standalone) {
        stack.push_back(&form);
    }
    if (!IgnoreUIForBack::IsIgnore(form.uiName())) {
        fullStack.push_back(&form);
    }
}

FormBase* UIStack::Pop() {
    FormBase* top = Peek();
    if (top) {
        Remove(*top);
    }
    return top;
}

void UIStack::Remove(FormBase& form) {
    std::erase(stack, &form);
    RemoveLayerData(form);
}

void UIStack::RemoveLayerData(FormBase& form) {
    // The instance that knows its layer may be gone.
    for (Forms& layer : m_ActiveUIData) {
        std::erase(layer, &form);
    }
    std::erase(fullStack, &form);
}

void UIStack::Top(FormBase& form) {
    MoveToEnd(stack, form);
    TopLayerData(form);
}

void UIStack::TopLayerData(FormBase& form) {
    for (Forms& layer : m_ActiveUIData) {
        MoveToEnd(layer, form);
    }
    MoveToEnd(fullStack, form);
}

bool UIStack::Contains(const FormBase& form) const {
    if (!form.formMono) {
        return false;
    }
    // A standalone form never enters `stack`, so only its layer's list can tell.
    const bool isStandalone = form.formMono->uiType == UIType::Standalone;
    return std::ranges::count(isStandalone ? At(m_ActiveUIData, form.formMono->layerType) : stack, &form) > 0;
}

} // namespace orrin
