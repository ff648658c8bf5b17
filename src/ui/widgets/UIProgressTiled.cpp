/*
 * Shows the value by shifting one edge of the fill inward from its anchors. span() derives the
 * full extent from the parent's rectangle and the anchors, RefreshFillDist() stores its length,
 * and RefreshValue() picks the edge and the axis by fillType. The length must be measured again
 * when the rectangle changes, as the edge is offset by a share of it.
 */
#include "ui/widgets/UIProgressTiled.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

float2 UIProgressTiled::Span::PointAt(float ratio) const {
    float2 point{};
    // With start -50 and length 100, a ratio of 0.25 gives -25, or 25 when reversed.
    point[axis] = start + length * (isReversed ? 1 - ratio : ratio);
    return point;
}

float UIProgressTiled::Span::RatioAt(float2 point) const {
    // The length must not be 0; UISlider checks that before it calls.
    const float ratio = (point[axis] - start) / length;
    return Clamp01(isReversed ? 1 - ratio : ratio);
}

void UIProgressTiled::Describe(TypeBuilder<UIProgressTiled>& type) {
    type.Base<UIProgress>()
        .Field("fillRectTrans", &UIProgressTiled::fillRectTrans)
        .Field("fillType", &UIProgressTiled::fillType);
}

std::optional<UIProgressTiled::Span> UIProgressTiled::span() const {
    const Ref<RectangleTransform> parent = fillRectTrans ? RectangleTransform::Of(fillRectTrans->parent()) : nullptr;
    if (!parent) {
        return std::nullopt;
    }
    const bool isHorizontal = fillType == EFillType::LeftToRight || fillType == EFillType::RightToLeft;
    const Axis axis = isHorizontal ? k_Horizontal : k_Vertical;
    const float size = parent->rect().size()[axis];
    const float anchorMin = fillRectTrans->anchorMin()[axis];
    // A parent from -100 to 100 with anchors at 0.1 and 0.9 gives start -80 and length 160.
    return Span{.parent = parent,
                .axis = axis,
                .isReversed = fillType == EFillType::RightToLeft || fillType == EFillType::UpToDown,
                .start = parent->rect().min()[axis] + anchorMin * size,
                .length = (fillRectTrans->anchorMax()[axis] - anchorMin) * size};
}

void UIProgressTiled::RefreshFillDist() {
    if (const std::optional<Span> full = span()) {
        // Crossed anchors give 0, at which the edges are left alone.
        m_fillDist = Max(full->length, 0.0f);
        RefreshValue();
    }
}

void UIProgressTiled::ResetFullFillRectByAnchors() {
    if (fillRectTrans) {
        fillRectTrans->SetOffsets({0, 0}, {0, 0});
        OnEnabled();
    }
}

void UIProgressTiled::RefreshValue() {
    const float v = Clamp01(m_value);
    switch (fillType) {
        case EFillType::LeftToRight:
            return SetValueLeft2Right(v);
        case EFillType::RightToLeft:
            return SetValueRight2Left(v);
        case EFillType::UpToDown:
            return SetValueUp2Down(v);
        case EFillType::DownToUp:
            return SetValueDown2Up(v);
    }
}

void UIProgressTiled::MoveLowerEdge(Axis axis, float v) {
    if (canDraw()) {
        float2 offset = fillRectTrans->offsetMin();
        // At v 0.25 and a length of 160, the edge moves 120 in and leaves 40; the other axis keeps
        // its offset.
        offset[axis] = (1 - v) * m_fillDist;
        fillRectTrans->SetOffsetMin(offset);
    }
}

void UIProgressTiled::MoveUpperEdge(Axis axis, float v) {
    if (canDraw()) {
        float2 offset = fillRectTrans->offsetMax();
        offset[axis] = -(1 - v) * m_fillDist;
        fillRectTrans->SetOffsetMax(offset);
    }
}

void UIProgressTiled::OnEnabled() {
    UIProgress::OnEnabled();
    // The base has just drawn with the old length, perhaps still 0, so this measures and draws
    // again.
    RefreshFillDist();
}

} // namespace orrin
