#pragma once

#include <optional>

#include "engine/canvas/RectangleTransform.h"
#include "ui/widgets/UIProgress.h"

namespace orrin {

/// A tiled or sliced bar: it moves one edge of the fill, whose anchors mark the full extent.
class UIProgressTiled : public UIProgress {
public:
    enum class EFillType : int32_t { LeftToRight, RightToLeft, UpToDown, DownToUp };

    /// The full extent along the direction of growth, in the space of the fill's parent.
    struct Span {
        /// Where the moving edge is at this ratio; 0 on the other axis.
        float2 PointAt(float ratio) const;
        /// The reverse, clamped to [0, 1].
        float RatioAt(float2 point) const;

        Ref<RectangleTransform> parent;
        Axis axis;
        /// It grows from the end of the span towards its start.
        bool isReversed;
        float start;
        float length;
    };

    static void Describe(TypeBuilder<UIProgressTiled>& type);

    /// None without a fill inside a rectangle.
    std::optional<Span> span() const;
    /// The span's length, as last measured.
    float fillDist() const { return m_fillDist; }
    /// Measures and draws again.
    void RefreshFillDist();
    /// The same, after the fill has been laid over its anchors. It drops a running fill.
    void ResetFullFillRectByAnchors();

    void SetValueLeft2Right(float v) { MoveUpperEdge(k_Horizontal, v); }
    void SetValueRight2Left(float v) { MoveLowerEdge(k_Horizontal, v); }
    void SetValueUp2Down(float v) { MoveLowerEdge(k_Vertical, v); }
    void SetValueDown2Up(float v) { MoveUpperEdge(k_Vertical, v); }

    Ref<RectangleTransform> fillRectTrans;
    EFillType fillType = EFillType::LeftToRight;

protected:
    void RefreshValue() override;
    void OnEnabled() override;
    void OnDimensionsChanged() override { RefreshFillDist(); }

private:
    bool canDraw() const { return fillRectTrans && m_fillDist != 0; }
    void MoveLowerEdge(Axis axis, float v);
    void MoveUpperEdge(Axis axis, float v);

    float m_fillDist = 0;
};

} // namespace orrin
