/*
 * Follows one cut-scene through its blend-in, a pause, its resumption and its end, then starts it
 * again and leaves midway. Progress is read from the messenger's position, the player's state and
 * the distance between main camera and lens. The steps depend on each other's timing, so a longer
 * wait early on shifts what the later checks see.
 */
#include "fx/cutscenes/TimeLinePlayer.h"
#include "tour/chapters/Chapters.h"
#include "world/camera/CameraManager.h"

namespace orrin::sample {

void VisitCutscene(Tour& tour) {
    tour.Tap("Cutscene");
    const Ref<Transform> messenger = tour.WaitFor("Messenger")->transform();
    const Ref<TimeLinePlayer> player = messenger->GetComponentAbove<TimeLinePlayer>();
    // The lens is looked up once, here, and Find does not wait; the wait for the messenger above
    // has to come first.
    const auto distanceToLens = [lens = Tour::Find("Lens")->transform()] {
        return Distance(CameraManager::Instance().MainCameraTransform->position(), lens->position());
    };

    tour.RunSeconds(0.5f);
    // Kept from 0.5 s in, to be compared with the distance at 1.8 s: far at first and close later
    // proves a blend and not a cut.
    const float whileBlending = distanceToLens();
    tour.RunSeconds(1.3f);
    Tour::Check(whileBlending > 2 && distanceToLens() < 0.5f, "the camera blends in");
    Tour::Check(messenger->position().z < -5, "the messenger follows the bend of the road");
    Tour::Check(static_cast<bool>(Tour::Find("Title(Clone)")), "a title names the place");
    tour.Picture("cutscene-road");

    tour.WaitForText("Line", "Halt!");
    tour.RunSeconds(1);
    Tour::Check(!player->isPlaying() && NearlyEqual(messenger->position(), {0, 0, 1}),
                "a marker holds him at the gate");
    Tour::Check(!Tour::Find("Title(Clone)"), "the title has gone with its clip");
    tour.Picture("cutscene-paused");

    tour.Tap("Cutscene_Play");
    tour.WaitUntil("the messenger is in the gate", [&] { return messenger->position().z > 3; });
    tour.Picture("cutscene-resumed");
    tour.WaitUntil("the cut-scene ends", [&] { return !player->isPlaying(); });
    Tour::Check(distanceToLens() > 10, "the camera blends out");
    tour.Picture("cutscene-over");

    // Leaving in the middle of a run.
    tour.Tap("Cutscene_Play");
    tour.WaitForText("Line", "messenger");
    tour.BackToMenu();
}

} // namespace orrin::sample
