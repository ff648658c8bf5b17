/*
 * Drives the first start from the server's side, by changing the backend's notice and published
 * content between taps. The start-up visit ends at the menu, which the menu visit needs in order
 * to begin.
 */
#include "engine/base/time/WallClock.h"
#include "tour/chapters/Chapters.h"

namespace orrin::sample {

/// A cold start during maintenance, which an update ends.
void VisitStartUp(Tour& tour, Backend& backend) {
    constexpr uint64_t k_MaintenanceSeconds = 5400;
    backend.notice.isMaintenance = 1;
    backend.notice.timeEnd = WallClock::UnixSeconds() + k_MaintenanceSeconds;
    // The notice is filled in first, so that what is announced already holds the maintenance and
    // its end.
    backend.Announce();
    tour.WaitFor("UIMaintenanceDialogForm");
    tour.Picture("maintenance");

    // The end time is still 90 minutes away, so it is this flag that ends the maintenance. It is
    // cleared, and the update published, before the refresh asks again.
    backend.notice.isMaintenance = 0;
    backend.Publish("1.0.1");
    tour.Tap("Panel/Refresh");
    tour.WaitFor("UIHotfixDialogForm");
    tour.Picture("update");

    tour.ConfirmDialog();
    tour.Picture("loading");
    tour.WaitForMenu();
    tour.WaitForText("Version", "Content 1.0.1, rules edition 2");
}

void VisitMenu(Tour& tour) {
    tour.Picture("menu");
    tour.Tap("Pack");
    tour.WaitForText("Pack", "installed");
    tour.Tap("Language");
    tour.Picture("menu-chinese");
    tour.Tap("Language");
}

} // namespace orrin::sample
