/*
 * Shares assets by key through weak references, so `Find` answers only while something else owns
 * the asset. `FindOrMake` runs `make` only when `Find` comes back empty.
 */
#include "engine/assets/LiveAssets.h"

#include <fmt/format.h>

namespace orrin::engine {

AssetRef<Asset> LiveAssets::Find(const std::string& key) const {
    const auto entry = m_Assets.find(key);
    const AssetRef<Asset> asset = entry == m_Assets.end() ? nullptr : entry->second.lock().get();
    return asset ? asset : nullptr;
}

AssetRef<Asset> LiveAssets::FindOrMake(const std::string& key, const std::function<AssetRef<Asset>()>& make) {
    AssetRef<Asset> asset = Find(key);
    if (asset) {
        return asset;
    }
    // Insertion fails when an outer call is still making this key.
    if (!m_BeingMade.insert(key).second) {
        throw FormatError(fmt::format("The references of \"{}\" lead back to it.", key));
    }
    try {
        asset = make();
    } catch (...) {
        // Without this, a later attempt would be mistaken for a cycle.
        m_BeingMade.erase(key);
        throw;
    }
    m_BeingMade.erase(key);
    if (asset) {
        m_Assets[key] = asset->weak_from_this();
    }
    return asset;
}

} // namespace orrin::engine
