#pragma once

#include "core/assets/AssetHandler.h"

namespace orrin::engine {
class Transform;
}

namespace orrin {

class SceneNavgationInfo;

/// The navigation surfaces of one scene asset, while the controller wants them.
class MapNavgation : NonCopyable, public std::enable_shared_from_this<MapNavgation> {
public:
    static std::shared_ptr<MapNavgation> Create(const std::string& assetKey);
    void Release();

    /// True after a failed load too.
    bool LoadDone() const { return m_LoadDone; }

private:
    void OnAssetLoadDone(const AssetRef<SceneNavgationInfo>& info);

    bool m_LoadDone = false;
    /// The surfaces are its children.
    Ref<Transform> m_Root;
    AssetHandlerPtr<SceneNavgationInfo> m_NavgationHandle;
};

} // namespace orrin
