#pragma once

#include <string>
#include <vector>

#include "engine/assets/Catalogue.h"
#include "engine/assets/Operation.h"

/// The catalogue that is in force, and its updates. Main thread only.
namespace orrin::engine::Catalogues {

/// Chosen at first use, without the network: the published catalogue when the transform hook makes that a local file
/// and it is sound, else the last good one, else the packaged one. Empty for a package without content.
/// Assets that are in memory stay as they are when it changes.
Catalogue& current();

/// Makes that choice, on another thread. Repeating it does nothing.
WorkHandle Initialize();
/// Moves that choice on, and answers whether it is made; at `Pace::Block` it makes it. A step that needs `current` asks
/// this first, so that the frame goes on while a large catalogue is parsed.
bool Prepare(Operation::Pace pace);

/// Reads the published hash file. Answers the ids of the catalogues that differ from it: one, or none. Until an update,
/// the catalogue compared is the one in use before this launch, even when a newer one delivered since is in force.
OperationHandle<std::vector<std::string>> CheckForUpdates();

/// Puts the published catalogue in force, also for later launches. After a failure the old one stays.
WorkHandle Update(const std::vector<std::string>& ids);

} // namespace orrin::engine::Catalogues
