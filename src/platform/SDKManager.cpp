/*
 * Owns one platform wrapper and routes account, version, price, payment and event calls to it.
 * `Init` replaces the wrapper. With type `None` the server addresses then come from a packaged
 * text file, otherwise from the wrapper once its configuration event arrives. Most calls go
 * through `Forward`, which copes with a missing wrapper; payment and the account screen need an
 * `SDKWrapper` and test for it with a cast.
 */
#include "platform/SDKManager.h"

#include "core/events/EventManager.h"
#include "core/io/FileUtils.h"
#include "core/logging/LOG.h"
#include "engine/base/Names.h"
#include "engine/base/strings/Format.h"
#include "engine/base/strings/Text.h"
#include "platform/SDKWrapper.h"
#include "startup/screens/EnterGameLoadingProgerss.h"
#include "startup/screens/HotFixTexts.h"

namespace orrin {
namespace {

constexpr const char* k_NoPrice = "Pay_Buy";
constexpr int32_t k_PaymentServerId = 1;

} // namespace

void SDKManager::Init() {
    EventManager::Instance().Subscribe(this, StaticEventID::SDK_PrimaryConfigLoadSuccess);
    // The old wrapper is released and dropped before the factory runs, so no wrapper is current
    // while the new one is being made.
    ReleaseWrapper();
    m_SDKWrapper = nullptr;

    const std::shared_ptr<SDKWrapperBase> wrapper =
        m_WrapperFactory ? m_WrapperFactory() : std::make_shared<SDKWrapper>();
    // Stored before `Create` and `InitSDK`, so whatever they call back into finds the new wrapper.
    // The local pointer keeps it alive even if such a call replaces the member.
    m_SDKWrapper = wrapper;
    // The hook shares ownership of the wrapper, which therefore lives at least until the hook is
    // replaced.
    LOG::SetExceptionHook([wrapper](std::string_view text) { wrapper->LogError(text); });
    if (Deref(wrapper).SDKType() == SDKType::None) {
        ReadLocalServerList();
    } else {
        wrapper->Create();
        wrapper->InitSDK();
    }
}

void SDKManager::OnRelease() {
    EventManager::Instance().Unsubscribe(this, StaticEventID::SDK_PrimaryConfigLoadSuccess);
    ReleaseWrapper();
}

void SDKManager::ReleaseWrapper() {
    // Taking the hook out first gives up its share of the wrapper and keeps later exceptions from
    // reaching one that has been released.
    LOG::SetExceptionHook({});
    Forward(&SDKWrapperBase::Release);
}

bool SDKManager::OnEvent(uint32_t nEventID, EventContextBase*) {
    if (nEventID == StaticEventID::SDK_PrimaryConfigLoadSuccess) {
        OnSDKConfigReady();
    }
    return true;
}

void SDKManager::DownloadConfig() {
    // The pointer is tested as well, because without a wrapper `CurSDKType` yields just a default
    // value. In that case the call does nothing.
    if (m_SDKWrapper && CurSDKType() == SDKType::None) {
        ReadLocalServerList();
    } else {
        Forward(&SDKWrapperBase::DownloadConfig);
    }
}

void SDKManager::ReadLocalServerList() {
    const std::string content = FileUtils::ReadTextFromStreamingAssets("localServerList.txt");
    LOG::INFO("Read Local ServerList content: " + content);
    SetLoginServerUrls(content);
    httpServerUrl = At(loginServerUrls, 0);
    // Called directly, since this path does not wait for the configuration event.
    OnSDKConfigReady();
}

void SDKManager::OnSDKConfigReady() {
    EnterGameLoadingProgerss::Instance().LoadVersion();
    // For type `None` the addresses that `ReadLocalServerList` has just set must stay.
    if (CurSDKType() != SDKType::None) {
        loginServerUrls = m_SDKWrapper->GetServerList();
        httpServerUrl = m_SDKWrapper->GetHttpServerURL();
    }
}

void SDKManager::SetLoginServerUrls(std::string_view content) {
    LOG::INFO(Format("ServerUrl:  {0}", content));
    // The text "x, y" gives the two addresses "x" and "y". They are gathered in a local list,
    // which then replaces the old one in a single step.
    Texts urls;
    for (const std::string_view piece : Text::Split(content, ',')) {
        urls.emplace_back(Text::Trim(piece));
    }
    loginServerUrls = std::move(urls);
}

std::optional<std::string> SDKManager::GetSDKUserId() const {
    return CurSDKType() != SDKType::None ? m_SDKWrapper->GetUserId() : m_UserID;
}

void SDKManager::ShowAccountManager() {
    if (const SDKType type = CurSDKType(); type != SDKType::PLQKSimple && type != SDKType::PLQK) {
        LOG::INFO(Format("OnClick_btnAccount error! {0}", EnumName(type)));
        return;
    }
    LOG::INFO("OnClick_btnAccount success!");
    // The type alone is not enough: a factory may supply a wrapper that is not an `SDKWrapper`,
    // and then nothing is shown.
    if (const auto wrapper = std::dynamic_pointer_cast<SDKWrapper>(m_SDKWrapper)) {
        wrapper->ShowAccountManager();
    }
}

std::string SDKManager::GetForceUpdateVersion() const {
    std::string version = Forward(&SDKWrapperBase::GetForceUpdateVersion);
    LOG::INFO("获取强更版本号" + version);
    return version;
}

std::string SDKManager::GetHotfixVersion() const {
    std::string version = Forward(&SDKWrapperBase::GetHotfixVersion);
    LOG::INFO("SDK_获取热更版本号" + version);
    return version;
}

std::string SDKManager::GetForceUpdateMessage() const {
    return m_SDKWrapper ? m_SDKWrapper->GetForceUpdateMessage() : PreGameText("UpdatePackNow");
}

bool SDKManager::GetMaintenance(std::string& title, std::string& message, std::string& bundleUrl, int64_t& timeLeft,
                                Texts& whiteUids) const {
    // Cleared first, so that without a wrapper the caller gets empty values and not what its
    // variables held before.
    title = message = bundleUrl = "";
    timeLeft = 0;
    whiteUids.clear();
    return Forward(&SDKWrapperBase::GetGameMaintenance, title, message, bundleUrl, timeLeft, whiteUids);
}

bool SDKManager::GetServerClosedInfo(std::string& title, std::string& message, Texts& whiteUids) const {
    title = message = "";
    whiteUids.clear();
    return Forward(&SDKWrapperBase::GetServerCloseedInfo, title, message, whiteUids);
}

void SDKManager::LoadPaymentPrice() {
    LOG::INFO("LoadPaymentPrice");
    // The list is set even if the call adds nothing to it, so `GetPriceStrByPcid` does not fetch
    // again after an empty answer. Calling this method directly does fetch again.
    Forward(&SDKWrapperBase::GetPriceList, m_prices.emplace(), true);
    m_PricDic.clear();
    for (const PriceInfo& price : *m_prices) {
        // `emplace` keeps the first entry, so for a repeated product id the earlier price wins.
        m_PricDic.emplace(price.pcid, price.priceStr);
    }
}

std::string SDKManager::GetPriceStrByPcid(const std::string& pcid) {
    if (!m_SDKWrapper) {
        LOG::ERROR("SDKWrapper is null, cannot get price string by pcid.");
        return k_NoPrice;
    }
    if (!m_prices) {
        LoadPaymentPrice();
    }
    const auto price = m_PricDic.find(pcid);
    // A listed product whose price text is empty is treated like one that is not listed.
    return price == m_PricDic.end() || price->second.empty() ? k_NoPrice : price->second;
}

const std::vector<QVRGameItem>* SDKManager::GetQVRGameItems() const {
    const auto wrapper = std::dynamic_pointer_cast<SDKWrapper>(m_SDKWrapper);
    if (!wrapper) {
        LOG::ERROR("SDKManager GetQVRGameItems Error");
        return nullptr;
    }
    // A list that has not arrived yet gives null without an error in the log, unlike a wrapper of
    // another kind.
    return wrapper->QVRGameItemList ? &*wrapper->QVRGameItemList : nullptr;
}

void SDKManager::Pay(const QVRGameItem& item, const std::string& playerId) {
    if (const auto wrapper = std::dynamic_pointer_cast<SDKWrapper>(m_SDKWrapper)) {
        wrapper->RequestPay(item, playerId, k_PaymentServerId);
    } else {
        LOG::ERROR("SDKManager Pay Error");
    }
}

void SDKManager::TestPay(const std::string& playerId) {
    // The check for an empty list is needed because `front` on one is undefined.
    if (const std::vector<QVRGameItem>* items = GetQVRGameItems(); items && !items->empty()) {
        Pay(items->front(), playerId);
    } else {
        LOG::ERROR("SDKManager TestPay Error");
    }
}

void SDKManager::SendCustomEvent(const std::string& eventName, EventParams& parameters) {
    // An id supplied by the caller is kept, even an empty one. Otherwise the key is added in any
    // case, and while the sign-in is under way it keeps its default value.
    if (!parameters.contains("userid")) {
        auto& value = parameters["userid"];
        if (const std::optional<std::string> userId = GetSDKUserId()) {
            value = *userId;
        }
    }
    Forward(&SDKWrapperBase::SendCustomEvent, eventName, parameters);
}

void SDKManager::SendCustomEvent(const std::string& eventName) {
    // The map is reused between events. Without this, the "userid" added for the last event would
    // count as supplied and be sent again after the player has changed.
    DefaultEvents.clear();
    SendCustomEvent(eventName, DefaultEvents);
}

void SDKManager::PrintAllChildren(Ref<Transform> parent, const std::string& prefix) {
    // An empty parent logs nothing. With the prefix "Root", a child "A" is logged as "Root|A" and
    // its own child "B" as "Root|A|B", each parent before its children.
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        const Ref<SceneObject> child = parent->GetChild(i)->sceneObject();
        LOG::INFO(
            Format("SDKNode:{0}|{1}  {2} {3}", prefix, child->name(), child->activeSelf(), child->activeInHierarchy()));
        PrintAllChildren(child->transform(), prefix + '|' + child->name());
    }
}

} // namespace orrin
