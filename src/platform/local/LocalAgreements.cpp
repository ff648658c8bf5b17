/*
 * Plays the signing of agreements: a request is answered from the saved state when the player has
 * signed before, and otherwise opens a screen whose confirmation stores the scripted answer.
 * AskToSign and Sign both store through Keep, so they share one rule on errors.
 */
#include "platform/local/LocalAgreements.h"

#include "engine/base/Names.h"

namespace orrin {

template <class Callback>
void LocalAgreements::AskToSign(const std::string& screen, std::shared_ptr<Callback> callback) {
    m_Platform.ShowScreen(screen, [this, callback = std::move(callback)] {
        callback->OnSigningFinished(Keep(), status(), m_Platform.script.agree, m_Platform.script.disagree);
    });
}

void LocalAgreements::CheckAgreementsPendingSigning(std::shared_ptr<QVRDidSetupAgreementUIListener> uiListener,
                                                    std::shared_ptr<QVRAgreementSigningCallbackV2> callback) {
    // The listener is chosen at the time of the request, while hasSigned is read when the answer
    // runs, so a signing completed in between counts.
    m_Platform.Later([this, listener = uiListener ? uiListener : preparedUIListener, callback = std::move(callback)] {
        if (const LocalPlatformState& state = m_Platform.state; state.hasSigned) {
            Deref(callback).OnSignedInThePast({}, status(), state.agree, state.disagree);
            return;
        }
        if (listener) {
            listener->DidSetupUI();
        }
        // Even a screen that confirms itself reports through Later, so OnShowAgreementsToSign
        // below still comes before OnSigningFinished.
        AskToSign("AgreementSigning", callback);
        Deref(callback).OnShowAgreementsToSign(status(), std::nullopt, std::nullopt);
    });
}

void LocalAgreements::ShowAssignedAgreements(std::shared_ptr<QVRShowAssignedAgreementsCallback> callback) {
    m_Platform.Later([this, callback = std::move(callback)] {
        AskToSign("AgreementSigned", callback);
        Deref(callback).OnShowAssignedAgreements(status());
    });
}

Ref<SceneObject> LocalAgreements::CreateEntrance(Ref<SceneObject> parent, QVRThemeStyle style) {
    return SceneObject::Create("SignedAgreementsEntrance" + EnumName(style), parent ? parent->transform() : nullptr,
                               false);
}

void LocalAgreements::RestoreAllAgreements(AgreementsCallback callback) {
    // The list is copied into the call now; a later change of the script does not reach this
    // answer.
    m_Platform.Later(std::bind_front(std::move(callback), QVRError(), m_Platform.script.agreements));
}

QVRError LocalAgreements::Keep() {
    const LocalPlatformScript& script = m_Platform.script;
    // With an error the saved state stays untouched, so the next check asks again. The returned
    // error has an empty code on success.
    if (script.signingError.empty()) {
        m_Platform.state.hasSigned = true;
        m_Platform.state.agree = script.agree;
        m_Platform.state.disagree = script.disagree;
        m_Platform.SaveState();
    }
    return {script.signingError};
}

} // namespace orrin
