/*
 * Settles pooling and unloading by comparing counters and clocks, and carries out neither: the
 * caller acts on the answer. The two delays are kept in different ways. An asset carries a
 * deadline in real time, while a template carries a remaining time that each idle pass lowers by
 * the scaled frame time.
 */
#include "core/assets/AssetRule.h"

#include "core/app/OrrinTime.h"
#include "core/assets/AssetBase.h"
#include "core/assets/InstanceAsset.h"

namespace orrin {
namespace {

// An asset that is still loading is not unwanted even when nothing refers to it, so a pass lets
// its load end first.
bool IsUnwanted(const AssetBase& asset) {
    return asset.State() == AssetState::Error || (asset.State() == AssetState::Loaded && asset.RefCount() <= 0);
}

} // namespace

void AssetRuleBase::Config(bool completeOnFrameEnd, int32_t oneAssetInstPoolMax, int32_t totalInstPoolMax,
                           float assetUnloadDelay, float instReleaseDelay) {
    m_completeOnFrameEnd = completeOnFrameEnd;
    m_OneInstPoolMax = oneAssetInstPoolMax;
    m_TotalInstPoolMax = totalInstPoolMax;
    m_AssetUnloadDelayTime = assetUnloadDelay;
    m_InstanceReleaseDelayTime = instReleaseDelay;
}

bool AssetRuleBase::CheckRecycle(const InstanceAsset& asset, Ref<SceneObject> instance) {
    return instance && asset.mPoolCount() < m_OneInstPoolMax && mTotalInstPoolCnt < m_TotalInstPoolMax;
}

bool AssetRuleBase::CheckRelease(InstanceAsset& asset) {
    if (asset.isBusy()) {
        asset.mUnloadTime = m_InstanceReleaseDelayTime;
        return false;
    }
    // With a delay of 1 and frames of 0.25 the time falls to 0.75, 0.5, 0.25 and 0, and the fifth
    // idle pass releases at -0.25.
    asset.mUnloadTime -= OrrinTime::deltaTime;
    return asset.mUnloadTime < 0;
}

bool AssetRuleBase::CheckUnload(AssetBase& asset) {
    if (IsUnwanted(asset)) {
        return asset.UnloadTime < OrrinTime::realtimeSinceStartup;
    }
    // Each pass that finds the asset wanted moves the deadline on, so the delay counts from the
    // last such pass.
    asset.UnloadTime = OrrinTime::realtimeSinceStartup + m_AssetUnloadDelayTime;
    return false;
}

bool AssetRuleUI::CheckUnload(AssetBase& asset) {
    return IsUnwanted(asset);
}

bool AssetRuleUIModel::CheckRecycle(const InstanceAsset& asset, Ref<SceneObject> instance) {
    return instance && asset.mPoolCount() < m_OneInstPoolMax;
}

bool AssetRuleUIModel::CheckRelease(InstanceAsset& asset) {
    if (!asset.isBusy() && mTotalInstPoolCnt - releaseCountCurFrame > m_TotalInstPoolMax) {
        ++releaseCountCurFrame;
        return true;
    }
    return AssetRuleBase::CheckRelease(asset);
}

bool AssetRuleUIModel::CheckUnload(AssetBase& asset) {
    return IsUnwanted(asset);
}

} // namespace orrin
