/*
 * Takes a single load from start to recycling and logs its steps. `Start` attaches `LoadCallBack`,
 * which sets the done flag and passes the stored callback through `SetComplete`. `Release` resets
 * the fields and returns the loader to its pool.
 */
#include "core/assets/AssetLoader.h"

#include "core/assets/AssetHandleExt.h"
#include "core/logging/LOG.h"
#include "engine/base/strings/Format.h"

namespace orrin {
namespace {

std::string NameOrNull(const AssetRef<Asset>& asset) {
    return asset ? asset->ToString() : "null";
}

} // namespace

void IAssetLoader::SetComplete(Callback callback) {
    if (!m_IsDone) {
        m_LoadCallBack = std::move(callback);
    } else if (callback) {
        callback(*this);
    }
}

void IAssetLoader::Release() {
    if (!m_handle.isValid()) {
        return;
    }
    // The callback may hold the last pointer to this loader.
    const Callback callback = std::exchange(m_LoadCallBack, nullptr);
    m_IsDone = false;
    m_AssetKey.clear();
    m_handle.Release();
    Recycle();
}

void IAssetLoader::Start(const std::string& key, std::string_view typeName, LoadHandle<Asset> handle) {
    m_AssetKey = key;
    // Cleared before the action is attached, because a load that is already complete runs
    // `LoadCallBack` inside that call and sets the flag to true.
    m_IsDone = false;
    m_handle = std::move(handle);
    AssetHandleExt::ExtSetComplete(m_handle, [this, typeName](const auto&) { LoadCallBack(typeName); });
    LOG::INFO(Format("AssetLoader::Ceate key={0} type={1}", key, typeName));
}

void IAssetLoader::LoadCallBack(std::string_view typeName) {
    LOG::INFO(Format("AssetLoader::LoadCallBack key={0} type={1} result={2}  ex={3}", m_AssetKey, typeName,
                     NameOrNull(m_handle.result()), m_handle.error()));
    m_IsDone = true;
    // With the flag now set, `SetComplete` calls instead of storing. The field is emptied first,
    // so a callback that releases the loader finds nothing left there to run again.
    SetComplete(std::exchange(m_LoadCallBack, nullptr));
}

AssetRef<Asset> IAssetLoader::LoggedResult(std::string_view typeName) const {
    AssetRef<Asset> result = m_handle.result();
    LOG::INFO(Format("AssetLoader::GetResult IsDone={0} key={1} type={2} result={3}", m_IsDone, m_AssetKey, typeName,
                     NameOrNull(result)));
    return result;
}

} // namespace orrin
