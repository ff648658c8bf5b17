#pragma once

#include <optional>

#include "engine/host/SdlHost.h"
#include "player/Options.h"

namespace orrin::player {

/// The application of a package, from its start scene to its shutdown. There is one in a process.
class Player : NonCopyable {
public:
    /// Throws an `Error` of one line for a folder that is no package, or a machine that cannot draw.
    explicit Player(const Options& options);
    ~Player();

    SdlHost& host() { return *m_Host; }

private:
    std::optional<SdlHost> m_Host;
};

} // namespace orrin::player
