/*
 * Ties the fields of a clip to the names that scene data uses for them. The builder receives a
 * string and a pointer to member for each field, so it can reach the field in whichever clip it is
 * handed. Nothing here plays a clip or checks its values.
 */
#include "ui/animation/UIAnimationClip.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

// The strings are the keys written in data, as in the example above `UIAnimation`. Renaming a
// member is free as long as its string stays, but changing a string cuts off data written with the
// old one. A new member needs an entry here before data can set it.
void UIAnimationClip::Describe(TypeBuilder<UIAnimationClip>& type) {
    // `mAnimationType` is registered as a plain integer because one clip may combine channels.
    // Move and Fade together are 1 + 4 = 5: `Has(Fade)` finds 5 & 4 = 4 and is true, while
    // `Has(Scale)` finds 5 & 2 = 0 and is false.
    type.Field("mLoop", &UIAnimationClip::mLoop)
        .Field("mLoopCount", &UIAnimationClip::mLoopCount)
        .Field("mName", &UIAnimationClip::mName)
        .Field("mAnimationType", &UIAnimationClip::mAnimationType)
        .Field("mRunType", &UIAnimationClip::mRunType)
        .Field("mMoveStartValue", &UIAnimationClip::mMoveStartValue)
        .Field("mMoveEndValue", &UIAnimationClip::mMoveEndValue)
        .Field("mMoveDuration", &UIAnimationClip::mMoveDuration)
        .Field("mMoveDelay", &UIAnimationClip::mMoveDelay)
        .Field("mMoveEase", &UIAnimationClip::mMoveEase)
        .Field("mUseMoveCurve", &UIAnimationClip::mUseMoveCurve)
        .Field("mMoveCurve", &UIAnimationClip::mMoveCurve)
        .Field("mSplitMoveCoord", &UIAnimationClip::mSplitMoveCoord)
        .Field("mMoveCurveY", &UIAnimationClip::mMoveCurveY)
        .Field("mScaleStartValue", &UIAnimationClip::mScaleStartValue)
        .Field("mScaleEndValue", &UIAnimationClip::mScaleEndValue)
        .Field("mScaleDuration", &UIAnimationClip::mScaleDuration)
        .Field("mScaleDelay", &UIAnimationClip::mScaleDelay)
        .Field("mScaleEase", &UIAnimationClip::mScaleEase)
        .Field("mUseScaleCurve", &UIAnimationClip::mUseScaleCurve)
        .Field("mScaleCurve", &UIAnimationClip::mScaleCurve)
        .Field("mAlphaStartValue", &UIAnimationClip::mAlphaStartValue)
        .Field("mAlphaEndValue", &UIAnimationClip::mAlphaEndValue)
        .Field("mAlphaDuration", &UIAnimationClip::mAlphaDuration)
        .Field("mAlphaDelay", &UIAnimationClip::mAlphaDelay)
        .Field("mAlphaEase", &UIAnimationClip::mAlphaEase)
        .Field("mUseAlphaCurve", &UIAnimationClip::mUseAlphaCurve)
        .Field("mAlphaCurve", &UIAnimationClip::mAlphaCurve)
        .Field("mRotateStartValue", &UIAnimationClip::mRotateStartValue)
        .Field("mRotateEndValue", &UIAnimationClip::mRotateEndValue)
        .Field("mRotateDuration", &UIAnimationClip::mRotateDuration)
        .Field("mRotateDelay", &UIAnimationClip::mRotateDelay)
        .Field("mRotateEase", &UIAnimationClip::mRotateEase)
        .Field("mUseRotateCurve", &UIAnimationClip::mUseRotateCurve)
        .Field("mRotateCurve", &UIAnimationClip::mRotateCurve)
        .Field("mColorStartValue", &UIAnimationClip::mColorStartValue)
        .Field("mColorEndValue", &UIAnimationClip::mColorEndValue)
        .Field("mColorDuration", &UIAnimationClip::mColorDuration)
        .Field("mColorDelay", &UIAnimationClip::mColorDelay)
        .Field("mColorEase", &UIAnimationClip::mColorEase)
        .Field("mUseColorCurve", &UIAnimationClip::mUseColorCurve)
        .Field("mColorCurve", &UIAnimationClip::mColorCurve);
}

} // namespace orrin
