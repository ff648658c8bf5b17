#pragma once

#include <map>
#include <memory>

#include "core/app/SingletonObj.h"
#include "core/events/IEventSink.h"
#include "platform/SDKWrapperBase.h"

namespace orrin::engine {
class Transform;
}

namespace orrin {

struct QVRGameItem;

/// The one door to the platform layer: it owns the current wrapper and forwards to it. Before the first `Init` there is
/// none; then a query answers empty or false, and an event is dropped.
class SDKManager : public SingletonObj<SDKManager>, public IEventSink {
public:
    using Texts = SDKWrapperBase::Texts;
    using WrapperFactory = std::function<std::shared_ptr<SDKWrapperBase>()>;

    /// Makes the wrapper of each later `Init`, in place of `SDKWrapper`.
    void SetWrapperFactory(WrapperFactory factory) { m_WrapperFactory = std::move(factory); }

    /// Replaces the wrapper and starts the new one: agreements, sign-in, the notice, and at last the event
    /// `SDK_PrimaryConfigLoadSuccess`. With a wrapper of type `None` it reads the packaged "localServerList.txt".
    void Init();

    /// Null before the first `Init`.
    std::shared_ptr<SDKWrapperBase> CurSDKWrapper() const { return m_SDKWrapper; }
    SDKType CurSDKType() const { return Forward(&SDKWrapperBase::SDKType); }
    bool isInited() const { return m_SDKWrapper && m_SDKWrapper->isInited; }

    /// Fetches the notice again.
    void DownloadConfig();
    bool IsConfigDown() const { return Forward(&SDKWrapperBase::IsConfigDownload); }
    /// Takes the server addresses from the notice.
    void OnSDKConfigReady();
    /// Addresses separated by commas.
    void SetLoginServerUrls(std::string_view content);

    void DoQuickLogin(const std::function<void()>& loginCallback) {
        Forward(&SDKWrapperBase::QuickLogin, loginCallback);
    }
    /// Empty before the sign-in is asked for, unset while it is under way, then the player's id. Without a platform SDK
    /// it is what `SetUserID` was given.
    std::optional<std::string> GetSDKUserId() const;
    void SetUserID(std::string value) { m_UserID = std::move(value); }
    const std::string& GetUserID() const { return m_UserID; }
    std::string GetGameId() const { return {}; }
    void ShowAccountManager();

    std::string GetForceUpdateVersion() const;
    std::string GetHotfixVersion() const;
    std::string GetForceUpdateMessage() const;
    std::string GetHotFixUrl() const { return Forward(&SDKWrapperBase::GetHotFixUrl); }
    std::string GetReviewVersion() const { return Forward(&SDKWrapperBase::GetReviewVersion); }
    std::string GetSvnRevision() const { return Forward(&SDKWrapperBase::GetSvnRevision); }
    std::string GetStoreUrl() const { return Forward(&SDKWrapperBase::GetStoreUrl); }
    std::string GetSocialUrl() const { return Forward(&SDKWrapperBase::GetSocialUrl); }
    /// `timeLeft` is in seconds, and 0 outside the maintenance window.
    bool GetMaintenance(std::string& title, std::string& message, std::string& bundleUrl, int64_t& timeLeft,
                        Texts& whiteUids) const;
    bool GetServerClosedInfo(std::string& title, std::string& message, Texts& whiteUids) const;

    void LoadPaymentPrice();
    /// "Pay_Buy" for a product without a price.
    std::string GetPriceStrByPcid(const std::string& pcid);
    /// Null until the event `SDK_ProductsLoaded`, and good until the next such event or `Init`.
    const std::vector<QVRGameItem>* GetQVRGameItems() const;
    /// Buys a one-off item. The outcome comes as the event `SDK_PayResult`.
    void Pay(const QVRGameItem& item, const std::string& playerId);
    /// Buys the store's first item.
    void TestPay(const std::string& playerId);

    /// Adds "userid" to the caller's map unless it has one.
    void SendCustomEvent(const std::string& eventName, EventParams& parameters);
    void SendCustomEvent(const std::string& eventName);
    void OnTiggerSectionStory(int32_t section) { Forward(&SDKWrapperBase::OnTiggerSectionStory, section); }
    void OnSkipStory(int32_t section) { Forward(&SDKWrapperBase::OnSkipStory, section); }
    void SendTutorialStep(int32_t index) { Forward(&SDKWrapperBase::SendTutorialStep, index); }
    void OnSkipTutorial(int32_t index) { Forward(&SDKWrapperBase::OnSkipTutorial, index); }
    void OnBattleStart(const std::string& levelStr) { Forward(&SDKWrapperBase::OnBattleStart, levelStr); }
    void OnBattleWin(const std::string& levelStr) { Forward(&SDKWrapperBase::OnBattleWin, levelStr); }
    void OnBattleLose(const std::string& levelStr) { Forward(&SDKWrapperBase::OnBattleLose, levelStr); }
    void OnBattleExit(const std::string& levelStr) { Forward(&SDKWrapperBase::OnBattleExit, levelStr); }
    void OnPVPStart(const std::string& targetUserId) { Forward(&SDKWrapperBase::OnPVPStart, targetUserId); }
    void OnPVPWin(const std::string& targetUserId) { Forward(&SDKWrapperBase::OnPVPWin, targetUserId); }
    void OnPVPLose(const std::string& targetUserId) { Forward(&SDKWrapperBase::OnPVPLose, targetUserId); }
    void OnPVPExit(const std::string& targetUserId) { Forward(&SDKWrapperBase::OnPVPExit, targetUserId); }

    /// Logs the subtree, for finding one's way among the SDK's screens.
    static void PrintAllChildren(Ref<Transform> parent, const std::string& prefix);

    bool OnEvent(uint32_t nEventID, EventContextBase* context) override;

    /// For the module to set: the pack download queue reads it.
    std::string hotfixUrl;
    std::string httpServerUrl;
    Texts loginServerUrls;

private:
    void OnCreate() override {}
    void OnRelease() override;

    void ReleaseWrapper();
    void ReadLocalServerList();

    /// The wrapper's answer, or the default value without one. The call may replace the wrapper.
    template <class Operation, class... Args>
    std::invoke_result_t<Operation, SDKWrapperBase&, Args...> Forward(Operation operation, Args&&... args) const {
        if (const std::shared_ptr<SDKWrapperBase> wrapper = m_SDKWrapper) {
            return std::invoke(operation, *wrapper, std::forward<Args>(args)...);
        }
        return std::invoke_result_t<Operation, SDKWrapperBase&, Args...>();
    }

    std::string m_UserID;
    std::optional<std::vector<PriceInfo>> m_prices;
    std::map<std::string, std::string> m_PricDic;
    WrapperFactory m_WrapperFactory;
    std::shared_ptr<SDKWrapperBase> m_SDKWrapper;
    EventParams DefaultEvents;
};

} // namespace orrin
