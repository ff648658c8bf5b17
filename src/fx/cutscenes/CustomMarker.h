#pragma once

#include <string>

#include "engine/anim/timeline/Timeline.h"
#include "engine/math/Color.h"

namespace orrin {

/// A moment of a guide cut-scene, which a `TimeLinePlayer` acts on.
class CustomMarker final : public TimelineMarker {
public:
    static void Describe(TypeBuilder<CustomMarker>& type);

    /// Raises the guide event, posts the sound and asks for the fade, as far as it has them.
    void Excute() const;

    /// A note for authors.
    std::string description;
    std::string guideGroupID;
    std::string sonraName;
    bool needPause = true;
    /// Gives the camera back to the game until the cut-scene is played again.
    bool freeCamera = false;
    bool doFade = false;
    Color fromColor;
    Color toColor;
    /// Of the fade, in seconds.
    float duration = 0;
};

} // namespace orrin
