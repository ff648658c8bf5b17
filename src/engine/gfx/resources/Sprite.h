#pragma once

#include <array>
#include <optional>

#include "engine/gfx/resources/Texture.h"
#include "engine/math/Rect.h"

namespace orrin::engine {

/// A rectangle of a texture. Without "rect" it is the whole texture, and without "pivot" it turns about its middle:
///
///     { "$type": "Sprite", "texture": "UI/PanelImage", "rect": [0, 0, 64, 64], "border": [8, 8, 8, 8] }
class Sprite final : public Asset {
public:
    static constexpr float k_DefaultPixelsPerUnit = 100;

    static void Describe(TypeBuilder<Sprite>& type);

    Sprite() = default;
    explicit Sprite(AssetRef<Texture> texture, std::optional<Rect> rect = {}, float4 border = {},
                    std::optional<float2> pivot = {}, float pixelsPerUnit = k_DefaultPixelsPerUnit);

    const AssetRef<Texture>& texture() const { return m_Texture; }
    /// In pixels of the texture.
    Rect rect() const { return m_Rect.value_or(Rect{}); }
    /// In pixels: left, bottom, right, top.
    float4 border() const { return m_Border; }
    /// In pixels from the rectangle's bottom left.
    float2 pivot() const { return m_Pivot.value_or(rect().size() / 2.0f); }
    float pixelsPerUnit() const { return m_PixelsPerUnit; }

    /// The texture coordinates of the rectangle, and of what its border leaves: left, bottom, right, top.
    float4 outerUV() const { return UVInside({}); }
    float4 innerUV() const { return UVInside(m_Border); }
    /// Of the corners: top left, top right, bottom left, bottom right.
    std::array<float2, 4> uv() const;

    /// Another sprite of the same pixels, with "(Clone)" after its name.
    AssetRef<Sprite> Clone() const;

private:
    void OnLoaded() override;
    void OnUnload() override { m_Texture = nullptr; }
    float4 UVInside(float4 border) const;

    AssetRef<Texture> m_Texture;
    std::optional<Rect> m_Rect;
    float4 m_Border{};
    std::optional<float2> m_Pivot;
    float m_PixelsPerUnit = k_DefaultPixelsPerUnit;
    float2 m_TextureSize{1, 1};
};

} // namespace orrin::engine
