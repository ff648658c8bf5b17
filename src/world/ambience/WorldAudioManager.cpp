/*
 * Keeps one group for each event with points in view and balances the music against them. Points
 * come and go through `AddAudioObject` and `RemoveAudioObject`; each `LateUpdate` then refreshes
 * the groups and sets the music's parameter from the strongest.
 */
#include "world/ambience/WorldAudioManager.h"

#include "core/containers/ObjectPool.h"
#include "core/containers/PooledOwners.h"
#include "core/util/Util.h"
#include "fx/audio/SonraAudioManager.h"
#include "world/ambience/MapAudioObject.h"
#include "world/camera/CameraManager.h"

namespace orrin {

void WorldAudioManager::OnCreate() {
    m_Camera = CameraManager::Instance().mainCamera;
    m_ScreenCenter = Util::GetScreenSize() / 2.0f;
}

void WorldAudioManager::SwitchBGM(const std::string& globalBGM, const std::string& globalRTPC) {
    if (globalBGM != m_BaseBGM) {
        if (!m_BaseBGM.empty()) {
            SonraAudioManager::Instance().StopAudio(m_BaseBGM);
        }
        m_BaseBGM = globalBGM;
        SonraAudioManager::Instance().PlayAudio(m_BaseBGM);
    }
    if (globalRTPC != m_BaseBGMRtpc) {
        // Leaves the old parameter at 0 and starts the new one there, until `LateUpdate` below
        // sets its real value.
        SetMusicValue(0);
        m_BaseBGMRtpc = globalRTPC;
        SetMusicValue(0);
    }
    LateUpdate();
}

void WorldAudioManager::LateUpdate() {
    float strongest = 0;
    ForEachHeld(m_TotalGroups, [&](WorldAudioRtpcGroup& group) {
        strongest = Max(strongest, group.RefreshRtpcValue(m_Camera, m_ScreenCenter));
    });
    // The music gives way to the ambience: a strongest value of 0.25 leaves it at 75, and with no
    // groups it is at 100.
    SetMusicValue((1 - strongest) * RTPC_MAX_VALUE);
}

void WorldAudioManager::Clear() {
    // Groups go before the switch, which ends in `LateUpdate` and would otherwise refresh them
    // once more.
    ReleaseAll(m_TotalGroups);
    SwitchBGM({}, {});
}

void WorldAudioManager::AddAudioObject(MapAudioObject& obj) {
    auto group = FindGroup(obj);
    if (group == m_TotalGroups.end()) {
        // The insertion returns the new group's place, so the line below serves both cases.
        group = m_TotalGroups.insert(group, WorldAudioRtpcGroup::Create(obj.data));
    }
    (*group)->AddAudioObject(obj);
}

void WorldAudioManager::RemoveAudioObject(const MapAudioObject& obj) {
    const auto found = FindGroup(obj);
    // After `Clear` a point may still leave view; its group is no longer found, and nothing
    // happens.
    if (found != m_TotalGroups.end() && !(*found)->RemoveAudioObject(obj)) {
        // A copy of the pointer, because `found` is invalid after the erase and the group must
        // outlive it to be released.
        const std::shared_ptr<WorldAudioRtpcGroup> group = *found;
        m_TotalGroups.erase(found);
        group->Release();
    }
}

WorldAudioManager::Groups::iterator WorldAudioManager::FindGroup(const MapAudioObject& obj) {
    return std::ranges::find(m_TotalGroups, obj.data.auioEventName, &WorldAudioRtpcGroup::eventName);
}

void WorldAudioManager::SetMusicValue(float value) const {
    if (!m_BaseBGMRtpc.empty()) {
        SonraAudioManager::Instance().SetRtpcValue(m_BaseBGMRtpc, value);
    }
}

} // namespace orrin
