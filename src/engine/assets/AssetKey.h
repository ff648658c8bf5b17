#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Asset.h"

namespace orrin::engine {

/// An asset with named parts that can be loaded by themselves, such as the sprites of an atlas.
class IAssetParts {
public:
    /// Empty when there is none.
    virtual AssetRef<Asset> FindPart(std::string_view name) = 0;

protected:
    ~IAssetParts() = default;
};

/// "Atlas/Icons[coin]" is the part "coin" of the asset "Atlas/Icons"; any other key is that of a whole asset.
struct AssetKey {
    explicit AssetKey(std::string_view key);

    /// What the key means, given the whole asset; empty when that is empty or has no such part.
    AssetRef<Asset> PartOf(const AssetRef<Asset>& asset) const;

    std::string whole;
    std::optional<std::string> part;
};

} // namespace orrin::engine
