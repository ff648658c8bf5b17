#pragma once

#include "core/util/LayerUtil.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/gfx/resources/SpriteAtlas.h"
#include "engine/gfx/shading/Shader.h"
#include "engine/text/font/Font.h"
#include "render/hud/HUDCanvas.h"
#include "render/hud/HUDRenderManager.h"
#include "render/hud/HUDRenderSchema.h"
#include "render/hud/components/HUDSpriteRenderComponent.h"
#include "render/hud/components/HUDTextRenderComponent.h"
#include "ui/forms/UIFrameWork.h"

// Unit labels as a game draws them over its map, for a program that links the framework.
namespace orrin::bench {

/// Gives the created HUD renderer a schema whose one atlas holds the returned plate, and the UI camera's batch.
inline AssetRef<Sprite> SetUpLabels() {
    const auto sprite = MakeAsset<Sprite>(MakeAsset<Texture>(32, 32), Rect{0, 0, 32, 32}, float4(4));
    sprite->SetName("Plate");
    const auto schema = MakeAsset<HUDRenderSchema>();
    schema->HUDRenderShader = Shader::Find("HUD/Batch");
    schema->SortingLayer = {"Default"};
    schema->TotalAtlas = {{MakeAsset<SpriteAtlas>(std::vector{sprite}), true}};
    schema->DefaultFontAsset = Font::builtIn();
    HUDRenderManager& hud = HUDRenderManager::Instance();
    hud.SetSchema(schema);
    hud.UICameraRenderBatch()->Setup(UIFrameWork::Instance().uiCamera, LayerUtil::Layer_HUDUI);
    return sprite;
}

template <class T>
Ref<T> AddLabelPart(Ref<Transform> label, float y) {
    const Ref<RectangleTransform> rectangle = RectangleTransform::Create("Part", label);
    rectangle->SetAnchoredPosition({0, y});
    rectangle->SetSizeDelta({60, 12});
    return rectangle->sceneObject()->AddComponent<T>();
}

/// An empty label in the HUD layer that follows `target`: its root has a `Hud`, which is `UIHUD` or a kind of it.
template <class Hud>
Ref<Hud> AddLabelRoot(Ref<Transform> target) {
    const Ref<Transform> label =
        RectangleTransform::Create("Label", UIFrameWork::Instance().GetLayerRoot(UILayer::HUD));
    const Ref<Hud> hud = label->sceneObject()->AddComponent<Hud>(false);
    hud->needUpdate = true;
    hud->BindObject(target);
    hud->SetEnabled(true);
    return hud;
}

/// A batched label over `target`: a plate, an icon, a bar on its back, and a name.
inline Ref<HUDCanvas> AddBatchedLabel(Ref<Transform> target, const AssetRef<Sprite>& sprite, const char* name) {
    const Ref<HUDCanvas> hud = AddLabelRoot<HUDCanvas>(target);
    const Ref<Transform> label = hud->transform();
    for (const float y : {0.0f, 12.0f, -12.0f, -12.0f}) {
        AddLabelPart<HUDSpriteRenderComponent>(label, y)->SetSprite(sprite);
    }
    AddLabelPart<HUDTextRenderComponent>(label, 0)->SetText(name);
    return hud;
}

} // namespace orrin::bench
