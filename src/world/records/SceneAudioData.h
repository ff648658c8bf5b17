#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/DataAsset.h"

namespace orrin {

/// An ambience set: the sound points of a scene.
class SceneAudioData : public DataAsset {
public:
    struct AudioData {
        static void Describe(TypeBuilder<AudioData>& type);

        /// In scene space.
        float3 position{};
        /// How far from the outline the ambience has faded to nothing.
        float radius = 0;
        /// The point is in view while a sphere of `radius` and this is.
        float farDis = 0;
        /// One that ends in "_3D" has a place.
        std::string auioEventName;
        /// True for an ambience, which `WorldAudioManager` fades; any other event just plays while it is in view.
        bool isRtpcControl = false;
        /// The outline of the area, relative to `position`.
        std::vector<float3> polygonPoints;
    };

    static void Describe(TypeBuilder<SceneAudioData>& type);

    std::vector<AudioData> sceneAudioData;
};

} // namespace orrin
