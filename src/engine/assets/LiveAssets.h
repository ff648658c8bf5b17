#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/Asset.h"

namespace orrin::engine {

/// The assets that are in memory, by key, so that all loads of a key share one. It keeps none of them alive.
class LiveAssets {
public:
    /// Empty when the asset was never made, or has been dropped or destroyed.
    AssetRef<Asset> Find(const std::string& key) const;

    /// Throws a `FormatError` when `make` comes to ask for the same key: such assets would own each other.
    AssetRef<Asset> FindOrMake(const std::string& key, const std::function<AssetRef<Asset>()>& make);

private:
    std::unordered_map<std::string, std::weak_ptr<Asset>> m_Assets;
    std::unordered_set<std::string> m_BeingMade;
};

} // namespace orrin::engine
