/*
 * Holds at most one effect instance, chosen by key. `Load` and `Clear` change the key and drop the
 * old instance, while `LoadAsset` requests the new one as soon as the object is active and
 * enabled.
 */
#include "ui/effects/UIEffectLoader.h"

#include "core/assets/AssetManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void UIEffectLoader::Describe(TypeBuilder<UIEffectLoader>& type) {
    type.Field("m_AASKey", &UIEffectLoader::m_AASKey);
}

void UIEffectLoader::Init() {
    if (!std::exchange(m_Inited, true) && !m_AASKey.empty()) {
        Load(m_AASKey);
    }
}

void UIEffectLoader::Load(std::string aasKey) {
    // Asking for the current key again keeps the instance; an empty key only releases it.
    if (aasKey != m_LoadKey) {
        m_LoadKey = std::move(aasKey);
        // `LoadAsset` does nothing while a handler is held, so the release goes first.
        ReleaseHandler(m_Handler);
        LoadAsset();
    }
}

void UIEffectLoader::Clear(bool keepDefault) {
    Load(keepDefault ? m_AASKey : std::string());
}

void UIEffectLoader::LoadAsset() {
    if (!m_LoadKey.empty() && isActiveAndEnabled() && !m_Handler) {
        m_Handler = AssetManager::Instance().Instantiate(m_LoadKey, AssetType::UIEffect, nullptr,
                                                         InstantiationMode::Queue, transform());
    }
}

void UIEffectLoader::OnEnabled() {
    Init();
    // Also at the first enable, for a key that was asked for before it.
    LoadAsset();
}

} // namespace orrin
