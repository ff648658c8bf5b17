/*
 * Compiles the shader variants that an asset lists, by asking each shader for all its passes under
 * the listed keywords.
 */
#include "engine/gfx/shading/ShaderVariantList.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void ShaderVariantList::Variant::Describe(TypeBuilder<Variant>& type) {
    type.Field("shader", &Variant::shader)
        .Field("keywords", &Variant::keywords)
        .Field("isInstanced", &Variant::isInstanced);
}

void ShaderVariantList::Describe(TypeBuilder<ShaderVariantList>& type) {
    type.Field("variants", &ShaderVariantList::variants);
}

void ShaderVariantList::WarmUp() {
    for (const Variant& variant : variants) {
        const std::vector<PropertyId> keywords(variant.keywords.begin(), variant.keywords.end());
        // The null test sits in the loop's condition, so an entry without a shader is passed over.
        for (int pass = 0; variant.shader && pass < variant.shader->passCount(); ++pass) {
            // An entry covers instanced or plain drawing, not both.
            variant.shader->GetVariant(
                pass, variant.shader->MaskOf(keywords) | (variant.isInstanced ? Shader::k_Instanced : 0));
        }
    }
    m_IsWarmedUp = true;
}

} // namespace orrin::engine
