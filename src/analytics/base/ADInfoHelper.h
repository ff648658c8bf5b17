#pragma once

#include <string>

namespace orrin::QVR::Brisle::Module::Base::ADInfoHelper {

/// The pseudo user key: a random GUID that is made once for each installation.
std::string GetBrisleLifeCycle();

} // namespace orrin::QVR::Brisle::Module::Base::ADInfoHelper
