/*
 * Turns a named clip into one tween sequence that moves, scales, fades, rotates and tints this
 * object, and fades or tints others with it. `Play` stops the running sequence, then lets the
 * channels of the clip's effects set their start values and insert their tweens. `OnPassEnd`
 * counts passes, restarts the sequence and reports through `onCompeleted`. Since a listener may
 * call `Play` or `Stop` from inside that report, `m_SequenceVersion` changes whenever a sequence
 * begins or is forgotten, and is compared before the sequence is touched again.
 */
#include "ui/animation/UIAnimation.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/base/Callback.h"
#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"
#include "ui/animation/IUIAnimationColorObject.h"
#include "ui/util/OrrinExtRect.h"

namespace orrin {
namespace {

/// One channel of a clip.
template <class T>
struct Channel {
    /// Puts the target at the start now, and adds its way to the end to the sequence. Nothing for a missing target.
    template <class Target, class Set>
    void Drive(Tween sequence, Ref<Target> target, Set set) const {
        if (!target) {
            return;
        }
        const auto step = [target, set](const T& value) { std::invoke(set, *target, value); };
        // Applied at once, whatever the delay: with a delay of 0.5 the target already shows the
        // start value while it waits.
        step(from);
        const Tween part = Tweens::Between(from, to, duration, step).SetTarget(target.object());
        // Each part is placed by its own delay, so effects overlap instead of following one
        // another. A clip that asks for a curve without keys falls back on its ease.
        sequence.Insert(delay, usesCurve && !curve.keys.empty() ? part.SetEase(curve) : part.SetEase(ease));
    }

    T from;
    T to;
    float duration;
    float delay;
    Ease ease;
    bool usesCurve;
    const Curve& curve;
};

template <class T>
Channel<T> MoveChannel(const UIAnimationClip& clip, T from, T to, const Curve& curve) {
    return {from, to, clip.mMoveDuration, clip.mMoveDelay, clip.mMoveEase, clip.mUseMoveCurve, curve};
}

Channel<float3> ScaleChannel(const UIAnimationClip& clip) {
    return {clip.mScaleStartValue, clip.mScaleEndValue, clip.mScaleDuration, clip.mScaleDelay,
            clip.mScaleEase,       clip.mUseScaleCurve, clip.mScaleCurve};
}

Channel<float> FadeChannel(const UIAnimationClip& clip) {
    return {clip.mAlphaStartValue, clip.mAlphaEndValue, clip.mAlphaDuration, clip.mAlphaDelay,
            clip.mAlphaEase,       clip.mUseAlphaCurve, clip.mAlphaCurve};
}

Channel<float3> RotateChannel(const UIAnimationClip& clip) {
    return {clip.mRotateStartValue, clip.mRotateEndValue, clip.mRotateDuration, clip.mRotateDelay,
            clip.mRotateEase,       clip.mUseRotateCurve, clip.mRotateCurve};
}

Channel<Color> ColorChannel(const UIAnimationClip& clip) {
    return {clip.mColorStartValue, clip.mColorEndValue, clip.mColorDuration, clip.mColorDelay,
            clip.mColorEase,       clip.mUseColorCurve, clip.mColorCurve};
}

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

void FadeGraphic(Graphic& graphic, float alpha) {
    // Takes the current colour at each step, so a fade leaves red, green and blue as they are.
    graphic.SetColor(WithAlpha(graphic.color(), alpha));
}

void FadeColorObject(IUIAnimationColorObject& object, float alpha) {
    object.SetColor(WithAlpha(object.GetColor(), alpha));
}

} // namespace

void UIAnimation::Describe(TypeBuilder<UIAnimation>& type) {
    type.Field("mClips", &UIAnimation::mClips)
        .Field("otherGameObjects", &UIAnimation::otherGameObjects)
        .Field("CompleteWhenKill", &UIAnimation::CompleteWhenKill);
}

UIAnimation::ColorTargets UIAnimation::ColorTargets::On(const SceneElement& element) {
    return {element.GetComponent<CanvasGroup>(), element.GetComponent<Graphic>(),
            element.GetComponent<IUIAnimationColorObject>()};
}

void UIAnimation::Init() {
    // `Play` may come before `OnWake`, so both call this, and only the first call looks up the
    // targets.
    if (!std::exchange(m_Inited, true)) {
        m_OwnTargets = ColorTargets::On(*this);
    }
}

Ref<RectangleTransform> UIAnimation::rectTransform() const {
    return RectangleTransform::Of(transform());
}

void UIAnimation::OnWake() {
    Init();
    PlayUnasked(UIAnimationRunType::Awake);
}

void UIAnimation::PlayUnasked(UIAnimationRunType runType) {
    // Only the first clip of this run type counts, and a sequence already started by a direct
    // `Play` is left alone.
    const auto clip = std::ranges::find(mClips, runType, &UIAnimationClip::mRunType);
    if (clip != mClips.end() && !m_TotalTween) {
        Play(&*clip);
    }
}

bool UIAnimation::Play(std::string_view name) {
    // Stopping may run `onCompeleted`, which can destroy this object, so the check for that comes
    // afterwards. A name without a clip still stops what was playing.
    Stop();
    return !isDestroyed() && sceneObject()->activeSelf() && Play(GetClip(name.empty() ? s_AnimationDefaultName : name));
}

bool UIAnimation::Play(const UIAnimationClip* clip) {
    if (!clip) {
        return false;
    }
    Init();
    const Tween sequence = Tween::Sequence().SetTarget(this).OnComplete([this] { OnPassEnd(); });
    m_TotalTween = sequence;
    ++m_SequenceVersion;
    // Copied, so that the passes of this run do not depend on later changes to the clip.
    m_RunningClip = {clip->mLoop, clip->mLoopCount};
    m_LoopCount = 1;

    if (clip->Has(UIAnimationType::Move)) {
        AddMove(sequence, *clip);
    }
    if (clip->Has(UIAnimationType::Scale)) {
        ScaleChannel(*clip).Drive(sequence, transform(), &Transform::SetLocalScale);
    }
    if (clip->Has(UIAnimationType::Fade)) {
        AddFade(sequence, *clip);
    }
    if (clip->Has(UIAnimationType::Rotate)) {
        RotateChannel(*clip).Drive(sequence, transform(), &Transform::SetLocalEulerAngles);
    }
    if (clip->Has(UIAnimationType::Color)) {
        AddColor(sequence, *clip);
    }
    return true;
}

void UIAnimation::AddMove(Tween sequence, const UIAnimationClip& clip) const {
    // With `m_MirrorMoveX`, a move from (100, 20) to (0, 20) runs from (-100, 20) to (0, 20).
    const float2 mirror(m_MirrorMoveX ? -1 : 1, m_MirrorMoveY ? -1 : 1);
    const float2 from = clip.mMoveStartValue * mirror;
    const float2 to = clip.mMoveEndValue * mirror;
    if (!clip.mUseMoveCurve || !clip.mSplitMoveCoord) {
        MoveChannel(clip, from, to, clip.mMoveCurve)
            .Drive(sequence, rectTransform(), &RectangleTransform::SetAnchoredPosition);
        return;
    }
    // The two axes share duration, delay and ease but follow separate curves, so each part writes
    // its own coordinate only.
    MoveChannel(clip, from.x, to.x, clip.mMoveCurve).Drive(sequence, rectTransform(), [](Transform& moved, float x) {
        OrrinExtUtil::ExtSetAnchoredPositionX(&moved, x);
    });
    MoveChannel(clip, from.y, to.y, clip.mMoveCurveY).Drive(sequence, rectTransform(), [](Transform& moved, float y) {
        OrrinExtUtil::ExtSetAnchoredPositionY(&moved, y);
    });
}

void UIAnimation::AddFade(Tween sequence, const UIAnimationClip& clip) const {
    const auto fade = [&, channel = FadeChannel(clip)](const ColorTargets& targets) {
        // One target per object: a `CanvasGroup` goes before a `Graphic`, and the colour object is
        // the last resort, where a missing one adds nothing.
        if (targets.m_CanvasGroup) {
            channel.Drive(sequence, targets.m_CanvasGroup, &CanvasGroup::SetAlpha);
        } else if (targets.m_Graphic) {
            channel.Drive(sequence, targets.m_Graphic, FadeGraphic);
        } else {
            channel.Drive(sequence, targets.m_ColorObject, FadeColorObject);
        }
    };
    fade(m_OwnTargets);
    for (const Ref<SceneObject> other : otherGameObjects) {
        if (other) {
            fade(ColorTargets::On(*other));
        }
    }
}

void UIAnimation::AddColor(Tween sequence, const UIAnimationClip& clip) const {
    const Channel<Color> channel = ColorChannel(clip);
    channel.Drive(sequence, m_OwnTargets.m_Graphic, &Graphic::SetColor);
    channel.Drive(sequence, m_OwnTargets.m_ColorObject, &IUIAnimationColorObject::SetColor);
    for (const Ref<SceneObject> other : otherGameObjects) {
        const ColorTargets targets = other ? ColorTargets::On(*other) : ColorTargets();
        if (targets.m_Graphic) {
            channel.Drive(sequence, targets.m_Graphic, &Graphic::SetColor);
        } else {
            channel.Drive(sequence, targets.m_ColorObject, &IUIAnimationColorObject::SetColor);
        }
    }
}

void UIAnimation::OnPassEnd() {
    // Without `loops` the first pass is the last. With a `passCount` of 3 the sequence restarts
    // after passes 1 and 2 and ends at 3. With 0 it runs on, and `onCompeleted` is called after
    // each pass.
    const bool isEndless = m_RunningClip.loops && m_RunningClip.passCount == 0;
    const bool isLastPass = !isEndless && (!m_RunningClip.loops || m_LoopCount >= m_RunningClip.passCount);
    if (isLastPass) {
        m_TotalTween.OnComplete(nullptr);
        // Forgotten before the callback, so that a `Play` made by the listener is not wiped out
        // afterwards.
        ForgetSequence();
    }
    const uint32_t version = m_SequenceVersion;
    if (isEndless || isLastPass) {
        CallIfSet(onCompeleted);
    }
    // A changed version means that the listener stopped or replaced the sequence, which must then
    // not be restarted.
    if (!isLastPass && version == m_SequenceVersion) {
        ++m_LoopCount;
        m_TotalTween.Restart();
    }
}

void UIAnimation::Stop() {
    Kill();
    // Still set here only if a listener started a new sequence during `Kill`, whose pass count
    // must stay.
    if (!m_TotalTween) {
        m_LoopCount = 0;
    }
}

void UIAnimation::Kill() {
    const uint32_t version = m_SequenceVersion;
    m_TotalTween.Kill(CompleteWhenKill);
    // `CompleteWhenKill` can lead to `OnPassEnd`, which may already have forgotten this sequence
    // and let a listener start another. Only under an unchanged version is there something left to
    // forget.
    if (version == m_SequenceVersion) {
        ForgetSequence();
    }
}

void UIAnimation::ForgetSequence() {
    m_TotalTween = {};
    m_RunningClip = {};
    ++m_SequenceVersion;
}

UIAnimationClip* UIAnimation::GetClip(std::string_view name) {
    const auto clip = std::ranges::find(mClips, name, &UIAnimationClip::mName);
    return clip != mClips.end() ? &*clip : nullptr;
}

void UIAnimation::ChangeMoveTarget(std::string_view name, float x, float y) {
    if (UIAnimationClip* clip = GetClip(name)) {
        clip->mMoveEndValue = {x, y};
    }
}

void UIAnimation::ChangeMoveTarget(std::string_view name, Ref<Transform> targetTransform) {
    // Taken once: the clip keeps a point and does not follow the transform later.
    const float2 end = ToAnchoredPosition(targetTransform);
    ChangeMoveTarget(name, end.x, end.y);
}

void UIAnimation::ChangeMoveStart(std::string_view name, Ref<Transform> startTransform) {
    if (UIAnimationClip* clip = GetClip(name)) {
        clip->mMoveStartValue = ToAnchoredPosition(startTransform);
    }
}

float2 UIAnimation::ToAnchoredPosition(Ref<Transform> place) const {
    const Ref<Transform> parent = transform()->parent();
    // Goes from world space into that of the parent, and on to an anchored position only when the
    // parent is a rectangle. The object therefore needs a parent.
    const float2 local(parent->WorldToLocal(place->position()));
    const Ref<RectangleTransform> rectangle = RectangleTransform::Of(parent);
    return rectangle ? OrrinExtUtil::ExtLocalToAnchorPos(rectangle, local.x, local.y) : local;
}

void UIAnimation::MirrorMove(bool x, bool y) {
    m_MirrorMoveX = x;
    m_MirrorMoveY = y;
}

void UIAnimation::SetDelay(std::string_view name, float delay) {
    // Unlike `GetClip`, which takes the first match, this changes all clips of the name.
    for (UIAnimationClip& clip : mClips) {
        if (clip.mName == name) {
            clip.mMoveDelay = clip.mScaleDelay = clip.mAlphaDelay = clip.mRotateDelay = clip.mColorDelay = delay;
        }
    }
}

} // namespace orrin
