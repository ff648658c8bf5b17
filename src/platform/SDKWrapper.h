#pragma once

#include "engine/base/app/Application.h"
#include "platform/SDKWrapperBase.h"
#include "platform/notice/NoticeInfo.h"
#include "platform/sdk/Tamrin.h"

namespace orrin {

class GameQuickLoginListener;
class SDK_Config;
class SDK_Payment;

/// What the event `SDK_PayResult` carries first: `EventContext<PayResultType, std::string, std::string>`, with the
/// item's id after a success and the error code after `NotInit` and `Failed`.
enum class PayResultType : int32_t { NotInit, Success, Failed, Cancel, Pending, Limited };

/// The wrapper of the publisher's SDK. From `InitSDK` on, each of the SDK's answers starts the next step:
/// initialisation, agreements, app configuration, sign-in, and then the notice and the store side by side. An operation
/// that needs a step which has not happened yet logs an error and does nothing. Make it with `make_shared`.
class SDKWrapper final : public SDKWrapperBase,
                         public QVRShowAssignedAgreementsCallback,
                         public QVRGameDelegate,
                         public QVRLoadResultListener,
                         public std::enable_shared_from_this<SDKWrapper> {
public:
    class AgreementUIListener final : public QVRDidSetupAgreementUIListener {};

    static constexpr const char* PrimaryAppConfName = "server_config";
    /// Sent wherever a character's id is due before the game has one.
    static constexpr const char* k_MockCharId = "mock_char_id";

    static inline bool NeedShowLoggedInDevice = true;
    static inline bool NeedHidBindingTypeIcon = false;
    static inline bool ForceToShowClosingAccount = true;
    static inline QVRThemeStyle ThemeStyle = QVRThemeStyle::SlateGrey;
    static inline bool InMainlandChina = false;
    static inline bool IsPortrait = false;

    static std::string getErrorCode(const QVRError& error) { return error.GetReadableUniqueCode(); }

    orrin::SDKType SDKType() const override { return orrin::SDKType::PLQKSimple; }
    std::string UIRoot() const override { return "Main/UIRoot/SDKCanvas"; }
    std::optional<std::string> CurStepTip() const override { return std::nullopt; }

    void InitSDK() override;
    /// Ends the start where it is. The outcome of a purchase that is under way is still reported.
    void Release() override;

    // The account.
    std::optional<std::string> GetUserId() const override;
    std::string GetUDID() const override;
    void OnSessionOverride() override;
    void ShowAccountManager() override;
    /// `Kick` quits the application.
    void ShowReLoginPanel(SDKReloginType sdkReloginType) override;
    void ShowSwitchAccountPanel() override;
    void ShowCustomerServicePanel() override;
    QVRGameCharacter GetGameCharacter() const override;
    QVRGameServer GetGameServer() const override { return {1, "0"}; }

    // The notice.
    void DownloadConfig() override;
    bool IsConfigDownload() const override { return false; }
    bool GetGameMaintenance(std::string& title, std::string& message, std::string& bundleUrl, int64_t& timeLeft,
                            Texts& whiteUids) const override;
    bool GetServerCloseedInfo(std::string& title, std::string& message, Texts& whiteUids) const override;
    /// Answers whether the pages are to be shown. The lists are unset before the first notice.
    bool GetNoticeInfoes(std::optional<Texts>& pageName, std::optional<Texts>& title,
                         std::optional<Texts>& message) const;
    bool GetAnnouncements() const { return true; }
    std::string GetForceUpdateVersion() const override;
    std::string GetHotfixVersion() const override;
    std::string GetForceUpdateMessage() const override { return texts().forceUpdate; }
    /// The live servers' content, also while under review.
    std::string GetHotFixUrl() const override { return platform().serverInfo.hotfixUrl; }
    std::string GetSocialUrl() const override { return platform().socialUrl; }
    std::string GetStoreUrl() const override { return platform().storeUrl; }
    std::string GetSvnRevision() const override { return platform().svnRevision; }
    std::string GetReviewVersion() const override { return platform().reviewVersion; }
    Texts GetServerList() const override { return servers().serverList; }
    std::string GetHttpServerURL() const override { return servers().httpServerURL; }
    Texts GetReviewServerList() const { return platform().reviewServerInfo.serverList; }

    // Agreements.
    std::string GetAgreementText() const override;
    void OnClickAgreementFromGame() override;
    void OnShowAssignedAgreements(const QVRSigningStatus& inSetting) override;
    void OnSigningFinished(const QVRError& error, const QVRSigningStatus& inSetting, const QVRConsents& agree,
                           const QVRConsents& disagree) override;

    // Payment.
    bool IsPurchaseReady() const override;
    void GetPriceList(std::vector<PriceInfo>& priceList, bool clear) const override;
    void RequestPayByPcid(const std::string& pcid, const std::string& playerId, int32_t serverId) override;
    /// Refuses any item but a one-off one, without an event.
    void RequestPay(const QVRGameItem& item, const std::optional<std::string>& charId, int32_t serverId);
    void OnProductsLoaded(const std::vector<QVRGameItem>& products) override;

    // Analytics.
    void SendCustomEvent(const std::string& eventName, EventParams& extraParams) override;
    void OnTiggerSectionStory(int32_t section) override;
    void OnSkipStory(int32_t section) override;
    void SendTutorialStep(int32_t id) override;
    void OnSkipTutorial(int32_t index) override;
    void OnBattleStart(const std::string& levelStr) override;
    void OnBattleWin(const std::string& levelStr) override;
    void OnBattleLose(const std::string& levelStr) override;
    void OnBattleExit(const std::string& levelStr) override;
    void OnPVPStart(const std::string& targetUserId) override;
    void OnPVPWin(const std::string& targetUserId) override;
    void OnPVPLose(const std::string& targetUserId) override;
    void OnPVPExit(const std::string& targetUserId) override;
    void AFTutorialBegin() override;
    void AFTutorialCompletion(const std::string& content, const std::string& contentId, bool success) override;
    void AFJoinGroup(const std::string& groupId) override;
    void OnLevelUp(const std::string& playerId, int64_t level) override;
    void EarnVirtualCurrency(const std::string& name, double amount) override;
    void SpendVirtualCurrency(const std::string& content, const std::string& id, const std::string& type, double value,
                              const std::string& itemName) override;

    /// Unset until the store has answered.
    std::optional<std::vector<QVRGameItem>> QVRGameItemList;

private:
    friend class GameQuickLoginListener;

    /// A callback that takes this step, unless the wrapper has been released by then.
    template <class... Args>
    std::function<void(Args...)> UnlessReleased(void (SDKWrapper::*step)(Args...)) {
        return [weak = weak_from_this(), step](Args... args) {
            if (const std::shared_ptr<SDKWrapper> self = weak.lock(); self && !self->m_IsReleased) {
                std::invoke(step, *self, args...);
            }
        };
    }

    // The start, in its order.
    void InitOfficial();
    const std::string& GetGameId(SystemLanguage language) const;
    void OnSDKInitialized(const QVRError& error);
    static void InitAD();
    void InitSdkUIModule() const;
    void InitConfig();
    void InitAgreement();
    void OnAgreementReady();
    void LoadConfig() const;
    void OnSDKConfigCall(bool isSuc);
    static void InitAccountUI();
    void StartQuickLogin();
    void OnSignedIn();
    void InitPayment();
    void OnPaymentInited(bool isSuc, const QVRError& error);
    void OnCustomConfigCall();

    /// These are empty records before the first notice.
    const Platform& platform() const;
    const Notice& texts() const;
    const ServerInfo& servers() const;

    std::map<SystemLanguage, std::string> GameIdDic;
    std::shared_ptr<SDK_Config> m_Config;
    std::shared_ptr<GameQuickLoginListener> gameQuickLoginListener;
    std::shared_ptr<SDK_Payment> m_SDKPayment;
    std::string m_InitErrorCode;
    bool m_IsReleased = false;
};

} // namespace orrin
