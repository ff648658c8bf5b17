/*
 * Keeps one random identifier in local storage: the first read that finds none makes and stores
 * it, and later reads return the stored one.
 */
#include "analytics/base/ADInfoHelper.h"

#include <random>

#include "analytics/base/LocalStorage.h"

namespace orrin::QVR::Brisle::Module::Base::ADInfoHelper {
namespace {

constexpr std::string_view k_BrisleUniqueIdentifier = "BrisleSDK.UniqueIdentifier";

std::string NewGuid() {
    constexpr std::string_view k_Digits = "0123456789abcdef";
    constexpr std::string_view k_VariantDigits = "89ab";
    std::random_device entropy;
    // Only `x` and `v` are replaced; the 4 and the hyphens stay. A draw of 22 gives '6' for an `x`
    // (22 % 16 = 6) and 'a' for the `v` (22 % 4 = 2).
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x' || place == 'v') {
            const std::string_view digits = place == 'x' ? k_Digits : k_VariantDigits;
            place = digits[entropy() % digits.size()];
        }
    }
    return guid;
}

} // namespace

std::string GetBrisleLifeCycle() {
    std::string identifier = LocalStorage::ReadString(k_BrisleUniqueIdentifier);
    if (identifier.empty()) {
        identifier = NewGuid();
        LocalStorage::WriteString(k_BrisleUniqueIdentifier, identifier);
    }
    return identifier;
}

} // namespace orrin::QVR::Brisle::Module::Base::ADInfoHelper
