#pragma once

#include <map>

#include "core/app/SingletonObj.h"
#include "core/assets/AssetHandler.h"

namespace orrin::engine {
class TextSpriteAsset;
}

namespace orrin {

/// Answers the sprite tags that name their asset, from "ArtFont/". The module creates and releases it.
class TextSpriteAssetManager : public SingletonObj<TextSpriteAssetManager> {
public:
    /// The first request for a name blocks until it is loaded. Empty when there is no such asset.
    AssetRef<TextSpriteAsset> OnSpriteAssetRequest(const std::string& name);

private:
    void OnCreate() override;
    void OnRelease() override;

    /// By the name that was asked for. The handlers keep the assets loaded.
    std::map<std::string, AssetHandlerPtr<TextSpriteAsset>> m_Cache;
};

} // namespace orrin
