/*
 * Serves sprite assets by name to the text engine, and keeps the load handler of each name that
 * succeeded so that later requests find it. OnCreate installs the request handler, and OnRelease
 * withdraws it before the cached handlers go back.
 */
#include "ui/text/TextSpriteAssetManager.h"

#include "core/assets/AssetManager.h"
#include "core/logging/LOG.h"
#include "engine/text/TextSpriteAsset.h"

namespace orrin {
namespace {

void OnLoadSpriteAsset(const AssetHandlerPtr<TextSpriteAsset>& handler) {
    if (handler && handler->mAsset()) {
        LOG::ERROR("加载美术字资源A:" + handler->mAsset()->name());
    }
}

} // namespace

AssetRef<TextSpriteAsset> TextSpriteAssetManager::OnSpriteAssetRequest(const std::string& name) {
    LOG::ERROR("A text asks for a sprite asset.");
    if (const auto cached = m_Cache.find(name); cached != m_Cache.end()) {
        LOG::ERROR("加载美术字资源B:" + name);
        return cached->second->mAsset();
    }
    AssetHandlerPtr<TextSpriteAsset> handler =
        AssetManager::Instance().LoadAsset<TextSpriteAsset>("ArtFont/" + name, AssetType::UITexture, OnLoadSpriteAsset);
    LOG::ERROR("加载美术字资源C:" + name);
    if (handler) {
        handler->ServeNow();
    }
    if (!handler || !handler->mAsset()) {
        // A failed load is not cached: its handler goes back at once, and the next request for the
        // name tries again.
        ReleaseHandler(handler);
        return nullptr;
    }
    m_Cache.emplace(name, handler);
    return handler->mAsset();
}

void TextSpriteAssetManager::OnCreate() {
    TextSpriteAsset::SetRequestHandler([this](int32_t, const std::string& name) { return OnSpriteAssetRequest(name); });
    LOG::INFO("TextSpriteAssetManager is initialised.");
}

void TextSpriteAssetManager::OnRelease() {
    // The installed lambda captures this object, so it has to go before the object does.
    TextSpriteAsset::SetRequestHandler(nullptr);
    for (auto& [name, handler] : std::exchange(m_Cache, {})) {
        ReleaseHandler(handler);
    }
    LOG::INFO("TextSpriteAssetManager is released.");
}

} // namespace orrin
