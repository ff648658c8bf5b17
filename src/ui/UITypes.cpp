/*
 * Passes the UI classes to `TypeRegistry` as template arguments, grouped loosely by use. A type
 * that is misspelt or not declared by an include stops the build, but one left out of the lists
 * still compiles and is simply not registered here. A new type therefore needs two edits, its
 * include and its name in a list. No state is kept here, and each type is listed once.
 */
#include "ui/UITypes.h"

#include "ui/animation/SkeletonAnimCtrl.h"
#include "ui/animation/UIAnimation.h"
#include "ui/backdrops/UIBackground3D.h"
#include "ui/backdrops/UIFormScreenBG.h"
#include "ui/backdrops/UIScreenTexture.h"
#include "ui/badges/UIRedDot.h"
#include "ui/depth/GuideDepth.h"
#include "ui/depth/UIDepth.h"
#include "ui/effects/ClickScreenEffect.h"
#include "ui/effects/GraphicEffect_AudioVisualizer.h"
#include "ui/effects/GraphicEffect_Glitch.h"
#include "ui/effects/GraphicMirror.h"
#include "ui/effects/UIEffectLoader.h"
#include "ui/effects/UIEmptyRaycast.h"
#include "ui/effects/UIGraphicAlphaMask.h"
#include "ui/effects/UIGraphicEffect.h"
#include "ui/effects/UIImageEffect.h"
#include "ui/forms/UIFormMono.h"
#include "ui/forms/UIItem.h"
#include "ui/forms/UIItemPool.h"
#include "ui/images/UIImage.h"
#include "ui/images/UISpriteLoader.h"
#include "ui/layout/LayoutMaxClamp.h"
#include "ui/layout/UIBindPosition.h"
#include "ui/layout/UICircularPosition.h"
#include "ui/layout/UILineRendererRect.h"
#include "ui/layout/UIRectTransformAdapt.h"
#include "ui/layout/UIScaleAdapt.h"
#include "ui/layout/UITuneAdaptor.h"
#include "ui/masks/UIGuideMask.h"
#include "ui/masks/UIRenderRectMask.h"
#include "ui/scroll/CircleScrollList.h"
#include "ui/scroll/UIInfiniteDynamicScrollView.h"
#include "ui/scroll/UIInfiniteScrollViewPage.h"
#include "ui/scroll/UIScrollDragListener.h"
#include "ui/text/TextAlphaPingPang.h"
#include "ui/text/TypeWriter.h"
#include "ui/text/UIAdvanceText.h"
#include "ui/text/UIAdvanceTextGraphic.h"
#include "ui/text/UICustomText.h"
#include "ui/text/UILocalization.h"
#include "ui/text/UITextGroup.h"
#include "ui/widgets/UIDragItem.h"
#include "ui/widgets/UIEventClick.h"
#include "ui/widgets/UIGraphicButton.h"
#include "ui/widgets/UIInputField.h"
#include "ui/widgets/UIProgressProfiled.h"
#include "ui/widgets/UIProgressTiled.h"
#include "ui/widgets/UISlider.h"
#include "ui/widgets/UIToggle.h"
#include "ui/widgets/UIToggleGroup.h"

namespace orrin {

void RegisterUITypes() {
    TypeRegistry::Register<UIItem, UIItemPool, UIFormMono, UIBackground3D, UIAnimation>();
    TypeRegistry::Register<GuideDepth, UIDepth, UIRenderRectMask, UIFormScreenBG, UIScreenTexture, UIGuideMask>();
    TypeRegistry::Register<UILocalization, UICustomText, UITextGroup, TypeWriter, TextAlphaPingPang>();
    // `TextGraphicSpriteAtlas` has no include of its own name: its declaration comes through one
    // of the other headers, which thus serves more than the type it is named for.
    TypeRegistry::Register<UIAdvanceText, UIAdvanceTextGraphic, TextGraphicSpriteAtlas>();
    TypeRegistry::Register<UIInputField, LayoutMaxClamp, UIDragItem, UIEventClick, UIRedDot>();
    TypeRegistry::Register<UIGraphicEffect, UIGraphicAlphaMask, UIImage, UIImageEffect, UIEffectLoader, UISpriteLoader,
                           UIEmptyRaycast>();
    TypeRegistry::Register<UIGraphicButton, UIToggle, UIToggleGroup, UIProgressProfiled, UIProgressTiled, UISlider>();
    // `SkeletonAnimCtrl`, like `UIAnimation` above, provides a static `Describe` that lists its
    // fields. `AnimationGroup` has none and is absent here: code gets it from its pool through
    // `Create`.
    TypeRegistry::Register<GraphicMirror, GraphicEffect_AudioVisualizer, GraphicEffect_Glitch, ClickScreenEffect,
                           SkeletonAnimCtrl>();
    TypeRegistry::Register<UIBindPosition, UICircularPosition, UIRectTransformAdapt, UIScaleAdapt, UITuneAdaptor,
                           UILineRendererRect>();
    // `UIScrollRect` and the vertical and horizontal scroll views likewise come from headers with
    // other names, so an include must not be dropped merely because the type it is named for has
    // left this list.
    TypeRegistry::Register<UIScrollRect, UIInfiniteScrollViewVertical, UIInfiniteScrollViewHorizontal,
                           UIInfiniteScrollViewPage, UIScrollDragListener, UIInfiniteDynamicScrollView,
                           CircleScrollList>();
}

} // namespace orrin
