#pragma once

#include <string>

#include "engine/assets/Catalogue.h"

/// Sets aside what an update brought when its module is refused or missing, so that the next launch runs the content
/// whose module passed last, or else the packaged content, whatever the server announces then. Main thread only.
///
/// The catalogue of content whose module passed is copied aside whenever it has changed. A set-aside is recorded in a
/// file of its own before anything else changes, and a launch finishes one that a kill cut short before it reads any
/// content, so that a kill at any moment leaves either the refused update, which is refused again, or what ran before.
namespace orrin::RejectedUpdate {

/// Once the module has passed. A failure is logged.
void KeepPassedCatalogue();

/// Once the module was refused, or found missing. `refused` is the catalogue in force; `version` is what this pass
/// installed, if anything. A failure is logged.
void SetAside(const engine::Catalogue& refused, const std::string& version);

/// Before any content is read. A failure is logged, and the next launch tries again.
void FinishSettingAside();

} // namespace orrin::RejectedUpdate
