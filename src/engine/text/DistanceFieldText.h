#pragma once

#include "engine/text/TextGraphic.h"

namespace orrin::engine {

/// What becomes of a text that does not fit its rectangle.
enum class TextOverflow {
    Overflow,
    Ellipsis,
    Truncate,
    /// All of it is built, for a scrolling view whose mask does the cutting.
    ScrollRectangle,
};

/// The usual label. Its tags include sprites, and its material can thicken and outline it.
///
/// Each of its meshes has four vertices for every character that draws something: bottom left, top left, top right,
/// bottom right. They may be edited through `mesh(i)` and shown with `SubmitMeshes`.
class DistanceFieldText : public TextGraphic {
public:
    static void Describe(TypeBuilder<DistanceFieldText>& type);

    DistanceFieldText();

    bool wordWrap() const { return m_WordWrap; }
    void SetWordWrap(bool wraps) { ChangeBox(m_WordWrap, wraps); }
    TextOverflow overflow() const { return m_Overflow; }
    void SetOverflow(TextOverflow mode) { ChangeBox(m_Overflow, mode); }

    /// For the sprite tags that name no asset.
    const AssetRef<TextSpriteAsset>& spriteAsset() const { return m_Style.spriteAsset; }
    void SetSpriteAsset(AssetRef<TextSpriteAsset> asset) { ChangeStyle(m_Style.spriteAsset, std::move(asset)); }

    AssetRef<Material> defaultMaterial() const override;

protected:
    void PopulateMesh(VertexHelper& mesh) override;

private:
    void SetOverflowOf(TextBox& box) const final;

    bool m_WordWrap = true;
    TextOverflow m_Overflow = TextOverflow::Overflow;
};

} // namespace orrin::engine
