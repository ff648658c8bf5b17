#pragma once

#include "core/app/SingletonObj.h"
#include "core/assets/AssetHandler.h"
#include "engine/gfx/shading/ShaderVariantList.h"

namespace orrin {

/// Compiles the shader variants listed in "Shader/ShaderVariants" ahead of their first draw. The game-rules module
/// creates and releases it. Without that asset it does nothing.
class ShaderManager : public SingletonObj<ShaderManager> {
private:
    void OnCreate() override;
    void OnRelease() override;

    static void LoadShaderVariantEnd(const AssetHandlerPtr<ShaderVariantList>& handle);

    AssetHandlerPtr<ShaderVariantList> m_ShaderVariantHandle;
};

} // namespace orrin
