/*
 * Routes requests to one group per asset type and drives the groups through each frame. `OnCreate`
 * installs the exception hook, fills the slots with groups that share a default rule, and starts a
 * coroutine for the frame ends; `Update` has to be called from outside. `OnRelease` stops the
 * coroutine before it takes the groups down.
 */
#include "core/assets/AssetManager.h"

#include "core/logging/LOG.h"
#include "core/loop/CoroutineTool.h"
#include "engine/base/app/Application.h"

namespace orrin {
namespace {

constexpr int32_t k_AllGroups = ~0;

constexpr int32_t k_DefaultPoolMaxPerTemplate = 20;
constexpr int32_t k_DefaultPoolMax = 100;
constexpr float k_DefaultDelay = 5;

std::shared_ptr<AssetRuleBase> MakeRule(AssetRuleType type) {
    switch (type) {
        case AssetRuleType::UI:
            return std::make_shared<AssetRuleUI>();
        case AssetRuleType::UIModel:
            return std::make_shared<AssetRuleUIModel>();
        default:
            return std::make_shared<AssetRuleBase>();
    }
}

} // namespace

// Visits the filled slots whose type bit is in the mask. Slots are tested one by one as the loop
// reaches them, so if an action releases the manager, the emptied ones behind it are skipped.
template <class Action>
void AssetManager::ForEachGroup(int32_t typeMask, Action action) const {
    for (const std::shared_ptr<AssetGroup>& slot : m_GroupArray) {
        if (slot && (typeMask & AssetTypeMask(slot->mAssetType)) != 0) {
            // A callback may release the manager.
            const std::shared_ptr<AssetGroup> held = slot;
            action(*held);
        }
    }
}

InstanceHandlerPtr AssetManager::Instantiate(const std::string& key, AssetType assetType, InstanceCallback callback,
                                             InstantiationMode mode, Ref<Transform> parent) {
    return group(assetType).Instantiate(key, std::move(callback), mode, parent);
}

void AssetManager::Update() {
    ForEachGroup(k_AllGroups, [](AssetGroup& group) { group.Update(); });
}

int32_t AssetManager::GetLoadingAssetCount(int32_t typeMask) const {
    int32_t count = 0;
    ForEachGroup(typeMask, [&](const AssetGroup& group) { count += group.LoadingCount(); });
    return count;
}

void AssetManager::UnloadUnusedAssets(int32_t typeMask, bool clearPool) {
    ForEachGroup(typeMask, [&](AssetGroup& group) { group.UnloadUnusedAsset(clearPool); });
    // Comes last, when the selected groups have already let go of what they could.
    Application::UnloadUnusedAssets();
}

std::shared_ptr<AssetRuleBase> AssetManager::ConfigGroupRule(AssetType assetType, AssetRuleType ruleType,
                                                             bool completeOnFrameEnd, int32_t oneAssetInstPoolMax,
                                                             int32_t totalInstPoolMax, float assetUnloadDelay,
                                                             float instReleaseDelay) {
    std::shared_ptr<AssetRuleBase> rule = MakeRule(ruleType);
    rule->Config(completeOnFrameEnd, oneAssetInstPoolMax, totalInstPoolMax, assetUnloadDelay, instReleaseDelay);
    // Configured before it is put in place, so the group never runs under a rule with its settings
    // missing.
    group(assetType).SetRule(rule);
    return rule;
}

void AssetManager::OnCreate() {
    Operation::SetExceptionHook([](const std::exception& exception) { LOG::ERROR(exception.what()); });
    defaultAssetRule = MakeRule(AssetRuleType::Default);
    // `false` puts the passes in `Update`. The pools get limits of 20 per template and 100 in
    // total, and both delays are 5.
    defaultAssetRule->Config(false, k_DefaultPoolMaxPerTemplate, k_DefaultPoolMax, k_DefaultDelay, k_DefaultDelay);
    m_IsQuit = false;
    for (size_t i = 0; i < m_GroupArray.size(); ++i) {
        m_GroupArray[i] = std::make_shared<AssetGroup>(static_cast<AssetType>(i), defaultAssetRule);
    }
    m_EndFrameCoroutine = CoroutineTool::Instance().StartCoroutine(CoroutineID::Resource, RunFrameEnds());
}

void AssetManager::OnRelease() {
    // Set before any group goes, so callbacks that run during the teardown already see `isQuit`.
    m_IsQuit = true;
    m_EndFrameCoroutine.Stop();
    for (std::shared_ptr<AssetGroup>& slot : m_GroupArray) {
        // The slot is emptied first, so asking for this group during its own release throws, while
        // `released` keeps it alive until the call returns.
        if (const std::shared_ptr<AssetGroup> released = std::exchange(slot, nullptr)) {
            released->Release();
        }
    }
    Operation::SetExceptionHook(nullptr);
}

Task AssetManager::RunFrameEnds() {
    // The loop has no exit of its own; `OnRelease` ends it by stopping the coroutine.
    while (true) {
        co_await CoroutineTool::EndOfFrame;
        OnFrameEnd();
    }
}

void AssetManager::OnFrameEnd() {
    ForEachGroup(k_AllGroups, [](AssetGroup& group) {
        // Caught per group, so a standard exception from one neither keeps the others from their
        // frame end nor ends the coroutine.
        try {
            group.OnFrameEnd();
        } catch (const std::exception& exception) {
            LOG::EXCEPTION(exception, "AssetManager Frame End Error,");
        }
    });
}

} // namespace orrin
