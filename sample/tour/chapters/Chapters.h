#pragma once

#include "server/Backend.h"
#include "tour/Tour.h"

/// Each chapter but the first begins and ends at the menu.
namespace orrin::sample {

void VisitStartUp(Tour& tour, Backend& backend);
void VisitMenu(Tour& tour);
void VisitCutscene(Tour& tour);

} // namespace orrin::sample
