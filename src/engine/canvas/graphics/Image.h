#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"

namespace orrin::engine {

class Sprite;
struct ImageShapes;

enum class ImageType { Simple, Sliced, Tiled, Filled };

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Draws a sprite, or without one its plain rectangle. It shares the sprite, which lasts for as long as it is shown.
class Image : public Graphic, public LayoutSource {
public:
    static void Describe(TypeBuilder<Image>& type);

    const AssetRef<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(AssetRef<Sprite> sprite);

    ImageType imageType() const { return m_ImageType; }
    void SetImageType(ImageType type) { Change(m_ImageType, type); }

    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { Change(m_FillMethod, method); }
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { Change(m_FillOrigin, origin); }
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { Change(m_FillClockwise, clockwise); }
    float fillAmount() const { return m_FillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount) { Change(m_FillAmount, Clamp01(amount)); }

    /// Pixels of the sprite for each canvas unit: 1 for a sprite of 100 pixels per world unit.
    float pixelsPerUnit() const;

    AssetRef<Texture> mainTexture() const override;
    void SetNativeSize() override;
    LayoutSizes MeasureLayout(Axis axis) override;

protected:
    void PopulateMesh(VertexHelper& mesh) override;

private:
    ImageShapes shapes() const;
    void AddFill(const ImageShapes& image, VertexHelper& mesh) const;

    template <class V>
    void Change(V& field, V value) {
        if (std::exchange(field, value) != value) {
            SetVerticesDirty();
        }
    }

    AssetRef<Sprite> m_Sprite;
    ImageType m_ImageType = ImageType::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    float m_FillAmount = 1;
    bool m_FillClockwise = true;
};

} // namespace orrin::engine
