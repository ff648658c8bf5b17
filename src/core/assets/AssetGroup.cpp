/*
 * Joins an asset cache and its instance pools under one rule, which decides whether `Update` or
 * `OnFrameEnd` runs their passes.
 */
#include "core/assets/AssetGroup.h"

namespace orrin {

AssetGroup::AssetGroup(AssetType type, std::shared_ptr<AssetRuleBase> rule)
    : mAssetType(type), mProvider(*this), mInstantiator(*this, "ObjectPool_" + EnumName(type)) {
    SetRule(std::move(rule));
}

InstanceHandlerPtr AssetGroup::Instantiate(const std::string& key, InstanceCallback callback, InstantiationMode mode,
                                           Ref<Transform> parent) {
    return mInstantiator.GetInstance(key, mode, parent, std::move(callback));
}

void AssetGroup::Update() {
    if (!m_Rule->CompleteOnFrameEnd()) {
        RunPasses();
    }
}

void AssetGroup::OnFrameEnd() {
    if (m_Rule->CompleteOnFrameEnd()) {
        RunPasses();
    }
    // Called in both modes, after any passes.
    m_Rule->OnFrameEnd();
}

void AssetGroup::UnloadUnusedAsset(bool clearPool) {
    // Instances go first, so whatever this step lets go of can be unloaded by the provider in the
    // same call.
    mInstantiator.UnloadUnusedAsset(clearPool);
    mProvider.UnloadUnusedAsset();
}

void AssetGroup::Release() {
    mInstantiator.Release();
    mProvider.Release();
}

void AssetGroup::SetRule(std::shared_ptr<AssetRuleBase> rule) {
    if (!rule) {
        ThrowNullReference();
    }
    m_Rule = std::move(rule);
}

void AssetGroup::RunPasses() {
    // The provider runs first, so the instantiator sees what was delivered in this pass.
    mProvider.Update();
    mInstantiator.Update();
}

} // namespace orrin
