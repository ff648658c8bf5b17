#pragma once

#include "engine/scene/SceneObject.h"
#include "platform/kit/BaseHelper.h"

namespace orrin {

class BaseUIHelper : public BaseHelper {
public:
    static constexpr const char* TAG = "BaseUIHelper";

    /// The SDK's dialog of that name, in the wrapper's theme and orientation. None, with an error, when it is missing.
    virtual Ref<SceneObject> FindGameObject(const std::string& name) const;

    /// The scene object whose children the dialogs are; the module sets it.
    std::string parentUIName;
    std::vector<std::string> dialogPrefabs = {"AgreementSignList", "AgreementSigned", "AgreementSignedConfirm",
                                              "AgreementSigning"};
};

} // namespace orrin
