#pragma once

#include <string>
#include <vector>

#include "engine/assets/Operation.h"

/// Fetches ahead of time the bundles that have any of some labels. An unknown label adds nothing. Main thread only.
namespace orrin::engine::Downloads {

/// The bytes of the bundles that are neither local nor cached.
OperationHandle<int64_t> GetSize(const std::vector<std::string>& labels);

/// The handle's download status counts the same bytes. It fails with the first bundle that does; the bundles that
/// arrived stay in the cache.
WorkHandle Start(const std::vector<std::string>& labels);

/// The same, with a handle that releases itself at the end.
void StartAndRelease(const std::vector<std::string>& labels);

/// Only remembered: bundles are always cached as they arrive.
bool recompressesBundles();
void SetRecompressesBundles(bool recompresses);

} // namespace orrin::engine::Downloads
