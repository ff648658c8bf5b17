#pragma once

#include <string>

#include "engine/base/Prelude.h"

/// The update gates: what the version file, the notice and the override files say together. The override files lie in
/// the persistent folder, and win over the notice unless they are empty. Main thread only.
namespace orrin::HotfixUtil {

/// Whether the package must be replaced. Like `NeedHotfixNow`, false without a platform SDK and while under review.
bool IsCompulsoryUpdatePackage();
bool NeedHotfixNow();

/// "ForceUpdateVersion.txt" overrides it.
std::string GetForceUpdateVersion();
/// "RemoteVersion.txt" overrides it.
std::string GetHotfixVersion();
/// The same, and logs it.
std::string GetRemoteHotfixVersion();
/// "Channel.txt" overrides it.
std::string GetChannelName();

/// Records the remote version as installed.
void RefreshLocalVersionFile();
/// Takes the remote version as `RefreshLocalVersionFile` does, but records it only at `WriteHeldVersionFile`: content
/// counts as installed once its module has passed its check, so that a rejected one is updated again at the next
/// launch. Holding again, or `DropHeldVersionFile`, forgets what was held.
void HoldLocalVersionFile();
void WriteHeldVersionFile();
void DropHeldVersionFile();
/// The version held, empty when there is none.
std::string GetHeldVersion();

/// The developer switch, for the module: the stages do not ask it.
bool SkipCheckHotfix();
std::string GetBaseVersionStr();

} // namespace orrin::HotfixUtil
