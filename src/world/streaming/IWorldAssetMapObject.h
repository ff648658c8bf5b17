#pragma once

#include <cstdint>

namespace orrin {

class GameScene;
class WorldAssetObjectInstance;

/// Something in a cell that shows an instance of a `WorldAsset`.
class IWorldAssetMapObject {
public:
    /// Into the asset's `totalMeshInfos`.
    virtual int32_t renderIndex() const = 0;
    virtual bool ShadowEnable() const = 0;
    virtual GameScene& OwnerScene() const = 0;
    /// Places and dresses an instance.
    virtual void InitWorldAssetObjInstance(WorldAssetObjectInstance& instance) = 0;
    /// Undoes the dressing, before the instance is parked.
    virtual void UninitWorldAssetObjInstance(WorldAssetObjectInstance& instance) = 0;

protected:
    ~IWorldAssetMapObject() = default;
};

} // namespace orrin
