#pragma once

#include "core/assets/AssetHandler.h"
#include "engine/scene/Transform.h"
#include "world/camera/IVirtualCamera.h"

namespace orrin::sample {

/// The lights of "Places/Lighting".
enum Daytime : int32_t { k_Day, k_Night };

/// What a small place stands on: daylight, a view, and the templates that it is given. Make it the place's first
/// member, so that it goes last. Its view is the lowest virtual camera, which others can blend over.
///
///     Stage m_Stage{{0, 12, -16}, {0, 0, 0}};
///     m_Stage.Add("Places/Meadow");
class Stage final : IVirtualCamera, NonCopyable {
public:
    Stage(float3 eye, float3 target);
    ~Stage() override;

    void Look(float3 eye, float3 target);
    /// The instance comes in a later frame, under `root`.
    void Add(const std::string& templateKey, InstanceCallback onLoaded = nullptr);
    /// Destroyed with the stage: release the models below it first.
    Ref<Transform> root() const { return m_Root; }

private:
    int32_t order() const override { return 0; }
    bool CameraIsMoving() const override { return false; }
    float weight() const override { return 1; }
    float filedOfView() const override { return 30; }
    float farClipPlane() const override { return 300; }
    float3 realPosition() const override { return m_Eye; }
    quaternion realRotation() const override { return m_Rotation; }

    float3 m_Eye{};
    quaternion m_Rotation;
    Ref<Transform> m_Root;
    std::vector<InstanceHandlerPtr> m_Instances;
};

} // namespace orrin::sample
