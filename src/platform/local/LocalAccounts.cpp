/*
 * Signs the player in from the script and the saved state, with no server involved. Quick login,
 * the relogin panel and the switch panel each end in SignIn, which picks the account, saves it and
 * fills m_Session; the session then goes to the login listener or to uiListener. Requests and
 * confirmed screens pass through LocalPlatform, so a login is answered in a later frame than it
 * was asked for. The scripted session fault waits in a queue of its own, and quick login alone
 * schedules it.
 */
#include "platform/local/LocalAccounts.h"

#include "engine/base/time/WallClock.h"

namespace orrin {

using SessionFault = LocalPlatformScript::SessionFault;

void LocalAccounts::QuickLogin(std::shared_ptr<QVRStartQuickLoginUIListener> listener) {
    m_Platform.record.Add("QuickLogin");
    m_Platform.Later([this, listener = std::move(listener)] {
        // The count is read when the answer runs, and each refusal takes one off: with
        // refusedLogins at 2, two attempts fail and the third signs in.
        if (m_Platform.script.refusedLogins > 0) {
            RefuseLogin(listener);
            return;
        }
        // An id that an earlier launch saved signs the same account in again; an empty one leads
        // to the guest.
        const QVRSession session = SignIn(m_Platform.state.sessionUserId);
        m_Faults.Post([this, session] { RaiseSessionFault(session); }, m_Platform.script.sessionFaultFrames);
        Deref(listener).OnLoggedIn(session);
    });
}

void LocalAccounts::RefuseLogin(const std::shared_ptr<QVRStartQuickLoginUIListener>& listener) {
    --m_Platform.script.refusedLogins;
    Deref(listener).OnError({"LOCAL-LOGIN-1"}, [this, listener](const QVRError&, QVRAction onRetry, const QVRAction&) {
        // The listener's own retry goes first; without one, confirming the screen starts a new
        // quick login with the same listener.
        m_Platform.ShowScreen(
            "LoginFailure", onRetry ? std::move(onRetry) : [this, listener] { QuickLogin(listener); });
    });
}

QVRSession LocalAccounts::SignIn(std::string userId) {
    LocalPlatformState& state = m_Platform.state;
    // Has to be worked out before guestId is filled below, or a first guest would not count as
    // new.
    const bool isNew = userId.empty() && state.guestId.empty();
    if (isNew) {
        const std::string& scripted = m_Platform.script.guestId;
        state.guestId = scripted.empty() ? std::to_string(WallClock::UnixMilliseconds()) : scripted;
    }
    state.sessionUserId = userId.empty() ? state.guestId : std::move(userId);
    m_Platform.SaveState();

    const QVRLoginType type = state.sessionUserId == state.guestId ? QVRLoginType::Guest : QVRLoginType::QVRAccount;
    m_Session = {state.sessionUserId, type, isNew};
    return *m_Session;
}

void LocalAccounts::RaiseSessionFault(const QVRSession& session) {
    // Taking the fault out of the script makes it happen once; it is used up even when no listener
    // is set.
    const SessionFault fault = std::exchange(m_Platform.script.sessionFault, SessionFault::None);
    // The copy keeps the listener alive should its handler replace or clear the member.
    const std::shared_ptr<QVRGlobalSessionErrorUIListener> listener = sessionErrorListener;
    if (listener && fault == SessionFault::Invalidate) {
        listener->OnSessionInvalidated({"LOCAL-SESSION-1"}, session, m_Platform.NoticeNamed("SessionInvalidated"));
    } else if (listener && fault == SessionFault::Ban) {
        listener->OnBanned(session, m_Platform.NoticeNamed("Banned"), m_Platform.script.banScenario, session.userId);
    }
}

void LocalAccounts::Close() {
    m_Faults.Clear();
    sessionErrorListener = nullptr;
    uiListener = nullptr;
    m_SetupListener = nullptr;
}

void LocalAccounts::ClearLoginSession() {
    m_Platform.record.Add("ClearLoginSession");
    m_Session.reset();
    // guestId stays, so the next quick login brings back the same guest, this time with isNew
    // false.
    m_Platform.state.sessionUserId.clear();
    m_Platform.SaveState();
}

void LocalAccounts::ShowProfileManagementPanel() {
    if (const std::shared_ptr<QVRDidSetupAccountUIListener> listener = m_SetupListener) {
        listener->DidSetupUI(*this);
    }
    m_Platform.ShowScreen("Profile");
}

void LocalAccounts::ShowAccountSwitchPanel() {
    // otherUserId is read when the player confirms, not when the panel opens.
    m_Platform.ShowScreen("AccountSwitch",
                          [this] { SignInFromPanel(m_Platform.script.otherUserId, QVRLoginScenario::Switching); });
}

void LocalAccounts::ShowReloginPanel(QVRReloginType) {
    // The empty id signs in the guest, whichever account was in use before.
    m_Platform.ShowScreen("Relogin", [this] { SignInFromPanel({}, QVRLoginScenario::General); });
}

void LocalAccounts::SignInFromPanel(const std::string& userId, QVRLoginScenario scenario) {
    const QVRSession session = SignIn(userId);
    if (const std::shared_ptr<QVRAccountUIListener> listener = uiListener) {
        listener->OnLoggedIn(session, scenario);
    }
}

void LocalAccounts::RequestVirtualToken(const std::string& loginTypeName, TokenCallback onToken) {
    m_Platform.ShowScreen("VirtualAccount:" + loginTypeName,
                          [this, onToken = std::move(onToken)] { onToken({}, m_Platform.script.virtualToken); });
}

} // namespace orrin
