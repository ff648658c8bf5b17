/*
 * Holds a rectangle of a texture in pixels and turns it into texture coordinates. The constructor
 * ends in `OnLoaded`, as loading does, so the same checks and the same default rectangle apply to
 * both.
 */
#include "engine/gfx/resources/Sprite.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("texture", &Sprite::m_Texture)
        .Field("rect", &Sprite::m_Rect)
        .Field("border", &Sprite::m_Border)
        .Field("pivot", &Sprite::m_Pivot)
        .Field("pixelsPerUnit", &Sprite::m_PixelsPerUnit);
}

Sprite::Sprite(AssetRef<Texture> texture, std::optional<Rect> rect, float4 border, std::optional<float2> pivot,
               float pixelsPerUnit)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Border(border), m_Pivot(pivot), m_PixelsPerUnit(pixelsPerUnit) {
    OnLoaded();
}

std::array<float2, 4> Sprite::uv() const {
    const float4 outer = outerUV();
    return {{{outer.x, outer.w}, {outer.z, outer.w}, {outer.x, outer.y}, {outer.z, outer.y}}};
}

AssetRef<Sprite> Sprite::Clone() const {
    // An unset pivot is passed on unset, so the clone works out its own middle. The constructor
    // checks again and throws if the texture has been let go.
    AssetRef<Sprite> clone = MakeAsset<Sprite>(m_Texture, m_Rect, m_Border, m_Pivot, m_PixelsPerUnit);
    clone->SetName(name() + "(Clone)");
    return clone;
}

void Sprite::OnLoaded() {
    // Written as a negation so that NaN is refused too.
    if (!m_Texture || !(m_PixelsPerUnit > 0)) {
        throw ArgumentOutOfRangeError("a sprite needs a texture, and pixels per unit above 0");
    }
    m_TextureSize = float2(m_Texture->size());
    m_Rect = m_Rect.value_or(Rect::FromMinMax({}, m_TextureSize));
}

float4 Sprite::UVInside(float4 border) const {
    // In a texture of 128x128, a rectangle from (0, 0) to (64, 64) with a border of 8 gives 8/128
    // = 0.0625 for left and bottom, and 56/128 = 0.4375 for right and top.
    return {(rect().min() + float2(border.x, border.y)) / m_TextureSize,
            (rect().max() - float2(border.z, border.w)) / m_TextureSize};
}

} // namespace orrin::engine
