#include "platform/account/ThirdPlatformAccountProfileHelper.h"

#include "core/logging/LOG.h"
#include "platform/sdk/PlatformServices.h"

namespace orrin::ThirdPlatformAccountProfileHelper {
namespace {

template <class Profile>
void RequestVirtualProfile(QVRLoginType type, Profile (*makeProfile)(const std::string&),
                           ResultDelegate<Profile> onResult) {
    PlatformServices::Call(&Tamrin::GetPreparedModuleMocker, &QVRModuleMocker::RequestVirtualToken, EnumName(type),
                           [makeProfile, onResult = std::move(onResult)](const QVRError&, const std::string& token) {
                               onResult(token.empty() ? Result::Error : Result::Success, makeProfile(token));
                           });
}

} // namespace

QVRThirdPartyAuthorizationProfile InstanceThirdPartyAuthorizationProfile(const std::string& token) {
    return {QVRLoginType::Facebook, token};
}

QVRThirdPartyAuthorizationProfile InstanceGameCenterAccountAuthenticationProfile(const std::string& token) {
    return {QVRLoginType::GameCenter, token};
}

QVRGoogleAccountAuthenticationProfile InstanceGoogleAccountAuthenticationProfile(const std::string& token) {
    return {{QVRLoginType::GooglePlus, token}, QVRGoogleAccountAuthenticationProfile::TokenType::IdToken};
}

void GetGameCenterProfile(const GameCenterDelegate& thirdAccountProfileResultDelegate) {
    GetGameCenterProfileReal(thirdAccountProfileResultDelegate);
}

void GetGameCenterProfileReal(const GameCenterDelegate&) {
    LOG::INFO("GetGameCenterProfileReal");
}

void GetGameCenterProfileVirtual(GameCenterDelegate thirdAccountProfileResultDelegate) {
    RequestVirtualProfile(QVRLoginType::GameCenter, InstanceGameCenterAccountAuthenticationProfile,
                          std::move(thirdAccountProfileResultDelegate));
}

void GetGooglePlayProfileVirtual(GooglePlayDelegate thirdAccountProfileResultDelegate) {
    RequestVirtualProfile(QVRLoginType::GooglePlus, InstanceGoogleAccountAuthenticationProfile,
                          std::move(thirdAccountProfileResultDelegate));
}

} // namespace orrin::ThirdPlatformAccountProfileHelper
