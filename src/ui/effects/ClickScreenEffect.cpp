/*
 * Recognises short taps and plays an effect from a fixed set of instances at the point of release.
 * Each frame first ages the running effects, then either waits for a press or follows the one
 * under way, with clickLifeTime telling the two apart: negative means waiting, otherwise it is the
 * time left for the tap. Instances use the same convention for their own lifeTime.
 */
#include "ui/effects/ClickScreenEffect.h"

#include "core/app/OrrinTime.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/gfx/renderers/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"
#include "ui/forms/UIFrameWork.h"

namespace orrin {
namespace {

using Effect = ClickScreenEffect;

/// Where the one finger, or the mouse, went down in this frame.
std::optional<float2> FindPress() {
    // With touch support the mouse is not consulted at all, here and in FindRelease.
    if (!Input::touchSupported()) {
        return Input::mouseWentDown() ? std::optional(Input::mousePosition()) : std::nullopt;
    }
    const std::span<const Touch> touches = Input::touches();
    return touches.size() == 1 && touches[0].phase == TouchPhase::Began ? std::optional(touches[0].position)
                                                                        : std::nullopt;
}

/// Where it came up; the origin for a finger that has gone without a word.
std::optional<float2> FindRelease() {
    if (!Input::touchSupported()) {
        return Input::mouseWentUp() ? std::optional(Input::mousePosition()) : std::nullopt;
    }
    const std::span<const Touch> touches = Input::touches();
    if (touches.empty()) {
        return float2(0);
    }
    return touches[0].isOver() ? std::optional(touches[0].position) : std::nullopt;
}

} // namespace

Ref<Effect> Effect::m_instance;

void Effect::Describe(TypeBuilder<Effect>& type) {
    type.Base<CanvasBehaviour>()
        .Field("prefab", &Effect::prefab)
        .Field("lifeTime", &Effect::lifeTime)
        .Field("maxCount", &Effect::maxCount)
        .Field("layerName", &Effect::layerName)
        .Field("sortingOrder", &Effect::sortingOrder)
        .Field("clickLimitTime", &Effect::clickLimitTime)
        .Field("dragDistLimit", &Effect::dragDistLimit);
}

void Effect::PlayEffect(float2 pos) {
    // The free instances have the least life of all.
    const auto chosen = std::ranges::min_element(objects, {}, &ClickEffectObject::lifeTime);
    const std::optional<float2> local = ScreenPoints::ToLocal(*rectTransform(), pos, UIFrameWork::Instance().uiCamera);
    if (chosen != objects.end() && local) {
        chosen->Active(*local, lifeTime);
    }
}

void Effect::OnWake() {
    if (m_instance) {
        SetEnabled(false);
        sceneObject()->Destroy();
    } else {
        m_instance = this;
    }
}

void Effect::OnStart() {
    // maxCount is read just here; changing it later does not alter the number of instances.
    for (int32_t i = 0; i < maxCount; ++i) {
        objects.push_back(CreateObject());
    }
}

void Effect::OnFrame() {
    for (ClickEffectObject& object : objects) {
        object.Update(OrrinTime::deltaTime);
    }
    // One check per frame: a press found now is first tested for its release in the next frame.
    if (clickLifeTime < 0) {
        CheckStart();
    } else {
        CheckEnd(OrrinTime::deltaTime);
    }
}

void Effect::OnDisabled() {
    std::ranges::for_each(objects, &ClickEffectObject::Stop);
}

Effect::ClickEffectObject Effect::CreateObject() const {
    const Ref<SceneObject> instance = prefab->Clone(transform());
    instance->SetActive(false);
    const Ref<RectangleTransform> place = RectangleTransform::Of(instance->transform());
    place->SetLocalScale(float3(1));
    place->SetLocalPosition(float3(0));
    place->SetLocalRotation({});

    std::vector<Ref<Renderer>> renderers;
    // The instance was deactivated above, so its renderers are found only if inactive objects are
    // included.
    instance->GetComponentsBelow(renderers, Inactive::Include);
    for (const Ref<Renderer> renderer : renderers) {
        renderer->SetSortingLayerName(layerName);
        renderer->sortingOrder = sortingOrder;
    }
    return {.gameObject = instance, .transform = place};
}

void Effect::CheckStart() {
    if (const std::optional<float2> press = FindPress()) {
        clickLifeTime = clickLimitTime;
        clickStartMousePos = *press;
    }
}

void Effect::CheckEnd(float deltaTime) {
    clickLifeTime -= deltaTime;
    // Tested before the release, so a finger that lifts in the frame in which time runs out does
    // not count. With a limit of 0.2 and frames of 0.06 seconds, the fourth frame leaves -0.04 and
    // ends the tap. A second finger ends it too.
    if (clickLifeTime < 0 || Input::touches().size() > 1) {
        clickLifeTime = k_Idle;
    } else if (const std::optional<float2> release = FindRelease()) {
        clickLifeTime = k_Idle;
        // Just the two end points are compared, not the path between them. For a finger that
        // vanished, the release is the origin: a press at (300, 400) is 500 away, far over the
        // default limit of 20, and no effect plays.
        if (Distance(*release, clickStartMousePos) < dragDistLimit) {
            PlayEffect(*release);
        }
    }
}

void Effect::ClickEffectObject::Active(float2 pos, float timeLen) {
    // Switches a busy instance off first, so that activating it below is a real change and the
    // effect starts afresh.
    Stop();
    lifeTime = timeLen;
    transform->SetAnchoredPosition(pos);
    gameObject->SetActive(true);
}

void Effect::ClickEffectObject::Update(float deltaTime) {
    // Free instances stay at -1 and are skipped, so their time does not run further down.
    if (lifeTime >= 0) {
        lifeTime -= deltaTime;
        if (lifeTime < 0) {
            Stop();
        }
    }
}

void Effect::ClickEffectObject::Stop() {
    // Also reached for instances that are already free, and from OnDisabled, when the object
    // itself may be gone; hence the test below.
    lifeTime = k_Idle;
    if (gameObject) {
        gameObject->SetActive(false);
    }
}

} // namespace orrin
