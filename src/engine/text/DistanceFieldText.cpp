/*
 * Fills in what the shared text base leaves open: the default style and material, a quad for each
 * drawn character, and the overflow rules. The base applies `SetOverflowOf` to each box it builds
 * from a rectangle, and `PopulateMesh` reads the layout that results.
 */
#include "engine/text/DistanceFieldText.h"

#include "engine/gfx/resources/Material.h"
#include "engine/scene/types/Describe.h"
#include "engine/text/TextSpriteAsset.h"

namespace orrin::engine {

void DistanceFieldText::Describe(TypeBuilder<DistanceFieldText>& type) {
    type.Base<TextGraphic>()
        .Field("wordWrap", &DistanceFieldText::m_WordWrap)
        .Field("overflow", &DistanceFieldText::m_Overflow)
        .Property("spriteAsset", &DistanceFieldText::spriteAsset, &DistanceFieldText::SetSpriteAsset);
}

DistanceFieldText::DistanceFieldText() {
    constexpr float k_DefaultFontSize = 36;
    m_Style.fontSize = k_DefaultFontSize;
    m_Style.markup = Markup::WithSprites;
}

AssetRef<Material> DistanceFieldText::defaultMaterial() const {
    // Made on the first call and then shared by all texts that ask for it.
    static const Immortal<AssetRef<Material>> material(MakeAsset<Material>(Shader::Find("Text/DistanceField")));
    return *material;
}

void DistanceFieldText::PopulateMesh(VertexHelper& mesh) {
    layout().ForEachShown([&](const TextCharacter& character) {
        if (character.isDrawn()) {
            mesh.AddQuad(QuadOf(character));
        }
    });
}

void DistanceFieldText::SetOverflowOf(TextBox& box) const {
    // `Overflow` and `ScrollRectangle` set no cut at all, `Truncate` cuts at both edges, and
    // `Ellipsis` does so with a mark.
    box.wraps = m_WordWrap;
    box.marksCut = m_Overflow == TextOverflow::Ellipsis;
    box.cutsAtBottom = box.cutsAtSide = box.marksCut || m_Overflow == TextOverflow::Truncate;
}

} // namespace orrin::engine
