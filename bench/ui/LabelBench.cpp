/*
 * Times two small updates of the interface: writing a label from a format and three numbers, and
 * setting the number of one badge in a tree. The two text cases share FormatLabel and differ just
 * in the function passed to it.
 */
#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "support/Bench.h"
#include "ui/badges/RedDotManager.h"
#include "ui/text/UICustomText.h"

namespace orrin::bench {
namespace {

void WriteByKey(UICustomText& label, int count) {
    ITextObjectExtension::SetTextFormat(&label, "Level {0}: {1} of {2} troops", count % 60, count, 250'000);
}

void WriteAsString(UICustomText& label, int count) {
    label.SetText(fmt::format("Level {0}: {1} of {2} troops", count % 60, count, 250'000));
}

void FormatLabel(benchmark::State& state, void (*write)(UICustomText&, int)) {
    const Ref<SceneObject> object = SceneObject::Create("Label");
    UICustomText& label = *object->AddComponent<UICustomText>();
    int count = 0;
    // The remainder is taken before the sum, so the numbers run from 100001 to 199999 and then to
    // 100000: six digits long, and a new text on each call.
    Measure(
        state, [&] { write(label, 100'000 + ++count % 100'000); }, 64);
    object->DestroyImmediately();
}

void SetBadge(benchmark::State& state) {
    RedDotManager& badges = RedDotManager::Instance();
    badges.Create();
    for (const char* sibling : {"Task.Day.1", "Task.Day.2", "Task.Chapter", "Task.Side", "Chat.1", "Trade"}) {
        badges.UpdateNodeNumber(sibling, 1);
    }
    badges.GetRedDotNode("Task")->AddListener([](int sum) { benchmark::DoNotOptimize(sum); });
    int count = 0;
    // The number runs from 1 to 9 and then to 0, so no call repeats the value before it.
    Measure(state, [&] { badges.UpdateNodeNumber("Task.Day.RecruitInfantry", ++count % 10); });
    badges.Release();
}

ORRIN_BENCHMARK("Text/Format", FormatLabel, WriteByKey);
ORRIN_BENCHMARK("Text/Format/baseline", FormatLabel, WriteAsString);
ORRIN_BENCHMARK("Badge/Set", SetBadge);

} // namespace
} // namespace orrin::bench
