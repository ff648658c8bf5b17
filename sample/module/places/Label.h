#pragma once

#include "core/assets/AssetHandler.h"
#include "engine/scene/SceneObject.h"
#include "render/hud/HUDCanvas.h"
#include "render/hud/components/HUDSpriteRenderComponent.h"
#include "render/hud/components/HUDTextRenderComponent.h"

namespace orrin::sample {

/// An instance of one of the templates in "HUD/", for as long as this lives.
class Label : NonCopyable {
public:
    /// A label of the UI camera lies under the forms; one of the main camera needs no parent.
    static Ref<Transform> UnderForms();

    explicit Label(const std::string& templateKey, Ref<Transform> parent = UnderForms());
    ~Label() { ReleaseHandler(m_Instance, true); }

    Ref<HUDCanvas> canvas() const { return m_Instance->mAsset()->GetComponent<HUDCanvas>(); }
    Ref<HUDSpriteRenderComponent> sprite(std::string_view path) const;
    Ref<HUDTextRenderComponent> text(std::string_view path) const;

private:
    InstanceHandlerPtr m_Instance;
};

/// "HUD/Unit": a name on a plate of the side's colour, an icon of "Atlas/Common" in a ring, and a bar.
class UnitLabel : public Label {
public:
    static constexpr Color k_Blue{0.2f, 0.42f, 0.72f};
    static constexpr Color k_Red{0.76f, 0.27f, 0.22f};

    UnitLabel(Ref<Transform> target, const std::string& name, std::string_view icon, Color side);

    /// From 0 to 1, on the bar and on the ring.
    void ShowHealth(float health) const;
    void SetOnClick(std::function<void()> action) const;
};

} // namespace orrin::sample
