/*
 * Plays three battles in one visit and judges them by where bodies stand and which way they face.
 * The checks share a counter of active direct children, so the parent passed in decides what is
 * counted. The first watcher relies on the fight that the tap on "Battle" brings up, while the
 * other two start theirs with a button of their own, so the order of the three matters.
 */
#include "core/app/Core.h"
#include "sim/hordes/ZombieManager.h"
#include "tour/chapters/Chapters.h"

namespace orrin::sample {
namespace {

/// The active objects right below `parent` that pass the test.
int Count(
    Ref<Transform> parent, const std::function<bool(const Transform&)>& test = [](auto&) { return true; }) {
    // A null parent counts as having no children, so a wait can keep polling with it.
    int count = 0;
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        count += parent->GetChild(i)->sceneObject()->activeSelf() && test(*parent->GetChild(i));
    }
    return count;
}

void WatchTroops(Tour& tour) {
    constexpr int k_Soldiers = 60;
    const Ref<Transform> soldiers = Core::GetRoot("TroopSoldierRender");
    tour.WaitUntil("the soldiers are there", [&] { return Count(soldiers) == k_Soldiers; });
    tour.RunSeconds(0.3f);
    Tour::Check(Count(soldiers, [](auto& soldier) { return soldier.forward().z < -0.9f; }) > k_Soldiers / 2,
                "they march towards the camera");
    tour.Picture("battle-march");

    tour.WaitUntil("shots fly",
                   [] { return Count(Core::GetRoot("EffectRoot")->Find("EffectRoot_FlyEffect")) > k_Soldiers / 3; });
    tour.RunSeconds(0.25f);
    // The product is negative when a soldier faces back towards x = 0. At x = 4 with a forward x
    // of -0.8 it is -3.2 and passes. Within 2 units of the middle nobody can pass, since forward
    // has length 1.
    const auto facesTheMiddle = [](const Transform& soldier) {
        return soldier.forward().x * soldier.position().x < -2;
    };
    Tour::Check(Count(soldiers, facesTheMiddle) > k_Soldiers / 2, "they have turned to the enemy");
    tour.WaitFor("Blue Guard");
    tour.Picture("battle-attack");

    // Passes at 47 or fewer, when at least 13 have gone or become inactive.
    tour.WaitUntil("soldiers have faded", [&] { return Count(soldiers) < k_Soldiers - 12; });
    tour.Picture("battle-losses");
}

void WatchCrowds(Tour& tour) {
    tour.Tap("Battle_Crowds");
    const Ref<Transform> rocks = tour.WaitFor("Rocks(Clone)")->transform();
    const Ref<Transform> field = rocks->parent();
    const auto isInARock = [&](const Transform& body) {
        return body.name() == "Fighter" && Count(rocks, [&](auto& rock) {
                                               return Distance(rock.position(), body.position()) < rock.localScale().x;
                                           }) > 0;
    };
    int frames = 0;
    // The check sits inside the condition, so a fighter in a rock at any poll fails the tour there
    // and then. At the fixed step, three seconds take about 90 polls.
    tour.WaitUntil("the crowds fight", [&] {
        Tour::Check(Count(field, isInARock) == 0, "they go round the rocks");
        return ++frames * Tour::k_Step > 3;
    });
    Tour::Check(Count(field, [](auto& body) { return std::abs(body.position().x) < 4; }) > 45, "the crowds have met");
    Tour::Check(Count(Core::GetRoot("TroopSoldierRender")) == 0, "the troops are released");
    tour.Picture("battle-crowds");
}

void WatchHorde(Tour& tour) {
    constexpr int k_Most = 25;
    tour.Tap("Battle_Horde");
    const Ref<ZombieManager> horde = tour.WaitFor("Horde(Clone)")->GetComponent<ZombieManager>();
    const Ref<Transform> zombies = horde->transform();
    tour.RunSeconds(1.2f);
    tour.Picture("horde-runs");

    tour.RunSeconds(1.7f);
    Tour::Check(Count(zombies, [](auto& zombie) { return zombie.position().z > 8; }) > k_Most,
                "it has reached the gate");
    tour.Picture("horde-attacks");

    tour.WaitUntil("the horde is killed", [&] { return horde->isKill(); });
    tour.RunSeconds(0.3f);
    Tour::Check(Count(zombies, [](auto& zombie) { return zombie.position().y > 0.5f; }) > k_Most, "it is knocked back");
    tour.Picture("horde-dies");
    // The reference is tested first, because the horde may be destroyed between polls and its
    // children must not be counted then. Children named "Wave" do not count as zombies and may
    // stay.
    tour.WaitUntil("the horde is gone",
                   [&] { return !horde || Count(zombies, [](auto& child) { return child.name() != "Wave"; }) == 0; });
}

} // namespace

void VisitBattle(Tour& tour) {
    tour.Tap("Battle");
    WatchTroops(tour);
    WatchCrowds(tour);
    WatchHorde(tour);
    tour.BackToMenu();
}

} // namespace orrin::sample
