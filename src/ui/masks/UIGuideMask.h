#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/input/events/EventHandlers.h"
#include "engine/math/Color.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace orrin::engine {
class Material;
}

namespace orrin {

/// The guide's veil: it closes a round hole onto a point of the screen, and then fades away. It swallows presses and
/// clicks, also inside the hole. Its object needs an image with a material of the shader "UI/GuideMask".
class UIGuideMask : public Component, public PressHandler, public ClickHandler {
public:
    static void Describe(TypeBuilder<UIGuideMask>& type);

    /// Empties `list`, and gives it the object of each active ray-cast target at or below `parent`.
    static void GetItemChildren(Ref<SceneObject> parent, std::vector<Ref<SceneObject>>& list);

    /// The image's material, taken once.
    const AssetRef<Material>& guideMaskMat();

    /// Does nothing while it plays.
    void Play(float3 screenPos);
    /// Starts the fade.
    void PlayCallback();
    /// Completes the running step. The fade that follows the hole runs on.
    void Stop();

    void OnPointerClick(PointerEvent&) override {}

    /// Of the hole's closing, in seconds.
    float time = 0;
    /// In canvas units.
    float minRadius = 0;
    Ease ease = Ease::Default;
    float fadeTime = 1;
    Ease fadeEase = Ease::InExpo;

private:
    Color opaqueColor();

    AssetRef<Material> m_guideMaskMat;
    Tween m_playTweener;
};

} // namespace orrin
