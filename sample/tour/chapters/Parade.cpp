/*
 * Walks through the parade's night and its effects, reading light, particles and line points
 * straight from the components. The place is entered twice before anything is looked at, so the
 * pictures show a scene built on a return. Effects are caught by running a set time after their
 * tap, or by waiting for an object to appear or vanish, so changes to their durations affect these
 * checks.
 */
#include "engine/gfx/particles/ParticleSystem.h"
#include "engine/gfx/renderers/LineRenderer.h"
#include "engine/scene/Transform.h"
#include "render/lighting/DirectionalLightEffect.h"
#include "tour/chapters/Chapters.h"

namespace orrin::sample {
namespace {

void Enter(Tour& tour) {
    tour.Tap("Parade");
    tour.WaitFor("Parade_Night");
    tour.WaitFor("P_Hand");
}

void SeeNightFall(Tour& tour) {
    const Ref<DirectionalLightEffect> sun = DirectionalLightEffect::Instance();
    // Read before the tap, as full daylight is the measure for all three waits: below 60% of it is
    // dusk, below 16% is night, and a flash has to outshine it.
    const float day = sun->intensity();
    tour.Tap("Parade_Night");
    tour.WaitUntil("the dusk", [&] { return sun->intensity() < day * 0.6f; });
    tour.Picture("parade-dusk");
    tour.WaitUntil("the night", [&] { return sun->intensity() < day * 0.16f; });
    tour.Picture("parade-night");
    tour.WaitUntil("a flash of lightning", [&] { return sun->intensity() > day; });
    tour.Picture("parade-lightning");
}

void SeeFlame(Tour& tour) {
    tour.Tap("Parade_Flame");
    tour.RunSeconds(0.7f);
    tour.Picture("effect-flame");
    // The same button puts the flame out. It must still be there 0.3 s later, and only then is its
    // end waited for.
    tour.Tap("Parade_Flame");
    tour.RunSeconds(0.3f);
    Tour::Check(static_cast<bool>(Tour::Find("Flame(Clone)")), "the flame takes its time to fade");
    tour.Picture("effect-fading");
    tour.WaitUntil("the end of the flame", [] { return !Tour::Find("Flame(Clone)"); });
}

void SeeFireball(Tour& tour) {
    tour.Tap("Parade_Fireball");
    tour.RunSeconds(0.35f);
    Tour::Check(tour.WaitFor("Fireball(Clone)")->transform()->position().y > 2, "the fireball flies in an arc");
    tour.Picture("effect-fireball");
    tour.WaitFor("Burst(Clone)");
    tour.RunFrames(5);
    tour.Picture("effect-burst");
}

void SeeLinks(Tour& tour) {
    tour.Tap("Parade_Links");
    tour.RunSeconds(0.5f);
    const auto bolt = tour.WaitFor("Bolt(Clone)")->GetComponent<LineRenderer>();
    // A straight line needs just two points, so more than two are needed for a zigzag. The first
    // point is the end at the hand, above the ground.
    Tour::Check(bolt->positionCount() > 2 && bolt->GetPosition(0).y > 0,
                "the lightning zigzags from the wizard's hand");
    Tour::Check(!tour.WaitFor("Link/Particles")->GetComponent<ParticleSystem>()->particles().empty(),
                "the link sparkles");
    tour.Picture("effect-links");
}

} // namespace

void VisitParade(Tour& tour) {
    // The second time its models come from the pools.
    Enter(tour);
    tour.BackToMenu();
    Enter(tour);
    tour.RunSeconds(0.4f);
    tour.Picture("parade");
    SeeNightFall(tour);
    tour.Tap("Parade_Night");
    tour.Tap("Parade_Zoom");
    SeeFlame(tour);
    SeeFireball(tour);
    SeeLinks(tour);
    tour.BackToMenu();
    // Only active objects are found, so models resting inactive in a pool do not count as left
    // behind.
    Tour::Check(!Tour::Find("Stage") && !Tour::Find("Bolt(Clone)"), "the parade leaves nothing behind");
}

} // namespace orrin::sample
