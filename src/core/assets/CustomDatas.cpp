#include "core/assets/CustomDatas.h"

#include "core/assets/AssetHandleExt.h"
#include "engine/assets/Assets.h"

namespace orrin {

void CustomDatas::Init(const std::vector<std::string>& keys) {
    Unload();
    if (keys.empty()) {
        Finish();
        return;
    }
    // Every handle is stored before the first is listened to, because a load may be done already.
    for (const std::string& key : keys) {
        m_Handles.push_back(Assets::Load(key));
    }
    for (const LoadHandle<Asset>& handle : std::vector(m_Handles)) {
        AssetHandleExt::ExtSetComplete(handle, [this](const auto&) { OnKeyEnded(); });
    }
}

void CustomDatas::OnKeyEnded() {
    if (++m_LoadedCount == m_Handles.size()) {
        Finish();
    }
}

void CustomDatas::Finish() {
    m_LoadDone = true;
    for (const LoadHandle<Asset>& handle : m_Handles) {
        m_Objects.push_back(handle.result());
    }
    ForEachData(&ICustomData::Init);
}

void CustomDatas::Unload() {
    m_LoadDone = false;
    m_LoadedCount = 0;
    for (LoadHandle<Asset>& handle : std::exchange(m_Handles, {})) {
        handle.Release();
    }
    ForEachData(&ICustomData::Uninit);
    std::exchange(m_Objects, {});
}

void CustomDatas::ForEachData(void (ICustomData::*hook)()) {
    // By index, since a hook may release everything.
    for (size_t i = 0; i < m_Objects.size(); ++i) {
        if (const AssetRef<ICustomData> data = m_Objects[i].As<ICustomData>()) {
            (*data.*hook)();
        }
    }
}

} // namespace orrin
