/*
 * Drives the game stage by calling the managers and the module's main loop in turn. On entry the
 * managers come first, then the main loop is fetched and entered; on exit the main loop goes
 * first, then the troop soldiers, then the other managers. Within a frame the late update starts
 * the soldier job, lets camera, audio and HUD work beside it, and collects its results before the
 * world's late update. Calls to the module go through a null check, since it may be absent.
 */
#include "startup/GameCore.h"

#include "core/assets/AssetManager.h"
#include "core/assets/CustomDatas.h"
#include "core/events/EventManager.h"
#include "core/loop/GCObjectManager.h"
#include "core/settings/LocalSaveDataManager.h"
#include "core/threads/ThreadTaskManager.h"
#include "core/timers/TimerManager.h"
#include "engine/anim/Tween.h"
#include "fx/audio/SonraAudioManager.h"
#include "fx/effects/EffectManager.h"
#include "platform/SDKManager.h"
#include "render/hud/HUDRenderManager.h"
#include "render/hud/UIHUDUpdater.h"
#include "render/hud/quads/HUDMeshRendererCore.h"
#include "render/lighting/MapLightingManager.h"
#include "render/materials/MaterialPropAnimManager.h"
#include "render/models/ModelRenderDataManager.h"
#include "sim/troops/TroopSoldierManager.h"
#include "startup/launch/HotUpdateDll.h"
#include "ui/badges/RedDotManager.h"
#include "ui/forms/UIFrameWork.h"
#include "world/GameWorldManager.h"
#include "world/camera/CameraManager.h"
#include "world/gestures/GestureManager.h"

namespace orrin {
namespace {

void CreateManagers() {
    // The last exit has released the bus, and only a created one is emptied by the next.
    EventManager::Instance().Create();
    AssetManager::Instance().Create();
    HUDMeshRendererCore::Instance().Create();
    CameraManager::Instance().Create();
    LocalSaveDataManager::Instance().Create();
    SonraAudioManager::Instance().Create();
    GameWorldManager::Instance().Create();
    MapLightingManager::Instance().Create();
    UIFrameWork::Instance().Create();
    GestureManager::Instance().Create();
    ModelRenderDataManager::Instance().Create();
    MaterialPropAnimManager::Instance().Create();
    EffectManager::Instance().Create();
    TimerManager::Instance().Create();
    RedDotManager::Instance().Create();
    HUDRenderManager::Instance().Create();
    TroopSoldierManager::Instance().Create();
}

// This order is its own, not the reverse of `CreateManagers`. `TroopSoldierManager` is not in it
// because `OnExit` has released it already, while some managers released here are not created
// above.
void ReleaseManagers() {
    UIHUDUpdater::Instance().Release();
    CameraManager::Instance().Release();
    MapLightingManager::Instance().Release();
    UIFrameWork::Instance().Release();
    GestureManager::Instance().Release();
    // Nothing in `CreateManagers` makes the workers, so they are released only if they exist.
    if (const Ref<ThreadTaskManager> workers = ThreadTaskManager::InstanceOrNone()) {
        workers->Release();
    }
    EffectManager::Instance().Release();
    TimerManager::Instance().Release();
    RedDotManager::Instance().Release();
    LocalSaveDataManager::Instance().Release();
    MaterialPropAnimManager::Instance().Release();
    HUDMeshRendererCore::Instance().Release();
    GameWorldManager::Instance().Release();
    SonraAudioManager::Instance().Release();
    CustomDatas::Instance().Release();
    ModelRenderDataManager::Instance().Release();
    AssetManager::Instance().Release();
    EventManager::Instance().Release();
    HUDRenderManager::Instance().Release();
}

} // namespace

void GameCore::OnEnter() {
    SDKManager::Instance().SendCustomEvent("GameCore_OnEnter");
    CreateManagers();
    // The member is set before `OnEnter` runs, so a main loop that throws there still gets its
    // `OnExit` when the stage is left. If the module gives none, the managers already exist and
    // `OnExit` releases them.
    m_MainLoop = HotUpdateDll::GetMainLoop();
    if (!m_MainLoop) {
        throw NullReferenceError("The module has given no main loop.");
    }
    m_MainLoop->OnEnter();
}

void GameCore::OnUpdate() {
    AssetManager::Instance().Update();
    CameraManager::Instance().Update();
    UIFrameWork::Instance().Update();
    GameWorldManager::Instance().Update();
    MaterialPropAnimManager::Instance().Update();
    EffectManager::Instance().Update();
    RedDotManager::Instance().Update();
    CallMainLoop(&IGameMainLoop::OnUpdate);
}

void GameCore::OnLateUpdate() {
    CallMainLoop(&IGameMainLoop::OnLateUpdate);
    // The job starts after the module's late update, so it sees the troops as the module left them
    // in this frame. Whatever is put between here and `EndUpdate` must not add, remove or change
    // troops or soldiers, because the job is working on the arrays.
    TroopSoldierManager::Instance().BeginUpdate();
    CameraManager::Instance().LateUpdate();
    SonraAudioManager::Instance().LateUpdate();
    UIHUDUpdater::Instance().Update();
    HUDRenderManager::Instance().FrameUpdate();
    TroopSoldierManager::Instance().EndUpdate();
    GameWorldManager::Instance().LateUpdate();
}

void GameCore::OnExit() {
    // Taken out first: if it throws, the next frame leaves the stage without it.
    if (const std::shared_ptr<IGameMainLoop> mainLoop = std::exchange(m_MainLoop, nullptr)) {
        mainLoop->OnExit();
    }
    // Its fading soldiers still need the other managers.
    TroopSoldierManager::Instance().Release();
    Tween::KillAll();
    ReleaseManagers();
    // The collection runs last, when the managers have been released and no longer hold on to
    // their objects.
    GCObjectManager::DoFullGC();
}

void GameCore::OnApplicationPause() {
    // Saving comes first, so an error thrown by the module cannot prevent it. What the module
    // changes during its own pause call comes after this save.
    LocalSaveDataManager::Instance().SaveAll();
    CallMainLoop(&IGameMainLoop::OnApplicationPause);
}

void GameCore::OnApplicationResume() {
    CallMainLoop(&IGameMainLoop::OnApplicationResume);
}

void GameCore::OnDrawGizmos() {
    CallMainLoop(&IGameMainLoop::DrawGizmos);
    CameraManager::Instance().DrawGizmos();
}

void GameCore::CallMainLoop(void (IGameMainLoop::*operation)()) const {
    // It is null before the module has given a main loop and again once `OnExit` has taken it out;
    // calls are then skipped without an error. The member pointer still dispatches virtually, to
    // the module's override.
    if (m_MainLoop) {
        (*m_MainLoop.*operation)();
    }
}

} // namespace orrin
