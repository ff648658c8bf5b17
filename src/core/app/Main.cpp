#include "core/app/Main.h"

#include <fmt/format.h>

#include "core/app/Core.h"
#include "core/logging/LOG.h"
#include "core/util/ShaderUtil.h"
#include "engine/base/app/Application.h"
#include "engine/scene/SceneObject.h"

namespace orrin {
namespace {

constexpr int k_FrameRate = 60;
constexpr int k_MaxShortSide = 1080;

void LimitResolution() {
    const int2 size(Screen::width(), Screen::height());
    LOG::INFO(fmt::format("Screen.ScreenSize: {}x{}", size.x, size.y));
    if (size.y <= k_MaxShortSide) {
        return;
    }
    // In whole numbers, so that the shorter side cannot come out a pixel short.
    const int shortSide = std::max(std::min(size.x, size.y), k_MaxShortSide);
    const int2 scaled = size * k_MaxShortSide / shortSide;
    Screen::SetResolution(scaled.x, scaled.y, true);
    LOG::INFO(fmt::format("Screen.SetResolution: ({}, {})", scaled.x, scaled.y));
}

} // namespace

constinit Ref<Main> Main::m_instance;

Ref<Main> Main::Instance() {
    return m_instance;
}

void Main::OnDrawGizmos() {
    Core::DrawGizmos();
}

void Main::OnWake() {
    Application::SetTargetFrameRate(k_FrameRate);
    LimitResolution();
    ShaderUtil::InitDefaultShader();

    if (m_instance) {
        // It is there until the end of the frame, and must not drive the stages a second time meanwhile.
        sceneObject()->SetActive(false);
        sceneObject()->Destroy();
        return;
    }
    m_instance = this;
    sceneObject()->survivesSceneLoads = true;
    Core::InitFrameWork(transform());
}

void Main::OnStart() {
    Core::Start();
}

void Main::OnFrame() {
    Core::Update();
}

void Main::OnLateFrame() {
    Core::LateUpdate();
}

void Main::OnPauseChanged(bool isPaused) {
    isPaused ? Core::ApplicationPause() : Core::ApplicationResume();
}

void Main::OnQuit() {
    Core::ApplicationQuit();
}

void Main::OnDestroying() {
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

} // namespace orrin
