#pragma once

#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/scene/DataAsset.h"

namespace orrin {

/// Assets that load together and are found by name, such as the game's configuration texts:
///
///     { "$type": "AssetSet", "m_TotalAssets": ["Config/Units", "Config/Items"] }
///
/// Of two with one name, the later counts.
class AssetSet : public DataAsset {
public:
    static void Describe(TypeBuilder<AssetSet>& type);

    /// Empty when there is none, or it is of another class.
    template <class T>
    AssetRef<T> GetAsset(const std::string& name) {
        return Find(name).template As<T>();
    }
    bool ContainsAsset(const std::string& name) { return assetsByName().contains(name); }
    std::vector<std::string> GetNames();

    /// Takes the name out and destroys `asset` at once; nothing when either is missing.
    void RemoveAsset(const std::string& name, const AssetRef<Asset>& asset);

    std::string m_RootDir;
    /// Read once, at the first look-up.
    std::vector<AssetRef<Asset>> m_TotalAssets;

private:
    using AssetsByName = tsl::ordered_map<std::string, AssetRef<Asset>>;

    AssetsByName& assetsByName();
    AssetRef<Asset> Find(const std::string& name);

    std::optional<AssetsByName> m_AssetDic;
};

} // namespace orrin
