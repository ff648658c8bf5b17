/*
 * Times opening and closing one form of 200 pictures, with its instance kept between rounds in one
 * case and freed and built anew in the other. Both cases share the UI that the first of them
 * starts, and the one UIBagForm object, so each sets the cache flag before it measures.
 */
#include "core/assets/AssetManager.h"
#include "engine/base/app/FrameStep.h"
#include "startup/Framework.h"
#include "support/Bench.h"
#include "support/Forms.h"
#include "support/Publish.h"
#include "support/StartScene.h"
#include "ui/forms/UIFrameWork.h"

namespace orrin::bench {
namespace {

void StartUI() {
    RegisterFrameworkTypes();
    test::LoadStartScene();
    test::PublishAsset("UI/Bag", MakeBagForm());
    AssetManager::Instance().Create();
    UIFrameWork::Instance().InitUIAddress(R"({"all": [{"key": "UIBagForm", "value": "UI/Bag"}]})");
    UIFrameWork::Instance().Create();
}

void OpenAndClose(benchmark::State& state, bool isCached) {
    // The static's initializer calls StartUI once in the process, whichever case runs first.
    [[maybe_unused]] static const bool started = (StartUI(), true);
    UIBagForm& form = UIBagForm::Instance();
    form.isCached = isCached;
    Measure(state, [&] {
        form.Open();
        form.Close();
        // Empties the lists of what is to be rebuilt, and frees the instance that was not cached.
        for (const FrameStep step :
             {FrameStep::Start, FrameStep::Layout, FrameStep::Graphics, FrameStep::Destruction}) {
            OnFrameStep(step).Emit();
        }
    });
}

ORRIN_BENCHMARK("Form/OpenCached", OpenAndClose, true);
ORRIN_BENCHMARK("Form/OpenCached/baseline", OpenAndClose, false);

} // namespace
} // namespace orrin::bench
