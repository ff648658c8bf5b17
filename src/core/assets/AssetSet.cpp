/*
 * Serves assets by name from a dictionary that the first look-up builds out of the listed assets,
 * and on which later look-ups and removals work.
 */
#include "core/assets/AssetSet.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void AssetSet::Describe(TypeBuilder<AssetSet>& type) {
    type.Field("m_RootDir", &AssetSet::m_RootDir).Field("m_TotalAssets", &AssetSet::m_TotalAssets);
}

std::vector<std::string> AssetSet::GetNames() {
    std::vector<std::string> names;
    for (const auto& entry : assetsByName()) {
        names.push_back(entry.first);
    }
    return names;
}

void AssetSet::RemoveAsset(const std::string& name, const AssetRef<Asset>& asset) {
    if (asset && assetsByName().erase(name) > 0) {
        asset->DestroyImmediately();
    }
}

AssetSet::AssetsByName& AssetSet::assetsByName() {
    // An empty optional means not built yet. A dictionary that removals have emptied still has a
    // value, so it is not filled again from the list.
    if (!m_AssetDic) {
        m_AssetDic.emplace();
        for (const AssetRef<Asset>& asset : m_TotalAssets) {
            // An empty reference has no name to be filed under.
            if (asset) {
                (*m_AssetDic)[asset->name()] = asset;
            }
        }
    }
    return *m_AssetDic;
}

AssetRef<Asset> AssetSet::Find(const std::string& name) {
    const auto found = assetsByName().find(name);
    return found == assetsByName().end() ? nullptr : found->second;
}

} // namespace orrin
