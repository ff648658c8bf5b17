#pragma once

#include "engine/base/Prelude.h"

namespace orrin {

/// A shared data asset that counts its users. They keep the count and call the hooks; no loader does.
class ILoadAsset {
public:
    virtual void OnAssetLoaded() {}
    virtual void OnAssetRelease() {}

    int32_t LoadCount = 0;

protected:
    ~ILoadAsset() = default;
};

} // namespace orrin
