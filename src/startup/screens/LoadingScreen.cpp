#include "startup/screens/LoadingScreen.h"

#include "core/util/OrrinExtUtil.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Scene.h"

namespace orrin {

void LoadingScreen::Bind() {
    gameObject = Scene::Find("UILoadingForm");
}

void LoadingScreen::SetEnable(bool enabled) {
    OrrinExtUtil::ExtSetActive(gameObject, enabled);
}

void LoadingScreen::SetProgress(float value, std::function<void()> callback) {
    Stop();
    tweener = Tweens::Between(0.0f, value, 0.35f, [](float) {}).OnComplete(value >= 1 ? callback : nullptr);
}

void LoadingScreen::Stop() {
    tweener.Kill(false);
}

void LoadingScreen::SetTip(const std::string&) {}
void LoadingScreen::LoadVersion() {}
void LoadingScreen::ShowButtons(bool) {}

} // namespace orrin
