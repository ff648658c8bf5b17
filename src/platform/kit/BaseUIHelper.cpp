#include "platform/kit/BaseUIHelper.h"

#include "engine/base/Names.h"
#include "engine/scene/Scene.h"
#include "platform/SDKWrapper.h"
#include "platform/kit/LogUtils.h"

namespace orrin {

Ref<SceneObject> BaseUIHelper::FindGameObject(const std::string& name) const {
    const bool isPortrait = SDKWrapper::IsPortrait && name != "SignedAgreementsEntrance";
    const std::string childName = name + (isPortrait ? "Portrait" : "") + EnumName(SDKWrapper::ThemeStyle);
    const std::string searched = childName + ", parentUI:" + parentUIName;

    const Ref<SceneObject> parent = Scene::Find(parentUIName);
    const Ref<Transform> child = parent ? parent->transform()->Find(childName) : nullptr;
    if (!child) {
        LogUtils::Error(TAG, "can not find " + searched);
        return nullptr;
    }
    LogUtils::Info(TAG, "find " + searched + "gameObject " + childName);
    return child->sceneObject();
}

} // namespace orrin
