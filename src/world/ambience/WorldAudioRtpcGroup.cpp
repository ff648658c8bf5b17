/*
 * Turns the distance between the spot looked at and the event's areas into a loudness. On each
 * refresh the nearest point decides: its value starts or stops the event, is sent as the parameter
 * and goes back to the manager for the music. The static functions below do the geometry, with
 * outlines given relative to their point.
 */
#include "world/ambience/WorldAudioRtpcGroup.h"

#include "core/containers/ObjectPool.h"
#include "core/util/OrrinExtCamera.h"
#include "fx/audio/SonraAudioManager.h"
#include "world/ambience/MapAudioObject.h"
#include "world/ambience/WorldAudioManager.h"

namespace orrin {
namespace {

/// At this value of its parameter and below, the event is stopped.
constexpr float k_Inaudible = 1;

} // namespace

std::shared_ptr<WorldAudioRtpcGroup> WorldAudioRtpcGroup::Create(const SceneAudioData::AudioData& data) {
    std::shared_ptr<WorldAudioRtpcGroup> group = ObjectPool<WorldAudioRtpcGroup>::Get();
    group->m_RtpcName.assign("Rtpc_").append(data.auioEventName);
    group->data = data;
    return group;
}

void WorldAudioRtpcGroup::Release() {
    // Stops the event through the flag, so the recycled group is left disabled and its next user
    // can start its own event.
    SetAudioEnable(false);
    SonraAudioManager::Instance().SetRtpcValue(m_RtpcName, WorldAudioManager::RTPC_MAX_VALUE);
    m_TotalObjects.clear();
    ObjectPool<WorldAudioRtpcGroup>::Recycle(*this);
}

void WorldAudioRtpcGroup::AddAudioObject(MapAudioObject& obj) {
    // Shares ownership through `shared_from_this` but points at `obj` itself, so the list can hold
    // the derived type.
    const std::shared_ptr<MapAudioObject> point(obj.shared_from_this(), &obj);
    if (std::ranges::find(m_TotalObjects, point) == m_TotalObjects.end()) {
        m_TotalObjects.push_back(point);
    }
}

bool WorldAudioRtpcGroup::RemoveAudioObject(const MapAudioObject& obj) {
    const bool wasMember = std::erase_if(m_TotalObjects, [&obj](const auto& point) { return point.get() == &obj; }) > 0;
    // On false the manager drops the whole group, as it does when the last point leaves.
    return wasMember && !m_TotalObjects.empty();
}

void WorldAudioRtpcGroup::SetAudioEnable(bool enable) {
    // Acts only on a change, since this is called on each refresh and would otherwise restart the
    // event every frame.
    if (std::exchange(m_AudioEnable, enable) != enable) {
        SonraAudioManager& audio = SonraAudioManager::Instance();
        enable ? audio.PlayAudio(eventName()) : audio.StopAudio(eventName());
    }
}

float WorldAudioRtpcGroup::RefreshRtpcValue(Ref<Camera> camera, float2 screenCenter) {
    float value = 0;
    for (const std::shared_ptr<MapAudioObject>& point : m_TotalObjects) {
        const float3 position = point->worldPosition();
        // Taken at the point's own height, so that the distance is measured level with its area.
        const float3 lookedAt = OrrinExtUtil::ScreenToWorldPosition(camera, screenCenter, position.y);
        const float distance = CalculateClosestDistanceToPolygon(lookedAt, position, data.polygonPoints);
        // Inside counts as 1 without a division, which would be 0 / 0 for a radius of 0. Outside,
        // a radius of 50 and a distance of 20 give 0.6, and from 50 on the value is 0.
        value = Max(value, distance == 0 ? 1 : 1 - Clamp01(distance / data.radius));
    }
    const float parameter = value * WorldAudioManager::RTPC_MAX_VALUE;
    // With a radius of 200, a distance of 199 gives a parameter of 0.5, so the event stops just
    // before the edge.
    SetAudioEnable(parameter > k_Inaudible);
    SonraAudioManager::Instance().SetRtpcValue(m_RtpcName, parameter);
    return value;
}

float WorldAudioRtpcGroup::CalculateClosestDistanceToPolygon(float3 point, float3 objPos,
                                                             std::span<const float3> polygon) {
    if (IsPointInPolygon(point, polygon, objPos)) {
        return 0;
    }
    // Without points the loop is skipped and this value is returned, which the refresh turns into
    // silence.
    float closest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < polygon.size(); ++i) {
        // The remainder joins the last point to the first and closes the outline.
        const float3 next = polygon[(i + 1) % polygon.size()];
        closest = Min(closest, DistancePointToLineSegment(point, objPos + polygon[i], objPos + next));
    }
    return closest;
}

bool WorldAudioRtpcGroup::IsPointInPolygon(float3 point, std::span<const float3> polygon, float3 objPos) {
    bool isInside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const float3 a = objPos + polygon[i];
        const float3 b = objPos + polygon[(i + polygon.size() - 1) % polygon.size()];
        // Counts the edges crossed by a ray towards greater x. Only an edge with one end on each
        // side of the point's z passes the first test, so the division is never by 0. In a square
        // from 0 to 10, the point (4, 5) crosses the edge at x = 10 but not the one at x = 0: one
        // crossing, so inside.
        if ((point.z < b.z) != (point.z < a.z) && point.x < a.x + (point.z - a.z) * (b.x - a.x) / (b.z - a.z)) {
            isInside = !isInside;
        }
    }
    return isInside;
}

float WorldAudioRtpcGroup::DistancePointToLineSegment(float3 point, float3 a, float3 b) {
    const float3 edge = b - a;
    const float lengthSquared = LengthSquared(edge);
    // Clamping keeps the nearest spot on the edge: from (0, 0, 0) to (10, 0, 0), the point (13, 0,
    // 4) projects to 1.3, is held at 1 and lies 5 away. An edge of no length counts as its point
    // `a`.
    return Distance(point, lengthSquared == 0 ? a : a + edge * Clamp01(Dot(point - a, edge) / lengthSquared));
}

} // namespace orrin
