/*
 * Requests the shader variant list on creation, warms it up in the load callback, and keeps the
 * handle until release.
 */
#include "render/ShaderManager.h"

#include "core/assets/AssetManager.h"

namespace orrin {

void ShaderManager::OnCreate() {
    m_ShaderVariantHandle = AssetManager::Instance().LoadAsset<ShaderVariantList>(
        "Shader/ShaderVariants", AssetType::Default, LoadShaderVariantEnd);
}

void ShaderManager::OnRelease() {
    ReleaseHandler(m_ShaderVariantHandle, false);
}

void ShaderManager::LoadShaderVariantEnd(const AssetHandlerPtr<ShaderVariantList>& handle) {
    // Both the handle and its asset are checked before use.
    if (handle && handle->mAsset()) {
        handle->mAsset()->WarmUp();
    }
}

} // namespace orrin
