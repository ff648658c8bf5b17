#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/SceneTemplate.h"
#include "ui/forms/UIFormBase.h"
#include "ui/forms/UIFormMono.h"

// A form of the size that a game's windows have, for a program that links the framework.
namespace orrin::bench {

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

/// A tree of 200 pictures, four below each. A full-screen form hides what is below it, the world's camera too.
inline AssetRef<SceneTemplate> MakeBagForm(UIType uiType = UIType::FullScreen) {
    constexpr int k_Objects = 200;
    constexpr int k_Branching = 4;
    const Ref<SceneObject> root = SceneObject::Create("Bag", nullptr, false);
    root->AddComponent<Canvas>();
    root->AddComponent<UIFormMono>()->uiType = uiType;
    std::vector<Ref<Transform>> tree = {root->transform()};
    for (int i = 0; i < k_Objects - 1; ++i) {
        tree.push_back(RectangleTransform::Create("Picture", tree[i / k_Branching]));
        tree.back()->sceneObject()->AddComponent<Image>();
    }
    const AssetRef<SceneTemplate> form = MakeAsset<SceneTemplate>(root);
    root->SetActive(true);
    return form;
}

} // namespace orrin::bench
