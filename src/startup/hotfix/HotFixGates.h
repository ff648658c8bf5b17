#pragma once

// The states that decide whether the player may go on at all.

#include "startup/hotfix/HotFixStatusBase.h"

namespace orrin {

/// Closed servers are final; maintenance lasts until the notice says otherwise. The white list passes both.
class HotFixStatusCheckMaintenance final : public HotFixStatusBase {
    void OnEnter() override;
};

/// A package that is too old can only open the store.
class HotFixStatusCheckForceUpdatePackage final : public HotFixStatusBase {
    void OnEnter() override;
};

/// Checks nothing, and is there for its event.
class HotFixStatusCheckUpdatePackage final : public HotFixStatusBase {
    void OnEnter() override;
};

} // namespace orrin
