#include "startup/screens/DialogController.h"

#include "core/util/OrrinExtUtil.h"
#include "engine/scene/Scene.h"

namespace orrin {

void DialogController::OnCreate() {
    dialogObj = Scene::Find("Main/UIRoot/RootCanvas/CanvasLayer/SDK/UIHotfixDialogForm");
}

void DialogController::Show(const std::string&, const std::string&, const std::string&, Action, const std::string&,
                            Action) {
    OrrinExtUtil::ExtSetActive(dialogObj, true);
}

void DialogController::Close() {
    OrrinExtUtil::ExtSetActive(dialogObj, false);
}

} // namespace orrin
