/*
 * Sets the contract between the game and whichever platform SDK is in use. Pure virtual methods
 * are what a wrapper has to supply: its type, screen root, user id and the basic notice data. The
 * other operations fall back on defaults that do nothing, log or return a neutral value. The only
 * state kept here is the initialised flag and the player's actor and server, written by setters
 * and read back by getters.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analytics/base/EventParams.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {
// A declaration is enough, since the class appears here just as the argument of `Ref`.
class SceneObject;
}

namespace orrin {

using QVR::Brisle::Module::Base::EventParams;

// `GetSDKType` hands these out as plain numbers, from 0 for `None` to 3 for `PLQK`, so reordering
// them changes what its callers receive. `None` is also the test for running without an SDK.
enum class SDKType : int32_t { None, PLQKSimple, TessodSDK, PLQK };

// Why the player has to sign in again. `SDKWrapper` quits the application on `Kick` and opens its
// panel on `Expire`; the default handler treats both alike.
enum class SDKReloginType : int32_t { Expire, Kick };

// One entry of the list that `GetPriceList` fills.
struct PriceInfo {
    // The id by which `RequestPayByPcid` names the item to buy.
    std::string pcid;
    /// As the store shows it.
    std::string priceStr;
};

/// A platform SDK as the rest of the system sees it. Nearly every operation has a neutral default, so a wrapper
/// overrides only what its SDK offers. Main thread only, except for `LogError`.
class SDKWrapperBase : NonCopyable {
public:
    using Texts = std::vector<std::string>;

    // Virtual, so that a wrapper can be destroyed through a pointer to this base.
    virtual ~SDKWrapperBase() = default;

    // Inside the class this method's name hides the enum, which is why the type is written with
    // its namespace.
    virtual orrin::SDKType SDKType() const = 0;
    /// The path of the scene object under which the SDK's screens hang.
    virtual std::string UIRoot() const = 0;
    // Unset means that there is no tip, as in `SDKWrapper`.
    virtual std::optional<std::string> CurStepTip() const = 0;

    virtual void Create() {}
    virtual void Release() {}
    virtual void Update() {}
    // An override replaces this body, so the flag stays as it was unless the override sets it or
    // calls the base.
    virtual void InitSDK() { isInited = true; }
    virtual void ReloadConfig() {}
    /// Gets the text of every `LOG::EXCEPTION`, on the thread that logs it, and possibly just after `Release`.
    virtual void LogError(std::string_view /*str*/) {}

    // The account.
    virtual void QuickLogin(const std::function<void()>& /*callbck*/) {}
    // The results come back through the three parameters; whatever they held before is
    // overwritten.
    virtual void GetAccountInfo(std::string& udid, std::string& userId, std::string& accessKey) const;
    /// Unset while a sign-in is under way.
    virtual std::optional<std::string> GetUserId() const = 0;
    virtual std::string GetUDID() const;
    virtual int32_t GetAuthStatus() const { return 0; }
    virtual std::string GetPI() const { return {}; }
    virtual void ClearLoginSession() {}
    // The default goes back to the SDK step. An override that does not call it has to bring about
    // the new sign-in by itself, as `SDKWrapper` does.
    virtual void OnSessionOverride();
    virtual void ShowAccountUI() {}
    virtual void ShowAccountManager() {}
    virtual void ShowReloginPanel(int64_t /*type*/) {}
    // Differs from `ShowReloginPanel` above in one capital letter and in its parameter. They are
    // separate methods, so overriding one leaves the other at its default; `override` catches a
    // misspelt name.
    virtual void ShowReLoginPanel(SDKReloginType sdkReloginType);
    virtual void ShowSwitchAccountPanel();
    virtual void ShowCustomerServicePanel();

    // The player in the game.
    virtual void SetActorInfo(int32_t actorId, const std::string& actorName);
    virtual void SetServerInfo(int32_t serverId) { m_GameServerId = serverId; }
    virtual int32_t GetActorId() const { return m_ActorId; }
    virtual std::string GetActorName() const { return m_ActorName; }
    virtual int32_t GetServerId() const { return m_GameServerId; }
    virtual void OnEnteringGame(bool /*tutorialWasCompleted*/) {}
    virtual void OnTutorialCompleted() {}

    // The notice.
    virtual void DownloadConfig() = 0;
    // Polled separately because `DownloadConfig` returns nothing. `SDKWrapper` answers false at
    // all times.
    virtual bool IsConfigDownload() const = 0;
    /// `timeLeft` is in seconds.
    virtual bool GetGameMaintenance(std::string& title, std::string& message, std::string& bundleUrl, int64_t& timeLeft,
                                    Texts& whiteUids) const = 0;
    virtual bool GetServerCloseedInfo(std::string& title, std::string& message, Texts& whiteUids) const = 0;
    // The default answers false and empties the message.
    virtual bool GetNoticeInfo(std::string& message) const;
    // An empty version or message is the default for this and the following update queries, so
    // callers must be ready for empty strings.
    virtual std::string GetOptionalUpdateVersion() const { return {}; }
    virtual std::string GetOptionalUpdateMessage() const { return {}; }
    virtual std::string GetForceUpdateVersion() const { return {}; }
    virtual std::string GetForceUpdateMessage() const { return {}; }
    virtual std::string GetHotfixVersion() const { return {}; }
    virtual std::string GetHotFixUrl() const { return {}; }
    virtual std::string GetSocialUrl() const = 0;
    virtual std::string GetStoreUrl() const = 0;
    virtual std::string GetSvnRevision() const = 0;
    virtual void GetNewsUrl() const {}
    virtual void GetCompassUrl() const {}
    virtual Texts GetServerList() const = 0;
    virtual std::string GetHttpServerURL() const = 0;
    // The default leaves both lists unset, which is different from lists without entries.
    virtual void GetLoginServerHosts(std::optional<Texts>& hosts, std::optional<Texts>& ports) const;
    virtual int32_t GetCDKSwitch() const { return 0; }
    virtual int32_t GetShowNewsRedDot() const { return 0; }
    // Separate from `SDKUtil::IsUnderReviewVersion`, which compares version strings and does not
    // ask this method.
    virtual bool IsUnderReview() const { return false; }
    virtual std::string GetReviewVersion() const { return {}; }
    virtual std::string GetReviewServerURL() const { return {}; }
    virtual std::string GetReviewPort() const { return {}; }

    // Agreements.
    virtual void RequestAssignedAgreements(Ref<SceneObject> /*go*/) {}
    virtual void ShowAssignedAgreements() {}
    virtual std::string GetAgreementText() const { return {}; }
    virtual void OnClickAgreementFromGame() {}

    // Payment.
    virtual bool IsPurchaseReady() const { return false; }
    // The default does not touch the list, so a caller that passes `clear` still finds its old
    // entries there.
    virtual void GetPriceList(std::vector<PriceInfo>& priceList, bool clear) const;
    virtual void RequestPayByPcid(const std::string& pcid, const std::string& playerId, int32_t serverId);
    virtual void ExchangeCDK(const std::string& /*cdk*/, const std::string& /*mapId*/, const std::string& /*secret*/) {}

    // The SDK's other screens and services.
    virtual bool IsAppRatingEnable() const { return true; }
    virtual void ShowAppRating(int64_t /*rate*/) {}
    virtual void OnBack() {}
    virtual void CloseLoadingDialog() {}
    virtual void CloseAllSDKUI() {}
    virtual void InitSpeechService() {}
    virtual void StartSpeechService() {}
    virtual void StopSpeechService() {}

    // Analytics.
    virtual void SendCustomEvent(const std::string& /*eventName*/, EventParams& /*extraParams*/) {}
    virtual void SendPurchase(float /*purchaseAmount*/, const std::string& /*currency*/, EventParams& /*parameters*/) {}
    virtual void SendAdClick(const std::string& /*adType*/) {}
    virtual void SendAdImpression(const std::string& /*adType*/) {}
    // This and the story, tutorial, battle and PVP hooks below are silent by default, so a wrapper
    // without analytics drops them without a trace in the log.
    virtual void OnTiggerSectionStory(int32_t /*section*/) {}
    virtual void OnSkipStory(int32_t /*section*/) {}
    virtual void SendTutorialStep(int32_t /*id*/) {}
    virtual void OnSkipTutorial(int32_t /*index*/) {}
    virtual void OnBattleStart(const std::string& /*levelStr*/) {}
    virtual void OnBattleWin(const std::string& /*levelStr*/) {}
    virtual void OnBattleLose(const std::string& /*levelStr*/) {}
    virtual void OnBattleExit(const std::string& /*levelStr*/) {}
    virtual void OnPVPStart(const std::string& /*targetUserId*/) {}
    virtual void OnPVPWin(const std::string& /*targetUserId*/) {}
    virtual void OnPVPLose(const std::string& /*targetUserId*/) {}
    virtual void OnPVPExit(const std::string& /*targetUserId*/) {}
    // From here on the defaults log each call, which shows that an event was raised but not
    // forwarded.
    virtual void AFTutorialBegin();
    virtual void AFTutorialCompletion(const std::string& content, const std::string& contentId, bool success);
    virtual void AFJoinGroup(const std::string& groupId);
    virtual void OnLevelUp(const std::string& playerId, int64_t level);
    virtual void EarnVirtualCurrency(const std::string& name, double amount);
    virtual void SpendVirtualCurrency(const std::string& content, const std::string& id, const std::string& type,
                                      double value, const std::string& itemName);

    // Public and writable from outside. Nothing in the class sets it back to false, `Release`
    // included.
    bool isInited = false;

protected:
    // The actor and server fields start at 0 or empty and are not reset by the default `Release`,
    // so they keep the last values set.
    int32_t m_ActorId = 0;
    std::string m_ActorName;
    int32_t m_GameServerId = 0;
};

} // namespace orrin
