#pragma once

#include "engine/base/Prelude.h"

namespace orrin {

/// Work of the game-rules module that must be done before the game stage. There is no time limit.
class IPreLoading {
public:
    virtual ~IPreLoading() = default;

    virtual bool IsDone() const = 0;
    virtual void Enter() = 0;
    /// Each frame until it is done.
    virtual void Update() = 0;
    /// When the launch stage is left.
    virtual void Exit() = 0;
};

} // namespace orrin
