/*
 * Default behaviour for wrappers whose SDK lacks a feature. Most bodies just log that the default
 * ran, queries give back empty results, and the two session handlers return the application to its
 * SDK step. `SetActorInfo` stores the player's details for the getters in the class.
 */
#include "platform/SDKWrapperBase.h"

#include "core/app/Core.h"
#include "core/logging/LOG.h"

namespace orrin {

void SDKWrapperBase::GetAccountInfo(std::string& udid, std::string& userId, std::string& accessKey) const {
    // All three are emptied, so a caller that reuses its strings does not see an earlier account.
    udid = userId = accessKey = "";
}

std::string SDKWrapperBase::GetUDID() const {
    LOG::INFO("GetUDID (virtual)");
    return {};
}

void SDKWrapperBase::OnSessionOverride() {
    LOG::INFO("OnSessionOverride (virtual)");
    Core::SetCurStep(CoreType::SDK);
}

// The reason is ignored here: `Kick` and `Expire` both lead back to the SDK step.
void SDKWrapperBase::ShowReLoginPanel(SDKReloginType) {
    LOG::INFO("ShowReLoginPanel (virtual)");
    Core::SetCurStep(CoreType::SDK);
}

void SDKWrapperBase::ShowSwitchAccountPanel() {
    LOG::INFO("ShowSwitchAccountPanel (virtual)");
}

void SDKWrapperBase::ShowCustomerServicePanel() {
    LOG::INFO("ShowCustomerServicePanel (virtual)");
}

void SDKWrapperBase::SetActorInfo(int32_t actorId, const std::string& actorName) {
    m_ActorId = actorId;
    m_ActorName = actorName;
}

bool SDKWrapperBase::GetNoticeInfo(std::string& message) const {
    // Cleared as well as answering false, so no old text is left behind.
    message.clear();
    return false;
}

void SDKWrapperBase::GetLoginServerHosts(std::optional<Texts>& hosts, std::optional<Texts>& ports) const {
    // Unset rather than empty: a caller can tell "not offered" from an empty list.
    hosts.reset();
    ports.reset();
}

// The list is left as it was, even when `clear` is true.
void SDKWrapperBase::GetPriceList(std::vector<PriceInfo>&, bool) const {
    LOG::INFO("virtual GetPriceList!");
}

void SDKWrapperBase::RequestPayByPcid(const std::string&, const std::string&, int32_t) {
    LOG::INFO("virtual RequestPayByPcid!");
}

void SDKWrapperBase::AFTutorialBegin() {
    LOG::INFO("virtual AFTutorialBegin!");
}

void SDKWrapperBase::AFTutorialCompletion(const std::string&, const std::string&, bool) {
    LOG::INFO("virtual AFTutorialCompletion!");
}

void SDKWrapperBase::AFJoinGroup(const std::string& groupId) {
    LOG::INFO("virtual AFJoinGroup!" + groupId);
}

void SDKWrapperBase::OnLevelUp(const std::string&, int64_t level) {
    LOG::INFO("virtual OnLevelUp!" + std::to_string(level));
}

void SDKWrapperBase::EarnVirtualCurrency(const std::string&, double) {
    LOG::INFO("virtual EarnVirtualCurrency!");
}

void SDKWrapperBase::SpendVirtualCurrency(const std::string&, const std::string&, const std::string&, double,
                                          const std::string&) {
    LOG::INFO("virtual SpendVirtualCurrency!");
}

} // namespace orrin
