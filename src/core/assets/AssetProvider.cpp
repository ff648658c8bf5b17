#include "core/assets/AssetProvider.h"

#include "core/assets/AssetGroup.h"

namespace orrin {
namespace {

/// Entries lie apart in memory, and an idle pass does little with each: the pass asks for the one this far ahead while
/// it looks at the current one.
constexpr size_t k_EntriesAhead = 4;

} // namespace

void AssetProvider::Update() {
    int32_t loading = 0;
    for (size_t i = 0; i < m_UpdateList.size(); ++i) {
        if (i + k_EntriesAhead < m_UpdateList.size()) {
            __builtin_prefetch(m_UpdateList[i + k_EntriesAhead].get());
        }
        // What a callback does may drop the list's hold on the entry, so the entry is held while it can call out; an
        // idle one is only looked at, and costs no count.
        AssetBase& asset = *m_UpdateList[i];
        std::shared_ptr<AssetBase> held;
        if (asset.isCompletionDue()) {
            held = m_UpdateList[i];
            asset.CheckComplete();
        }
        if (asset.State() == AssetState::NotValid || m_Group.mRule()->CheckUnload(asset)) {
            if (!held) {
                held = m_UpdateList[i];
            }
            Unload(held);
        } else if (asset.State() == AssetState::Loading) {
            ++loading;
        }
    }
    // The walk has also met the entries that its callbacks made, which must not count twice.
    m_LoadingCount = loading;
    // A failed entry can be unloaded with a request still waiting, which the next pass answers.
    std::erase_if(m_UpdateList, [](const auto& asset) {
        return asset->State() == AssetState::NotValid && !asset->hasWaitingHandlers();
    });
}

void AssetProvider::UnloadUnusedAsset() {
    for (size_t i = 0; i < m_UpdateList.size(); ++i) {
        if (const std::shared_ptr<AssetBase> asset = m_UpdateList[i]; asset->RefCount() == 0) {
            Unload(asset);
        }
    }
}

void AssetProvider::Release() {
    for (const std::shared_ptr<AssetBase>& asset : std::exchange(m_UpdateList, {})) {
        Unload(asset);
        asset->DropRequests();
    }
}

std::shared_ptr<AssetBase> AssetProvider::Find(const std::string& key) const {
    const auto found = m_assetDic.find(key);
    return found != m_assetDic.end() && found->second->State() != AssetState::NotValid ? found->second : nullptr;
}

std::shared_ptr<AssetBase> AssetProvider::Add(std::shared_ptr<AssetBase> asset) {
    ++m_LoadingCount;
    m_UpdateList.push_back(asset);
    m_assetDic[asset->Key()] = asset;
    return asset;
}

void AssetProvider::Unload(const std::shared_ptr<AssetBase>& asset) {
    // The key may belong to a newer entry by now.
    if (const auto found = m_assetDic.find(asset->Key()); found != m_assetDic.end() && found->second == asset) {
        m_assetDic.erase(found);
    }
    asset->Unload();
}

} // namespace orrin
