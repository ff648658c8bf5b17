#include "analytics/base/QVRADVendor.h"

#include "engine/base/strings/Text.h"

namespace orrin::QVR::Brisle::Module::Base {

bool UserConsent::isInEu() const {
    return userRegion && Text::EqualsIgnoreCase(*userRegion, "eu");
}

bool UserConsent::Agrees(QVRADVendorType type) const {
    return std::ranges::count(agree, type) > 0;
}

bool UserConsent::Disagrees(QVRADVendorType type) const {
    return std::ranges::count(disagree, type) > 0;
}

} // namespace orrin::QVR::Brisle::Module::Base
