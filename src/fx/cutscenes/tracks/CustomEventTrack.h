#pragma once

#include "engine/anim/timeline/ClipOf.h"

namespace orrin {

class CustomEventBehaviour final : public ClipBehaviour {};

class CustomEventClip final : public ClipOf<CustomEventBehaviour> {};

/// This track and the records below carry data for the game's own tools; nothing here acts on them.
class CustomEventTrack final : public TimelineTrack {};

struct FunctionParam {
    static void Describe(TypeBuilder<FunctionParam>& type) {
        type.Field("paramName", &FunctionParam::paramName)
            .Field("paramType", &FunctionParam::paramType)
            .Field("paramValue", &FunctionParam::paramValue);
    }

    std::string paramName;
    std::string paramType;
    std::string paramValue;
};

struct CustomFunction {
    static void Describe(TypeBuilder<CustomFunction>& type) {
        type.Field("functionName", &CustomFunction::functionName)
            .Field("functionParams", &CustomFunction::functionParams);
    }

    std::string functionName;
    std::vector<FunctionParam> functionParams;
};

} // namespace orrin
