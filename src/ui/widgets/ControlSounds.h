#pragma once

#include <span>
#include <string>

namespace orrin {

/// Posts the sound events in order, and passes over empty names.
void PlayControlSounds(std::span<const std::string> eventNames);

} // namespace orrin
