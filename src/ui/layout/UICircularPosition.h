#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace orrin::engine {
class Image;
}

namespace orrin {

/// Spreads its children evenly about the lowest or the highest point of a circle that is as high as its size delta.
class UICircularPosition : public LayoutGroup {
public:
    static void Describe(TypeBuilder<UICircularPosition>& type);

    static float3 RotateAround(float3 position, float3 axis, float angle) { return AngleAxis(angle, axis) * position; }

    /// Places the children now.
    void Set();
    /// Half the arc, in degrees.
    float GetAmendmentAngle() const { return amendmentAngle; }

    void Arrange(Axis axis) override;

    /// Degrees of arc before the first child and after the last, and between neighbours.
    float Offset = 0;
    float angleSpace = 0;
    /// A radially filled image that is made to cover the arc.
    Ref<Image> m_Bg;
    bool isShowDown = true;
    /// Stretches the circle to the ellipse that fills the rectangle.
    bool m_ScaleWithWidth = false;

private:
    void CoverArc(Image& background) const;

    float radius = 0;
    float amendmentAngle = 0;
};

} // namespace orrin
