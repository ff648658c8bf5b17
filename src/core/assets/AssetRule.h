#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace orrin::engine {
class SceneObject;
}

namespace orrin {

class AssetBase;
class InstanceAsset;

enum class AssetRuleType : int32_t { Default, UI, UIModel };

/// Decides for the groups that use it which instances are pooled, and how long idle templates and unreferenced assets
/// stay.
class AssetRuleBase : NonCopyable {
public:
    virtual ~AssetRuleBase() = default;

    /// `assetUnloadDelay` is in seconds of real time, `instReleaseDelay` in seconds of scaled time.
    virtual void Config(bool completeOnFrameEnd, int32_t oneAssetInstPoolMax, int32_t totalInstPoolMax,
                        float assetUnloadDelay, float instReleaseDelay);

    /// An instance of the template is about to be handed out.
    virtual void OnInstancetGet(const std::string& /*key*/) {}
    /// Whether a returned instance is pooled rather than destroyed.
    virtual bool CheckRecycle(const InstanceAsset& asset, Ref<SceneObject> instance);
    /// Asked in every pass: whether the template goes, with its pool.
    virtual bool CheckRelease(InstanceAsset& asset);
    /// Asked in every pass: whether the cached asset is unloaded. A question only: it calls nothing that loads or
    /// releases.
    virtual bool CheckUnload(AssetBase& asset);
    virtual void OnFrameEnd() {}

    /// Whether the groups' passes run at the end of the frame instead of in the update.
    bool CompleteOnFrameEnd() const { return m_completeOnFrameEnd; }

    /// The pooled instances of all groups that use this rule.
    int32_t mTotalInstPoolCnt = 0;
    /// The most queued requests that one pass serves; 0 or less means all.
    int32_t mInstantiateCountPerFrame = 0;

protected:
    bool m_completeOnFrameEnd = false;
    int32_t m_OneInstPoolMax = 0;
    int32_t m_TotalInstPoolMax = 0;
    float m_AssetUnloadDelayTime = 0;
    float m_InstanceReleaseDelayTime = 0;
};

/// Unloads an unreferenced or failed asset without delay.
class AssetRuleUI : public AssetRuleBase {
public:
    bool CheckUnload(AssetBase& asset) override;
};

/// Unloads without delay too. It pools beyond the total cap, and makes up for that by releasing idle templates early.
class AssetRuleUIModel : public AssetRuleBase {
public:
    bool CheckRecycle(const InstanceAsset& asset, Ref<SceneObject> instance) override;
    bool CheckRelease(InstanceAsset& asset) override;
    bool CheckUnload(AssetBase& asset) override;
    void OnFrameEnd() override { releaseCountCurFrame = 0; }

private:
    /// The templates released early in this frame.
    int32_t releaseCountCurFrame = 0;
};

} // namespace orrin
