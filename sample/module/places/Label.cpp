/*
 * Wraps an instance of a HUD template and looks up its parts by their paths below the canvas, at
 * each call. UnitLabel fills in one such template and binds it to a transform.
 */
#include "places/Label.h"

#include "core/assets/AssetManager.h"
#include "render/hud/components/HUDClickComponent.h"
#include "ui/forms/UIFrameWork.h"

namespace orrin::sample {

Ref<Transform> Label::UnderForms() {
    return UIFrameWork::Instance().GetLayerRoot(UILayer::HUD);
}

Label::Label(const std::string& templateKey, Ref<Transform> parent)
    : m_Instance(AssetManager::Instance().Instantiate(templateKey, AssetType::UI, nullptr, InstantiationMode::Imediate,
                                                      parent)) {
    // canvas() reads the asset without asking whether it is there, and UnitLabel's constructor
    // calls it straight after this one.
    m_Instance->ServeNow();
}

Ref<HUDSpriteRenderComponent> Label::sprite(std::string_view path) const {
    return canvas()->transform()->Find(path)->GetComponent<HUDSpriteRenderComponent>();
}

Ref<HUDTextRenderComponent> Label::text(std::string_view path) const {
    return canvas()->transform()->Find(path)->GetComponent<HUDTextRenderComponent>();
}

UnitLabel::UnitLabel(Ref<Transform> target, const std::string& name, std::string_view icon, Color side)
    : Label("HUD/Unit") {
    canvas()->sceneObject()->SetName(name);
    canvas()->BindObject(target);
    text("Name")->SetText(name);
    sprite("Plate")->SetColor(side);
    sprite("Plate/Badge/Icon")->SetSprite(icon);
}

void UnitLabel::ShowHealth(float health) const {
    sprite("Bar")->SetSliderValue(health);
    sprite("Plate/Badge/Ring")->SetSliderValue(health);
}

void UnitLabel::SetOnClick(std::function<void()> action) const {
    // Assigned, not added: a later action replaces the earlier one.
    canvas()->GetComponent<HUDClickComponent>()->onClick = std::move(action);
}

} // namespace orrin::sample
