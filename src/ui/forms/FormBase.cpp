/*
 * Links a form and its `UIFormMono` to each other, and has the manager forget a destroyed form.
 */
#include "ui/forms/FormBase.h"

#include "ui/forms/UIFormMono.h"
#include "ui/forms/UIFrameWork.h"

namespace orrin {

FormBase::~FormBase() {
    UIFrameWork::Instance().Forget(*this);
}

void FormBase::SetFormInfo(Ref<SceneObject> uiObject) {
    formMono = uiObject->GetComponent<UIFormMono>();
    formMono->formBase = this;
}

} // namespace orrin
