#pragma once

#include <sys/types.h>

#include "engine/base/Prelude.h"

namespace orrin::test {

/// Runs an X server of its own while it lives, and points this process's DISPLAY at it.
class VirtualDisplay : NonCopyable {
public:
    VirtualDisplay();
    ~VirtualDisplay();

private:
    pid_t m_Server = 0;
};

} // namespace orrin::test
