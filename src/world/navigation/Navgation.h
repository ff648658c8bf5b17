#pragma once

#include <span>
#include <vector>

#include "core/containers/NonSequenceSetId.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace orrin {

class NavgationObstacle;
class NavgationSurface;

/// `LineOptimized` goes straight whenever that is free; `CrossAreaOptimized` adds a point where the ground changes.
enum class PathOptimizeMode : int32_t { None, LineOptimized, CrossAreaOptimized };

/// The loaded surfaces and the enabled obstacles, which register themselves. An obstacle's change takes effect at the
/// frame's next task step. Main thread only.
namespace Navgation {

void AddActiveScene(Ref<NavgationSurface> scene);
void RemoveActiveScene(Ref<NavgationSurface> scene);
/// Oldest first; valid until one loads or unloads.
std::span<const Ref<NavgationSurface>> ActiveScenes();

NonSequenceSetId AddActiveObstacle(Ref<NavgationObstacle> obstacle);
void RefreshObstacle(Ref<NavgationObstacle> obstacle);
void RemoveActiveObjstacle(NonSequenceSetId id, Ref<NavgationObstacle> obstacle);

/// The nearest point of the first surface that has one within `maxDistance`; `hit` is `pos` when none has.
bool SamplePosition(float3 pos, float3& hit, float maxDistance);

/// Appends the path on the first surface that holds both ends and joins them. Both are taken at height 0.
bool FindPath(float3 start, float3 target, std::vector<float3>& result, bool clear = true,
              PathOptimizeMode optimizeMode = PathOptimizeMode::None);

} // namespace Navgation

} // namespace orrin
