/*
 * Turns a sprite and its fill settings into canvas geometry and layout sizes. The setters only
 * mark what is stale; when the rebuild comes, PopulateMesh picks a shape by image type. It,
 * SetNativeSize and MeasureLayout each start from a fresh ImageShapes made by shapes(), so nothing
 * derived from the rectangle, colour or sprite is stored between calls.
 */
#include "engine/canvas/graphics/Image.h"

#include "engine/canvas/graphics/ImageShapes.h"
#include "engine/gfx/resources/Sprite.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void Image::Describe(TypeBuilder<Image>& type) {
    // The fill amount is bound through its setter rather than its member, so that a value set this
    // way is clamped as well.
    type.Base<Graphic>()
        .Field("sprite", &Image::m_Sprite)
        .Field("imageType", &Image::m_ImageType)
        .Field("fillMethod", &Image::m_FillMethod)
        .Field("fillOrigin", &Image::m_FillOrigin)
        .Field("fillClockwise", &Image::m_FillClockwise)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
}

void Image::SetSprite(AssetRef<Sprite> sprite) {
    if (m_Sprite != sprite) {
        m_Sprite = std::move(sprite);
        SetAllDirty();
    }
}

float Image::pixelsPerUnit() const {
    return m_Sprite ? m_Sprite->pixelsPerUnit() / Sprite::k_DefaultPixelsPerUnit : 1;
}

AssetRef<Texture> Image::mainTexture() const {
    return m_Sprite ? m_Sprite->texture() : nullptr;
}

void Image::SetNativeSize() {
    if (m_Sprite) {
        SetFixedSize(shapes().spriteSize);
    }
}

LayoutSizes Image::MeasureLayout(Axis axis) {
    const ImageShapes image = shapes();
    const bool stretches = m_ImageType == ImageType::Sliced || m_ImageType == ImageType::Tiled;
    // A stretching image needs room only for its borders: 10 on the left and 12 on the right
    // prefer 22. Entries `axis` and `axis + 2` are the two ends of one axis.
    const float preferred = stretches ? image.border[axis] + image.border[axis + 2] : image.spriteSize[axis];
    return {.min = 0, .preferred = m_Sprite ? preferred : 0};
}

void Image::PopulateMesh(VertexHelper& mesh) {
    const ImageShapes image = shapes();
    // Tested before the sprite is, so a plain rectangle can be filled too; sliced or tiled without
    // a sprite ends up simple.
    if (m_ImageType == ImageType::Filled) {
        AddFill(image, mesh);
    } else if (m_Sprite && m_ImageType == ImageType::Sliced) {
        image.AddSliced(mesh);
    } else if (m_Sprite && m_ImageType == ImageType::Tiled) {
        image.AddTiled(mesh);
    } else {
        image.AddSimple(mesh);
    }
}

ImageShapes Image::shapes() const {
    ImageShapes image{.rect = pixelAdjustedRect(), .color = ToColor32(color())};
    if (m_Sprite) {
        const float4 uv = m_Sprite->outerUV();
        image.uv = Rect::FromMinMax({uv.x, uv.y}, {uv.z, uv.w});
        // At 200 pixels per world unit the ratio is 2, so a sprite 64 pixels wide counts as 32
        // units. The border is divided alike to stay in proportion.
        image.spriteSize = m_Sprite->rect().size() / pixelsPerUnit();
        image.border = m_Sprite->border() / pixelsPerUnit();
    }
    return image;
}

void Image::AddFill(const ImageShapes& image, VertexHelper& mesh) const {
    if (!(m_FillAmount > 0)) {
        return;
    }
    if (m_FillMethod == FillMethod::Radial360) {
        constexpr int k_Sides = 4;
        // Turns run clockwise from the top: origin 0 gives 0.5 (bottom), 1 gives 0.25 (right), 2
        // gives 0 (top) and 3 gives -0.25 (left).
        const float start = 0.5f - static_cast<float>(m_FillOrigin % k_Sides) / k_Sides;
        image.AddSector(mesh, start, m_FillClockwise ? m_FillAmount : -m_FillAmount);
    } else {
        // Any origin but 0 fills from the far end: an amount of 0.3 then covers 0.7 to 1.
        const float from = m_FillOrigin == 0 ? 0 : 1 - m_FillAmount;
        image.AddStrip(mesh, m_FillMethod == FillMethod::Horizontal ? k_Horizontal : k_Vertical, from,
                       from + m_FillAmount);
    }
}

} // namespace orrin::engine
