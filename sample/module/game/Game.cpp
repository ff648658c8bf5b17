/*
 * Starts rendering and the world and screen labels, opens the server link, and shows the menu on
 * top of them; OnExit takes this down again. The menu is handed the same link that the main loop
 * updates every frame, so whatever the menu passes it on to shares one connection. Back key events
 * also arrive here and go to the topmost form.
 */
#include "game/Game.h"

#include "core/assets/CustomDatas.h"
#include "core/events/EventManager.h"
#include "core/util/LayerUtil.h"
#include "forms/UIMenuForm.h"
#include "pages/UIBagForm.h"
#include "render/ShaderManager.h"
#include "render/batched/BRGRenderManager.h"
#include "render/hud/HUDRenderManager.h"
#include "render/hud/HUDRenderSchema.h"
#include "render/lighting/MapLightingManager.h"
#include "startup/download/HotfixDownloadManager.h"
#include "startup/screens/LoadingController.h"
#include "ui/forms/UIFrameWork.h"
#include "world/ambience/WorldAudioManager.h"
#include "world/camera/CameraManager.h"
#include "world/scenes/GameSceneTransformRoot.h"

namespace orrin::sample {
namespace {

/// The framework leaves these to the module.
void StartRendering() {
    BRGRender::BRGRenderManager::Instance()->Init(BRGRender::BRGRenderProperticesSchema::ForWorldShader());
    ShaderManager::Instance().Create();
    MapLightingManager::Instance().SetLightData(CustomDatas::Instance().GetCustomData<MapLightingData>());
}

void StartLabels() {
    HUDRenderManager& hud = HUDRenderManager::Instance();
    hud.SetSchema(CustomDatas::Instance().GetCustomData<HUDRenderSchema>());
    hud.UICameraRenderBatch()->Setup(UIFrameWork::Instance().uiCamera, LayerUtil::Layer_HUDUI);
    hud.MainCameraRenderBatch()->Setup(CameraManager::Instance().mainCamera, LayerUtil::Layer_HUDWorld);
}

} // namespace

void Game::OnEnter() {
    StartRendering();
    StartLabels();
    GameSceneTransformRoot::Init({"Town"});
    EventManager::Instance().Subscribe(this, StaticEventID::OnKeyBack);
    // This must come before the first OnUpdate, as ServerLink::Update uses the connection without
    // a null check.
    m_Link->Open();
    UIBagForm::MarkNewItems();
    UIMenuForm::Instance().Open(m_Link);
    LoadingController::Instance().SetEnable(false);
    WorldAudioManager::Instance().SwitchBGM("Theme", "Rtpc_Theme");
}

void Game::OnLateUpdate() {
    HotfixDownloadManager::Instance().LateUpdate();
}

void Game::OnExit() {
    // A place lets go of what it has while the managers are still there.
    UIFrameWork::Instance().BackToMain();
    // From here on the connection is null, so OnUpdate must not run again until OnEnter has opened
    // the link.
    m_Link->Close();
    ShaderManager::Instance().Release();
}

bool Game::OnEvent(uint32_t, EventContextBase*) {
    const UIStack::Forms& forms = UIFrameWork::Instance().GetFullStack();
    // An empty stack gives null and nothing happens. The main form is never closed by this key,
    // and a form whose OnBackKey returns true stays open too.
    if (FormBase* top = forms.empty() ? nullptr : forms.back(); top && !top->isMainUI() && !top->OnBackKey()) {
        top->Close();
    }
    return true;
}

} // namespace orrin::sample
