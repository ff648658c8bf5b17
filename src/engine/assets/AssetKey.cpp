/*
 * Splits a key into a whole asset and an optional part, and looks that part up.
 */
#include "engine/assets/AssetKey.h"

namespace orrin::engine {

AssetKey::AssetKey(std::string_view key) {
    const size_t open = key.ends_with(']') ? key.rfind('[') : key.npos;
    whole = key.substr(0, open);
    if (open != key.npos) {
        // For "Atlas/Icons[coin]", `open` is 11 and the size 17, which leaves the 4 characters
        // between the brackets.
        part = key.substr(open + 1, key.size() - open - 2);
    }
}

AssetRef<Asset> AssetKey::PartOf(const AssetRef<Asset>& asset) const {
    if (!part) {
        return asset;
    }
    const AssetRef<IAssetParts> parts = asset.As<IAssetParts>();
    return parts ? parts->FindPart(*part) : nullptr;
}

} // namespace orrin::engine
