#pragma once

#include <deque>

#include "analytics/services/CallRecord.h"
#include "engine/base/app/DeferredCalls.h"
#include "engine/scene/types/TypeInfo.h"
#include "platform/sdk/Tamrin.h"

namespace orrin {

/// How the local SDK and its player behave. As it stands everything succeeds. An error is a code; empty means none.
struct LocalPlatformScript {
    enum class SessionFault { None, Invalidate, Ban };
    enum class Outcome { Success, Failed, Canceled, Pending, Restricted, AlreadySubscribed, RecurringInstead };

    static void Describe(TypeBuilder<LocalPlatformScript>& type);

    /// Added to every answer.
    int32_t delayFrames = 0;
    /// The screens stay open until `LocalPlatform::ConfirmScreen`; otherwise they confirm themselves.
    bool waitsForPlayer = false;

    std::string initializeError;
    bool appConfFails = false;

    /// Only in "eu" does the player's answer decide on analytics.
    std::string region = "us";
    /// What the player answers when asked to sign.
    std::vector<std::string> agree = {"GOOGLE_ANALYTICS_SDK", "APPSFLYER_SDK"};
    std::vector<std::string> disagree;
    /// With one, the answer is not kept.
    std::string signingError;
    std::vector<QVRAgreement> agreements = {{1, "Terms of Service", "https://publisher.invalid/terms"},
                                            {2, "Privacy Policy", "https://publisher.invalid/privacy"}};

    /// The id that a new guest gets; the time, when it is empty.
    std::string guestId;
    /// The account that the player picks in the switch panel.
    std::string otherUserId = "2000001";
    /// So many quick logins fail. Confirming the alert tries again.
    int32_t refusedLogins = 0;
    /// Happens once, `sessionFaultFrames` after the next sign-in.
    SessionFault sessionFault = SessionFault::None;
    int32_t sessionFaultFrames = 0;
    QVRLoginScenario banScenario = QVRLoginScenario::General;
    std::string virtualToken = "local-token";

    std::string storeError;
    std::vector<QVRGameItem> products = {
        {"gems_100", "100 Gems", QVRGameItem::Type::OneOff, "$0.99", QVRStorePrice{"USD", 0.99}},
        {"gems_550", "550 Gems", QVRGameItem::Type::OneOff, "$4.99", QVRStorePrice{"USD", 4.99}},
        {"monthly_pass", "Monthly Pass", QVRGameItem::Type::Subscription, "$9.99", QVRStorePrice{"USD", 9.99}}};
    QVRPurchaseLimit purchaseLimit = QVRPurchaseLimit::None;
    /// Of each purchase. A wallet knows only success, restriction and failure.
    Outcome purchaseOutcome = Outcome::Success;
    QVRHandleType handleType = QVRHandleType::Processor;
    std::string purchaseError = "LOCAL-PAY-1";
};

/// What a publisher's servers would remember.
struct LocalPlatformState {
    static void Describe(TypeBuilder<LocalPlatformState>& type);

    std::string guestId;
    /// Empty when nobody is signed in.
    std::string sessionUserId;
    bool hasSigned = false;
    std::vector<std::string> agree;
    std::vector<std::string> disagree;
    int64_t orderCount = 0;
};

/// The world behind the local SDK: its script, what it remembers across launches, and its screens, which draw nothing.
/// It outlives the entry objects, and sends nothing off the machine. Main thread only.
///
///     LocalPlatform::Instance().script.purchaseOutcome = LocalPlatformScript::Outcome::Canceled;
class LocalPlatform : NonCopyable {
public:
    /// The script starts as "LocalPlatform.json" in the persistent folder, or else in the packaged one.
    static LocalPlatform& Instance();

    /// Runs the call in a later frame.
    void Later(QVRAction call);
    void Complete(QVRCompletion completion, std::string errorCode = {});
    void CancelPending();

    void ShowScreen(const std::string& name, QVRAction onConfirmed = {});
    /// For handing to a listener.
    QVRShowNotice NoticeNamed(std::string name);
    /// The name of the oldest screen that waits for the player; empty for none.
    std::string openScreen() const { return m_Screens.empty() ? "" : m_Screens.front().name; }
    /// Throws when none is open.
    void ConfirmScreen();

    void SaveState() const;

    LocalPlatformScript script;
    LocalPlatformState state;
    const bool isFirstLaunch;
    CallRecord record{"PlatformSDK"};

private:
    friend class Immortal<LocalPlatform>;

    struct OpenScreen {
        std::string name;
        QVRAction onConfirmed;
    };

    LocalPlatform();

    DeferredCalls m_Answers;
    std::deque<OpenScreen> m_Screens;
};

} // namespace orrin
