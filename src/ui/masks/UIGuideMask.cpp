/*
 * Animates a guide image through its material in two steps. Play tweens the radius down to
 * minRadius around a screen point, and its completion calls PlayCallback, which tweens the alpha
 * from 1 to 0. Both steps keep their tween in m_playTweener, so the handle also marks the mask as
 * busy until the fade has ended.
 */
#include "ui/masks/UIGuideMask.h"

#include "engine/anim/Tweens.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/resources/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"
#include "render/StaticShaderID.h"
#include "ui/forms/UIFrameWork.h"

namespace orrin {

namespace {

/// Wider than the screen.
constexpr float k_OpenRadius = 2000;

const PropertyId k_Center = "_Center";

/// In canvas units from the middle of the canvas.
float2 ToCanvas(float2 screenPos) {
    const UIFrameWork& frameWork = UIFrameWork::Instance();
    const int2 screen = frameWork.uiCamera->scaledPixelSize();
    // On a screen of 1920 x 1080 the middle gives (0, 0), and the upper right corner gives half
    // the canvas size.
    return (screenPos - float2(screen / 2)) / float2(screen) * frameWork.CanvasRectTransform()->rect().size();
}

} // namespace

void UIGuideMask::Describe(TypeBuilder<UIGuideMask>& type) {
    type.Field("time", &UIGuideMask::time)
        .Field("minRadius", &UIGuideMask::minRadius)
        .Field("ease", &UIGuideMask::ease)
        .Field("fadeTime", &UIGuideMask::fadeTime)
        .Field("fadeEase", &UIGuideMask::fadeEase);
}

void UIGuideMask::GetItemChildren(Ref<SceneObject> parent, std::vector<Ref<SceneObject>>& list) {
    list.clear();
    std::vector<Ref<Graphic>> graphics;
    parent->GetComponentsBelow(graphics);
    for (const Ref<Graphic> graphic : graphics) {
        if (graphic->raycastTarget) {
            list.push_back(graphic->sceneObject());
        }
    }
}

const AssetRef<Material>& UIGuideMask::guideMaskMat() {
    if (!m_guideMaskMat) {
        m_guideMaskMat = GetComponent<Image>()->material();
    }
    return m_guideMaskMat;
}

Color UIGuideMask::opaqueColor() {
    Color color = guideMaskMat()->GetColor(StaticShaderID::ID_Color);
    color.a = 1;
    return color;
}

void UIGuideMask::Play(float3 screenPos) {
    if (m_playTweener) {
        return;
    }
    // An earlier fade leaves the alpha at 0, so without this the mask would close unseen.
    guideMaskMat()->SetColor(StaticShaderID::ID_Color, opaqueColor());
    guideMaskMat()->SetVector(k_Center, {ToCanvas(float2(screenPos)), 0, 0});
    const auto setRadius = [this](float radius) { guideMaskMat()->SetFloat(StaticShaderID::ID_Radius, radius); };
    m_playTweener = Tweens::Between(k_OpenRadius, minRadius, time, setRadius).SetEase(ease).SetTarget(this);
    m_playTweener.OnComplete([this] { PlayCallback(); });
}

void UIGuideMask::PlayCallback() {
    // The colour is read once, when the fade starts; each step then changes only the alpha.
    const auto setAlpha = [this, color = opaqueColor()](float alpha) {
        guideMaskMat()->SetColor(StaticShaderID::ID_Color, {color.r, color.g, color.b, alpha});
    };
    m_playTweener = Tweens::Between(1.0f, 0, fadeTime, setAlpha).SetEase(fadeEase).SetTarget(this);
    m_playTweener.OnComplete([this] {
        // Clearing the handle lets Play start again.
        m_playTweener = {};
        guideMaskMat()->SetFloat(StaticShaderID::ID_Radius, k_OpenRadius);
    });
}

void UIGuideMask::Stop() {
    // Completes through a copy of the handle, since the completion callback may assign
    // m_playTweener during the call.
    Tween(m_playTweener).Complete();
    m_playTweener = {};
}

} // namespace orrin
