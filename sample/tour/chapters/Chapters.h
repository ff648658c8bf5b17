#pragma once

#include "server/Backend.h"
#include "tour/Tour.h"

/// Each chapter but the first begins and ends at the menu.
namespace orrin::sample {

void VisitStartUp(Tour& tour, Backend& backend);
// The menu, then its cards in their order.
void VisitMenu(Tour& tour);
void VisitCity(Tour& tour);
void VisitWorldMap(Tour& tour);
void VisitLabels(Tour& tour);
void VisitCutscene(Tour& tour);
void VisitParade(Tour& tour);
void VisitBattle(Tour& tour);
void VisitForms(Tour& tour);
void VisitBag(Tour& tour);
void VisitChat(Tour& tour);
void VisitWidgets(Tour& tour);

} // namespace orrin::sample
