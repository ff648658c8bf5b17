#pragma once

#include <span>

#include "engine/scene/Ref.h"
#include "world/records/SceneAudioData.h"

namespace orrin::engine {
class Camera;
}

namespace orrin {

class MapAudioObject;

/// The points in view of one ambience event. It sets the parameter "Rtpc_" and the event's name. All its points take
/// the outline and the radius of the first.
class WorldAudioRtpcGroup : NonCopyable, public std::enable_shared_from_this<WorldAudioRtpcGroup> {
public:
    static std::shared_ptr<WorldAudioRtpcGroup> Create(const SceneAudioData::AudioData& data);
    /// Stops the event, and leaves the parameter at 100.
    void Release();

    void AddAudioObject(MapAudioObject& obj);
    /// True when it was a member and others are left.
    bool RemoveAudioObject(const MapAudioObject& obj);
    void SetAudioEnable(bool enable);
    /// From 0 to 1, by how near the ground in the middle of the screen is to the nearest area.
    float RefreshRtpcValue(Ref<Camera> camera, float2 screenCenter);

    /// The polygon's points are relative to `objPos`. 0 inside it, and the largest float when it has no points.
    static float CalculateClosestDistanceToPolygon(float3 point, float3 objPos, std::span<const float3> polygon);
    /// Seen from above, by the even-odd rule.
    static bool IsPointInPolygon(float3 point, std::span<const float3> polygon, float3 objPos);
    static float DistancePointToLineSegment(float3 point, float3 a, float3 b);

    const std::string& eventName() const { return data.auioEventName; }

private:
    bool m_AudioEnable = false;
    std::string m_RtpcName;
    std::vector<std::shared_ptr<MapAudioObject>> m_TotalObjects;
    SceneAudioData::AudioData data;
};

} // namespace orrin
