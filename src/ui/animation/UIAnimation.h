#pragma once

#include <functional>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "ui/animation/UIAnimationClip.h"

namespace orrin {

namespace engine {
class CanvasGroup;
class Graphic;
class RectangleTransform;
} // namespace engine

class IUIAnimationColorObject;

/// Moves, scales, fades, turns and tints its object by named clips. Disabling it ends the one that runs.
///
///     { "$type": "UIAnimation", "mClips": [
///         { "mName": "Close", "mAnimationType": 4, "mAlphaEndValue": 0, "mAlphaDuration": 0.2 } ] }
class UIAnimation : public Component {
public:
    using UIAnimationType = orrin::UIAnimationType;
    using UIAnimationRunType = orrin::UIAnimationRunType;
    using UIAnimationClip = orrin::UIAnimationClip;

    static constexpr std::string_view s_AnimationDefaultName = "Default";

    static void Describe(TypeBuilder<UIAnimation>& type);

    /// Finds what it can fade and tint on its object; only the first call does anything.
    void Init();

    /// Stops the running clip first. An empty name means "Default". False without such a clip, or on an inactive
    /// object.
    bool Play(std::string_view name = {});
    /// Leaves a running clip running. False only for null.
    bool Play(const UIAnimationClip* clip);
    void Stop();

    /// The first of that name, or null. Good until `mClips` changes.
    UIAnimationClip* GetClip(std::string_view name);
    UIAnimationClip* GetAnimationClip(std::string_view name) { return GetClip(name); }

    /// These change the first clip of that name. Those that take a transform use where it is now.
    void ChangeMoveTarget(std::string_view name, float x, float y);
    void ChangeMoveTarget(std::string_view name, Ref<Transform> targetTransform);
    void ChangeMoveStart(std::string_view name, Ref<Transform> startTransform);
    /// Negates the x or y of the moves that start from now on.
    void MirrorMove(bool x, bool y);
    /// Of all channels of every clip of that name.
    void SetDelay(std::string_view name, float delay);

    /// Empty for a plain transform, which does not move.
    Ref<RectangleTransform> rectTransform() const;

    std::vector<UIAnimationClip> mClips;
    /// Faded and tinted along with this one.
    std::vector<Ref<SceneObject>> otherGameObjects;
    /// Whether a clip that is stopped jumps to its end and completes.
    bool CompleteWhenKill = false;
    /// After the last pass; after every pass of a clip without end.
    std::function<void()> onCompeleted;

private:
    /// What can be faded or tinted on one object.
    struct ColorTargets {
        static ColorTargets On(const SceneElement& element);

        Ref<CanvasGroup> m_CanvasGroup;
        Ref<Graphic> m_Graphic;
        Ref<IUIAnimationColorObject> m_ColorObject;
    };

    /// What is still needed of a clip once its sequence is made.
    struct RunningClip {
        bool loops = false;
        int32_t passCount = 0;
    };

    void OnWake() override;
    void OnEnabled() override { PlayUnasked(UIAnimationRunType::OnEnable); }
    void OnDisabled() override { Kill(); }
    void OnDestroying() override { onCompeleted = nullptr; }

    void PlayUnasked(UIAnimationRunType runType);
    void AddMove(Tween sequence, const UIAnimationClip& clip) const;
    void AddFade(Tween sequence, const UIAnimationClip& clip) const;
    void AddColor(Tween sequence, const UIAnimationClip& clip) const;
    void OnPassEnd();
    void Kill();
    void ForgetSequence();
    float2 ToAnchoredPosition(Ref<Transform> place) const;

    Tween m_TotalTween;
    RunningClip m_RunningClip;
    /// Changes with `m_TotalTween`: how a caller learns that a callback has stopped it or started another.
    uint32_t m_SequenceVersion = 0;
    /// The passes that have begun.
    int32_t m_LoopCount = 0;
    ColorTargets m_OwnTargets;
    bool m_MirrorMoveX = false;
    bool m_MirrorMoveY = false;
    bool m_Inited = false;
};

} // namespace orrin
