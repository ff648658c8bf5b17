#pragma once

#include "engine/gfx/shading/Shader.h"

namespace orrin::engine {

/// Variants to compile ahead of their first draw, which would otherwise stall:
///
///     { "$type": "ShaderVariantList", "variants": [{ "shader": "CustomUI/Default", "keywords": ["UI_GRAY"] }] }
class ShaderVariantList final : public Asset {
public:
    struct Variant {
        static void Describe(TypeBuilder<Variant>& type);

        AssetRef<Shader> shader;
        std::vector<std::string> keywords;
        bool isInstanced = false;
    };

    static void Describe(TypeBuilder<ShaderVariantList>& type);

    /// Compiles every pass of every variant.
    void WarmUp();
    bool isWarmedUp() const { return m_IsWarmedUp; }

    std::vector<Variant> variants;

private:
    bool m_IsWarmedUp = false;
};

} // namespace orrin::engine
