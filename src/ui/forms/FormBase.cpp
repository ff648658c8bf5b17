#include "ui/forms/FormBase.h"

#include "ui/forms/UIFormMono.h"

namespace orrin {

void FormBase::SetFormInfo(Ref<SceneObject> uiObject) {
    formMono = uiObject->GetComponent<UIFormMono>();
    formMono->formBase = this;
}

} // namespace orrin
