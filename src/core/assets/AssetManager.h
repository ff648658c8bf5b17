#pragma once

#include <array>

#include "core/app/SingletonObj.h"
#include "core/assets/AssetGroup.h"
#include "core/loop/CoroutineHandle.h"

namespace orrin {

/// Loads assets by key into reference-counted groups, and hands out pooled instances of templates.
///
///     m_Icon = AssetManager::Instance().LoadAsset<Sprite>(key, AssetType::UITexture, [this](const auto& handler) {
///         Show(handler ? handler->mAsset() : nullptr);
///     });
///     ReleaseHandler(m_Icon);
///
/// A request is answered in a later pass of its group, also when the asset is loaded already. Callbacks may load and
/// release freely. Asking a group for anything before `Create` or after `Release` throws. Main thread only.
class AssetManager : public SingletonObj<AssetManager> {
public:
    /// True from `Release` until the next `Create`.
    static bool isQuit() { return m_IsQuit; }

    /// After a failed load the handler has no asset. When the group has the key as another class, the callback runs at
    /// once with null, and the result is null too.
    template <class T>
    AssetHandlerPtr<T> LoadAsset(const std::string& key, AssetType assetType, AssetCallback<T> callback = nullptr) {
        return group(assetType).LoadAsset<T>(key, std::move(callback));
    }

    /// An instance of the template at the origin of `parent`, or at the top of the scene without one. There is always a
    /// handler; after a failed load it has no instance.
    InstanceHandlerPtr Instantiate(const std::string& key, AssetType assetType, InstanceCallback callback = nullptr,
                                   InstantiationMode mode = InstantiationMode::Queue, Ref<Transform> parent = nullptr);

    /// Runs the passes of the groups that do not wait for the end of the frame. What a callback throws is passed on,
    /// and the requests behind it are served by the next call.
    void Update();

    /// `typeMask` is made of `AssetTypeMask` bits.
    int32_t GetLoadingAssetCount(int32_t typeMask) const;
    /// Unloads what nothing holds in the selected groups, without the rules' delays. `clearPool` empties the instance
    /// pools first.
    void UnloadUnusedAssets(int32_t typeMask, bool clearPool);

    /// Gives the group a new rule of its own: see `AssetRuleBase::Config`.
    std::shared_ptr<AssetRuleBase> ConfigGroupRule(AssetType assetType, AssetRuleType ruleType, bool completeOnFrameEnd,
                                                   int32_t oneAssetInstPoolMax, int32_t totalInstPoolMax,
                                                   float assetUnloadDelay, float instReleaseDelay);

    /// Null while the group shares the default rule, or when its own is of another class.
    template <class T>
    std::shared_ptr<T> GetAssetRule(AssetType assetType) const {
        const std::shared_ptr<AssetRuleBase>& rule = group(assetType).mRule();
        return rule == defaultAssetRule ? nullptr : std::dynamic_pointer_cast<T>(rule);
    }

    AssetGroup& group(AssetType assetType) const { return Deref(At(m_GroupArray, assetType)); }

private:
    void OnCreate() override;
    void OnRelease() override;

    template <class Action>
    void ForEachGroup(int32_t typeMask, Action action) const;
    Task RunFrameEnds();
    void OnFrameEnd();

    static inline bool m_IsQuit = false;

    std::array<std::shared_ptr<AssetGroup>, static_cast<size_t>(AssetType::TypeMax)> m_GroupArray;
    std::shared_ptr<AssetRuleBase> defaultAssetRule;
    CoroutineHandle m_EndFrameCoroutine;
};

} // namespace orrin
