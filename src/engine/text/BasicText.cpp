/*
 * Builds the mesh of a text from its laid-out characters, one quad each, and translates the two
 * overflow modes into the flags of the box that the layout works with.
 */
#include "engine/text/BasicText.h"

#include "engine/gfx/resources/Material.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void BasicText::Describe(TypeBuilder<BasicText>& type) {
    type.Base<TextGraphic>()
        .Field("horizontalOverflow", &BasicText::m_HorizontalOverflow)
        .Field("verticalOverflow", &BasicText::m_VerticalOverflow);
}

AssetRef<Material> BasicText::defaultMaterial() const {
    // Made on the first call, then handed to every text that asks.
    static const Immortal<AssetRef<Material>> material(MakeAsset<Material>(Shader::Find("Text/Basic")));
    return *material;
}

void BasicText::PopulateMesh(VertexHelper& mesh) {
    for (const TextCharacter& character : layout().visibleCharacters()) {
        const auto [bottomLeft, topLeft, topRight, bottomRight] = QuadOf(character);
        // `QuadOf` starts at the bottom left, but this mesh's quads start at the top left.
        mesh.AddQuad({topLeft, topRight, bottomRight, bottomLeft});
    }
}

void BasicText::SetOverflowOf(TextBox& box) const {
    box.wraps = m_HorizontalOverflow == HorizontalOverflow::Wrap;
    box.cutsAtBottom = m_VerticalOverflow == VerticalOverflow::Truncate;
}

} // namespace orrin::engine
