/*
 * Redirects asset locations at load time and fixes the content address they are evaluated against.
 * `OnCreate` hooks the placeholder and the transform into `Locations`, then requests the list of
 * packaged bundles. The answer passes through `OnBundlePackArrived` to `InitBundlePack`, which
 * fills the map that `TransformBundle` consults. The address takes its own path, from `Init` to
 * `InitHotfixUrl`, directly or by way of an SDK event. Both paths end by setting a flag, and
 * `isDone` needs the two of them.
 */
#include "startup/download/PlayAssetCustomInPackRuntimeData.h"

#include <fmt/format.h>

#include "core/app/AppConst.h"
#include "core/app/AppSettings.h"
#include "core/events/EventManager.h"
#include "core/logging/LOG.h"
#include "core/threads/ThreadTaskManager.h"
#include "engine/base/files/Files.h"
#include "engine/io/InputLimits.h"
#include "engine/scene/types/JsonMapper.h"
#include "platform/SDKManager.h"
#include "startup/download/PathManagerRuntime.h"

namespace orrin {
namespace {

constexpr const char* k_AddressPlaceholder = "AppConst.HotFixRemoteUrl";

bool HasPlatformSDK() {
    return SDKManager::Instance().CurSDKType() != SDKType::None;
}

// An id counts as remote when it holds the current address and "catalog_", or still holds the
// placeholder. It then becomes its bare file name in the download folder: address +
// "/catalog_1_2.json" gives "catalog_1_2.json" there. Whether that file exists is not checked
// here. The test for an empty address matters because `find` would match an empty text in every
// id.
std::string TransformCatalogue(const std::string& id) {
    const std::string& address = AppConst::HotFixRemoteUrl();
    LOG::INFO(fmt::format("addr_localCatalogPath{} {}", id, address));
    const auto contains = [&](std::string_view text) { return id.find(text) != id.npos; };
    const bool isRemote = !address.empty() && contains(address) && contains("catalog_");
    if (!isRemote && !contains(k_AddressPlaceholder)) {
        return id;
    }
    std::string path = Paths::Join(PathManagerRuntime::downloadPath(), Paths::FileName(id));
    LOG::INFO("addr_NewCatalogPath" + path);
    return path;
}

} // namespace

void InPackDataEntry::Describe(TypeBuilder<InPackDataEntry>& type) {
    type.Field("BundlePath", &InPackDataEntry::BundlePath).Field("BundleName", &InPackDataEntry::BundleName);
}

void InPackData::Describe(TypeBuilder<InPackData>& type) {
    type.Field("allInPackBundle", &InPackData::allInPackBundle);
}

std::string PlayAssetCustomInPackRuntimeData::InPackPath() {
    return FileUtils::GetStreamingAssetsPath("inpack.json");
}

// The transform may be called before the list has arrived; until then `TransformBundle` passes
// over the packaged bundles.
void PlayAssetCustomInPackRuntimeData::OnCreate() {
    Locations::SetPlaceholder(k_AddressPlaceholder, AppConst::HotFixRemoteUrl);
    Locations::SetTransform([this](const Location& location) { return TransformFunc(location); });
    Console::Info("初始化InPack");
    RequestBundlePack(Attempt::First);
}

void PlayAssetCustomInPackRuntimeData::RequestBundlePack(Attempt attempt) {
    m_Request = WebRequest::Get(InPackPath());
    m_Request->SetOnCompleted([this, attempt](const WebRequest& request) { OnBundlePackArrived(request, attempt); });
}

void PlayAssetCustomInPackRuntimeData::OnBundlePackArrived(const WebRequest& request, Attempt attempt) {
    if (!request.succeeded()) {
        LOG::ERROR(fmt::format("Could not load '{}' : {}.", InPackPath(), request.error()));
        // A second failure still goes through `InitBundlePack`, since without its flag `isDone`
        // would stay false for good.
        attempt == Attempt::First ? RequestBundlePack(Attempt::Second) : InitBundlePack("");
    } else if (attempt == Attempt::First) {
        InitBundlePack(request.text());
    } else {
        // The second attempt's text is parsed on a worker, the first one's on the calling thread.
        // The text is copied into the task because the request need not outlive this call.
        ThreadTaskManager::Instance()->QueueUserWorkItem(
            [this, text = request.text()](const std::any&) { InitBundlePack(text); });
    }
}

void PlayAssetCustomInPackRuntimeData::InitBundlePack(const std::string& text) {
    if (m_BundlePackComplete) {
        return;
    }
    try {
        const InPackData data = FromJson<InPackData>(text, InPackPath()).value_or(InPackData());
        for (const InPackDataEntry& entry : data.allInPackBundle) {
            // A repeated name ends the reading but keeps what came before it: of a, b, a, c the
            // map holds a and b, with a's first path, and c is never reached.
            if (!m_BundleNameToAssetPack.emplace(entry.BundleName, entry.BundlePath).second) {
                throw KeyError(fmt::format("The bundle {} is listed twice.", entry.BundleName));
            }
        }
    } catch (const std::exception& exception) {
        LOG::EXCEPTION(exception, "InitBundlePack");
    }
    // Set last, and after an exception too. Storing the atomic flag publishes the finished map to
    // readers on other threads, so nothing may be added to the map after it.
    m_BundlePackComplete = true;
}

// With a platform SDK the address waits for the configuration event, and `isDone` answers false
// again until then.
void PlayAssetCustomInPackRuntimeData::Init() {
    if (!HasPlatformSDK()) {
        InitHotfixUrl();
        return;
    }
    EventExtention::SubscribeEvents(
        this, {StaticEventID::SDK_PrimaryConfigLoadFailed, StaticEventID::SDK_PrimaryConfigLoadSuccess});
    m_HotfixUrlComplete = false;
}

bool PlayAssetCustomInPackRuntimeData::OnEvent(uint32_t nEventID, EventContextBase*) {
    if (nEventID == StaticEventID::SDK_PrimaryConfigLoadSuccess ||
        nEventID == StaticEventID::SDK_PrimaryConfigLoadFailed) {
        // A failed configuration load sets the address as well, so that start-up does not hang on
        // it.
        InitHotfixUrl();
    }
    return false;
}

void PlayAssetCustomInPackRuntimeData::InitHotfixUrl() {
    if (const std::optional<std::string> custom = FileUtils::ReadTextLocal("HotFixUrl.txt", k_MaxOverrideFileBytes)) {
        LOG::INFO("SDK_自定义远程地址：" + *custom);
        AppConst::SetHotFixRemoteUrl(*custom);
    } else {
        AppConst::SetHotFixRemoteUrl(HasPlatformSDK() ? SDKManager::Instance().GetHotFixUrl()
                                                      : AppSettings::Instance().defaultContentAddress);
    }
    m_HotfixUrlComplete = true;
}

std::string PlayAssetCustomInPackRuntimeData::TransformFunc(const Location& location) const {
    switch (location.kind) {
        case Location::Kind::Bundle:
            return TransformBundle(location);
        case Location::Kind::Catalogue:
            return TransformCatalogue(location.internalId);
        default:
            return location.internalId;
    }
}

// A downloaded copy wins over the packaged one, so an update can replace a bundle that shipped.
// For the key "a.bundle" the order is "a.bundle" in the download folder, then "inpack/a.bundle" in
// the runtime folder, then the unchanged id. The disk is only asked about keys that stay inside
// the folder.
std::string PlayAssetCustomInPackRuntimeData::TransformBundle(const Location& location) const {
    const std::string& key = location.primaryKey;
    if (std::string downloaded = Paths::Join(PathManagerRuntime::downloadPath(), key);
        Paths::StaysInside(key) && Files::Exists(downloaded)) {
        return downloaded;
    }
    // The flag has to be tested before the map, which a worker may still be filling. Just the name
    // is looked up; the listed `BundlePath` plays no part in the result.
    if (m_BundlePackComplete && m_BundleNameToAssetPack.contains(key)) {
        return Paths::Join(Paths::Join(Locations::runtimeFolder(), PathManagerRuntime::inPackName), key);
    }
    return location.internalId;
}

} // namespace orrin
