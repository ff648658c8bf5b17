#pragma once

#include "core/assets/AssetProvider.h"
#include "core/assets/AssetRule.h"
#include "core/assets/Instantiator.h"

namespace orrin {

/// A cache of assets and the pools of their instances under one release rule. Its templates share it, so it goes only
/// after `Release`.
class AssetGroup : NonCopyable, public std::enable_shared_from_this<AssetGroup> {
public:
    AssetGroup(AssetType type, std::shared_ptr<AssetRuleBase> rule);

    template <class T>
    AssetHandlerPtr<T> LoadAsset(const std::string& key, AssetCallback<T> callback) {
        return mProvider.LoadAsset<T>(key, std::move(callback));
    }

    InstanceHandlerPtr Instantiate(const std::string& key, InstanceCallback callback, InstantiationMode mode,
                                   Ref<Transform> parent);

    /// The rule says which of these two runs the passes.
    void Update();
    void OnFrameEnd();

    void UnloadUnusedAsset(bool clearPool);
    void Release();

    const std::shared_ptr<AssetRuleBase>& mRule() const { return m_Rule; }
    /// The counts of the old rule are not carried over. Throws for null.
    void SetRule(std::shared_ptr<AssetRuleBase> rule);

    int32_t LoadingCount() const { return mProvider.loadingCount() + mInstantiator.loadingCount(); }

    const AssetType mAssetType;
    AssetProvider mProvider;
    Instantiator mInstantiator;

private:
    void RunPasses();

    std::shared_ptr<AssetRuleBase> m_Rule;
};

} // namespace orrin
