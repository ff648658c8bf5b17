/*
 * Holds the script and the saved state, and turns requests into delayed answers and named screens.
 * A screen joins a queue; confirming the oldest one takes it off and posts its action through
 * Later, so a module's reaction does not run inside the call that opened the screen. With
 * waitsForPlayer off, ShowScreen confirms at once. The modules share this one instance, so
 * cancelling or changing the script affects them together.
 */
#include "platform/local/LocalPlatform.h"

#include "core/io/JsonFiles.h"
#include "platform/sdk/PlatformServices.h"

namespace orrin {
namespace {

constexpr const char* k_ScriptFile = "LocalPlatform.json";
constexpr const char* k_StateFile = "LocalServices/PlatformState.json";

LocalPlatformScript ReadScript() {
    // A script in the cache folder hides the packaged one entirely; the two are not merged. If
    // nothing can be read, the defaults of LocalPlatformScript apply.
    const std::string path = FileUtils::CheckHasFile(k_ScriptFile) ? FileUtils::GetCachePath(k_ScriptFile)
                                                                   : FileUtils::GetStreamingAssetsPath(k_ScriptFile);
    return FileUtils::ReadJsonLocal<LocalPlatformScript>(path).value_or(LocalPlatformScript());
}

} // namespace

void LocalPlatformScript::Describe(TypeBuilder<LocalPlatformScript>& type) {
    // The members are listed by hand, so a new one needs its own line here to be described.
    type.Field("delayFrames", &LocalPlatformScript::delayFrames)
        .Field("waitsForPlayer", &LocalPlatformScript::waitsForPlayer)
        .Field("initializeError", &LocalPlatformScript::initializeError)
        .Field("appConfFails", &LocalPlatformScript::appConfFails)
        .Field("region", &LocalPlatformScript::region)
        .Field("agree", &LocalPlatformScript::agree)
        .Field("disagree", &LocalPlatformScript::disagree)
        .Field("signingError", &LocalPlatformScript::signingError)
        .Field("agreements", &LocalPlatformScript::agreements)
        .Field("guestId", &LocalPlatformScript::guestId)
        .Field("otherUserId", &LocalPlatformScript::otherUserId)
        .Field("refusedLogins", &LocalPlatformScript::refusedLogins)
        .Field("sessionFault", &LocalPlatformScript::sessionFault)
        .Field("sessionFaultFrames", &LocalPlatformScript::sessionFaultFrames)
        .Field("banScenario", &LocalPlatformScript::banScenario)
        .Field("virtualToken", &LocalPlatformScript::virtualToken)
        .Field("storeError", &LocalPlatformScript::storeError)
        .Field("products", &LocalPlatformScript::products)
        .Field("purchaseLimit", &LocalPlatformScript::purchaseLimit)
        .Field("purchaseOutcome", &LocalPlatformScript::purchaseOutcome)
        .Field("handleType", &LocalPlatformScript::handleType)
        .Field("purchaseError", &LocalPlatformScript::purchaseError);
}

void LocalPlatformState::Describe(TypeBuilder<LocalPlatformState>& type) {
    type.Field("guestId", &LocalPlatformState::guestId)
        .Field("sessionUserId", &LocalPlatformState::sessionUserId)
        .Field("hasSigned", &LocalPlatformState::hasSigned)
        .Field("agree", &LocalPlatformState::agree)
        .Field("disagree", &LocalPlatformState::disagree)
        .Field("orderCount", &LocalPlatformState::orderCount);
}

LocalPlatform& LocalPlatform::Instance() {
    static Immortal<LocalPlatform> platform;
    return *platform;
}

// isFirstLaunch looks for the state file before this object can have saved one, and keeps that
// value until the process ends, even after SaveState has created the file.
LocalPlatform::LocalPlatform()
    : script(ReadScript()),
      state(FileUtils::ReadJsonLocal<LocalPlatformState>(k_StateFile).value_or(LocalPlatformState())),
      isFirstLaunch(!FileUtils::CheckHasFile(k_StateFile)) {}

// The delay is taken from the script at the moment of posting; changing delayFrames afterwards
// leaves queued calls as they are.
void LocalPlatform::Later(QVRAction call) {
    // The call may replace the entry object whose module it belongs to.
    m_Answers.Post([entry = PlatformServices::tamrin(), call = std::move(call)] { call(); }, script.delayFrames);
}

void LocalPlatform::Complete(QVRCompletion completion, std::string errorCode) {
    // An empty completion is dropped here, so callers may pass one. An empty errorCode reports
    // success.
    if (completion) {
        Later(std::bind_front(std::move(completion), QVRError{std::move(errorCode)}));
    }
}

// Queued calls and screen actions hold pointers to modules and their listeners, so both go
// together. The script, the saved state and the record stay.
void LocalPlatform::CancelPending() {
    m_Answers.Clear();
    m_Screens.clear();
}

void LocalPlatform::ShowScreen(const std::string& name, QVRAction onConfirmed) {
    record.Add("ShowScreen", name);
    m_Screens.push_back({name, std::move(onConfirmed)});
    if (!script.waitsForPlayer) {
        // Confirms the front of the queue, which is this screen as long as no earlier one is still
        // open.
        ConfirmScreen();
    }
}

QVRShowNotice LocalPlatform::NoticeNamed(std::string name) {
    // The name is bound now, which leaves onConfirmed for whoever calls the notice.
    return std::bind_front(&LocalPlatform::ShowScreen, this, std::move(name));
}

void LocalPlatform::ConfirmScreen() {
    // The action is moved out before pop_front destroys its entry. A screen without an action just
    // closes.
    if (QVRAction onConfirmed = std::move(At(m_Screens, 0).onConfirmed)) {
        Later(std::move(onConfirmed));
    }
    m_Screens.pop_front();
}

void LocalPlatform::SaveState() const {
    RunGuarded([this] { FileUtils::SaveTextLocal(k_StateFile, ToJson(state)); });
}

} // namespace orrin
