/*
 * Keeps one load handle and the set that it delivers. Look-ups go through the set, so they find
 * nothing until the completion callback has stored it. The text readers share one order: find the
 * asset, take its content, then remove it if asked.
 */
#include "core/assets/AssetSetLoader.h"

#include "core/assets/AssetHandleExt.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"

namespace orrin {

void AssetSetLoader::Init(const std::string& key, std::function<void()> onLoaded) {
    Clear();
    m_AssetSetHandler = Assets::Load<AssetSet>(key);
    AssetHandleExt::ExtSetComplete(m_AssetSetHandler, [this, onLoaded = std::move(onLoaded)](const auto& handle) {
        // Stored before `onLoaded` runs, so that the callback can already read from the set.
        m_AssetSet = handle.result();
        if (onLoaded) {
            onLoaded();
        }
    });
}

void AssetSetLoader::Clear() {
    m_AssetSetHandler.Release();
    m_AssetSet = nullptr;
}

Bytes AssetSetLoader::GetTextData(const std::string& name, bool autoRemove) {
    const AssetRef<TextAsset> asset = GetAsset<TextAsset>(name);
    if (!asset) {
        throw KeyError("没找到文件：" + name);
    }
    // Taken first, because `RemoveAsset` destroys the asset that holds the content.
    Bytes bytes = asset->bytes();
    if (autoRemove) {
        m_AssetSet->RemoveAsset(name, asset);
    }
    return bytes;
}

std::optional<std::string> AssetSetLoader::GetTextString(const std::string& name, bool autoRemove) {
    const AssetRef<TextAsset> asset = GetAsset<TextAsset>(name);
    if (!asset) {
        // A missing text is told apart from an empty one, without the exception that `GetTextData`
        // throws.
        return std::nullopt;
    }
    std::string text = asset->text();
    if (autoRemove) {
        m_AssetSet->RemoveAsset(name, asset);
    }
    return text;
}

std::optional<std::vector<std::string>> AssetSetLoader::GetNames() const {
    return m_AssetSet ? std::optional(m_AssetSet->GetNames()) : std::nullopt;
}

} // namespace orrin
