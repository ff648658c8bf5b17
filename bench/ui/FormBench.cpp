#include "core/assets/AssetManager.h"
#include "engine/base/FrameStep.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/SceneTemplate.h"
#include "startup/Framework.h"
#include "support/Bench.h"
#include "support/Publish.h"
#include "support/StartScene.h"
#include "ui/forms/UIFormBase.h"
#include "ui/forms/UIFormMono.h"
#include "ui/forms/UIFrameWork.h"

namespace orrin::bench {
namespace {

class UIBagForm : public UIFormBase<UIBagForm> {
public:
    bool isCache() const override { return isCached; }

    bool isCached = false;

private:
    void OnAwake() override {}
    void OnEnable() override {}
    void OnRefresh() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
};

AssetRef<SceneTemplate> MakeForm() {
    constexpr int k_Objects = 200;
    constexpr int k_Branching = 4;
    const Ref<SceneObject> root = SceneObject::Create("Bag", nullptr, false);
    root->AddComponent<Canvas>();
    root->AddComponent<UIFormMono>();
    std::vector<Ref<Transform>> tree = {root->transform()};
    for (int i = 0; i < k_Objects - 1; ++i) {
        tree.push_back(RectangleTransform::Create("Picture", tree[i / k_Branching]));
        tree.back()->sceneObject()->AddComponent<Image>();
    }
    const AssetRef<SceneTemplate> form = MakeAsset<SceneTemplate>(root);
    root->SetActive(true);
    return form;
}

void StartUI() {
    RegisterFrameworkTypes();
    test::LoadStartScene();
    test::PublishAsset("UI/Bag", MakeForm());
    AssetManager::Instance().Create();
    UIFrameWork::Instance().InitUIAddress(R"({"all": [{"key": "UIBagForm", "value": "UI/Bag"}]})");
    UIFrameWork::Instance().Create();
}

void OpenAndClose(benchmark::State& state, bool isCached) {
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
