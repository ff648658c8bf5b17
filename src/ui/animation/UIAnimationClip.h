#pragma once

#include <string>

#include "engine/anim/Ease.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin {

/// The channels of a clip, as bits.
enum class UIAnimationType : int32_t { Move = 1, Scale = 2, Fade = 4, Rotate = 8, Color = 16 };

/// When a clip starts by itself.
enum class UIAnimationRunType : int32_t { Awake, OnEnable, Manual };

/// One clip of a `UIAnimation`. Its channels run side by side, each after its own delay; times are in seconds. A
/// channel follows its curve when it is told to and that has keys, and else its ease.
struct UIAnimationClip {
    static void Describe(TypeBuilder<UIAnimationClip>& type);

    bool Has(UIAnimationType channel) const { return (mAnimationType & static_cast<int32_t>(channel)) != 0; }
    Color GetStartColor() const { return mColorStartValue; }

    bool mLoop = false;
    /// The passes of a looping clip; 0 means without end.
    int32_t mLoopCount = 0;
    std::string mName;
    /// `UIAnimationType` bits.
    int32_t mAnimationType = 0;
    UIAnimationRunType mRunType = UIAnimationRunType::Manual;

    /// Anchored positions.
    float2 mMoveStartValue{0};
    float2 mMoveEndValue{0};
    float mMoveDuration = 1;
    float mMoveDelay = 0;
    Ease mMoveEase = Ease::Linear;
    bool mUseMoveCurve = false;
    Curve mMoveCurve;
    /// With `mUseMoveCurve`: y follows a curve of its own.
    bool mSplitMoveCoord = false;
    Curve mMoveCurveY;

    float3 mScaleStartValue{1};
    float3 mScaleEndValue{1};
    float mScaleDuration = 1;
    float mScaleDelay = 0;
    Ease mScaleEase = Ease::Linear;
    bool mUseScaleCurve = false;
    Curve mScaleCurve;

    float mAlphaStartValue = 1;
    float mAlphaEndValue = 1;
    float mAlphaDuration = 1;
    float mAlphaDelay = 0;
    Ease mAlphaEase = Ease::Linear;
    bool mUseAlphaCurve = false;
    Curve mAlphaCurve;

    /// Euler angles in degrees; the way may be longer than a full turn.
    float3 mRotateStartValue{0};
    float3 mRotateEndValue{0};
    float mRotateDuration = 1;
    float mRotateDelay = 0;
    Ease mRotateEase = Ease::Linear;
    bool mUseRotateCurve = false;
    Curve mRotateCurve;

    Color mColorStartValue = k_White;
    Color mColorEndValue = k_White;
    float mColorDuration = 1;
    float mColorDelay = 0;
    Ease mColorEase = Ease::Linear;
    bool mUseColorCurve = false;
    Curve mColorCurve;
};

} // namespace orrin
