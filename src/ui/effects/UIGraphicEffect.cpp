/*
 * Applies a look and a mask to a fixed list of graphics through their materials. Setters and the
 * mask above store their values and call `UpdateEffectMode`, which writes the state into the owned
 * materials and then decides for each graphic whether to swap its material, give the default back
 * or write into the one in use. `Init` must have run before that, so `UpdateEffectMode` calls it
 * itself.
 */
#include "ui/effects/UIGraphicEffect.h"

#include <algorithm>

#include "engine/canvas/graphics/Graphic.h"
#include "engine/gfx/resources/Material.h"
#include "engine/scene/types/Describe.h"
#include "ui/effects/UIGraphicAlphaMask.h"

namespace orrin {

namespace {

const PropertyId k_GrayKeyword = "UI_GRAY";
const PropertyId k_LightKeyword = "UI_LIGHT";
const PropertyId k_SilhouetteKeyword = "UI_SILHOUETTE";
const PropertyId k_AlphaMaskKeyword = "ALPHA_MASK";
const PropertyId k_GrayValue = "_GrayV";
const PropertyId k_LightValue = "_LightV";
const PropertyId k_AlphaMaskTexture = "_AlphaMaskTex";
const PropertyId k_AlphaMaskRect = "_AlphaMaskV";
const PropertyId k_AlphaMaskRange = "_AlphaMaskRangeValue";

} // namespace

void UIGraphicEffect::Describe(TypeBuilder<UIGraphicEffect>& type) {
    type.Base<CanvasBehaviour>()
        .Field("LightValue", &UIGraphicEffect::LightValue)
        .Field("GrayValue", &UIGraphicEffect::GrayValue)
        .Field("ShowEffectType", &UIGraphicEffect::ShowEffectType);
}

void UIGraphicEffect::SetEffectType(EffectType type) {
    if (std::exchange(ShowEffectType, type) != type) {
        UpdateEffectMode();
    }
}

void UIGraphicEffect::SetStrength(float& strength, float value, EffectType usedBy) {
    // The new strength is kept even while another look shows; `SetMaterialInfo` writes it once its
    // look is chosen.
    if (std::exchange(strength, value) != value && ShowEffectType == usedBy) {
        UpdateEffectMode();
    }
}

const AssetRef<Material>& UIGraphicEffect::material() {
    if (!mat) {
        // Looked up once and shared by all instances of the effect.
        static const Immortal<AssetRef<Shader>> shader(Shader::Find("CustomUI/Default"));
        mat = MakeAsset<Material>(*shader);
        SetMaterialInfo(mat);
    }
    return mat;
}

void UIGraphicEffect::SetMaskInfo(GraphicAlphaMaskInfo info) {
    maskInfo = std::move(info);
    UpdateEffectMode();
}

void UIGraphicEffect::Init() {
    // Set before anything else because joining the mask below comes back here through
    // `SetMaskInfo` and `UpdateEffectMode`.
    if (std::exchange(inited, true)) {
        return;
    }
    // The order matters: `AddImageEffect` answers at once with the mask's state, so a reset after
    // it would wipe that state, and graphics gathered after it would miss the update.
    maskInfo.enabled = false;
    GetComponentsBelow(graphics, Inactive::Include);
    // An inactive mask counts too, so that it can reach this effect when it is enabled later.
    alphaMask = GetComponentAbove<UIGraphicAlphaMask>(Inactive::Include);
    if (alphaMask) {
        alphaMask->AddImageEffect(this);
    }
}

void UIGraphicEffect::UpdateEffectMode() {
    Init();
    // Graphics already on an owned material get the new look from these writes; `SetMaterial` does
    // not write to them again.
    SetMaterialInfo(mat);
    for (const TextMaterial& text : m_TextMaterials) {
        SetMaterialInfo(text.copy);
    }
    for (const Ref<Graphic> graphic : graphics) {
        SetMaterial(graphic);
    }
}

// For an image on its default material, turning gray takes the second branch and gets a
// replacement; going back to `None` takes the first, where null restores the default. The last
// branch writes into the material in use, and without a look that switches the keywords off.
void UIGraphicEffect::SetMaterial(Ref<Graphic> graphic) {
    if (!graphic) {
        return;
    }
    const AssetRef<Material> current = graphic->materialForRendering();
    if (Owns(current)) {
        if (!hasLook()) {
            graphic->SetMaterial(nullptr);
        }
    } else if (hasLook() && current == graphic->defaultMaterial()) {
        graphic->SetMaterial(ReplacementFor(current));
    } else {
        SetMaterialInfo(current);
    }
}

void UIGraphicEffect::SetMaterialInfo(const AssetRef<Material>& material) const {
    if (!material) {
        return;
    }
    // Each keyword is written on every call, on or off, so nothing of an earlier look remains.
    // `Silhouette` has a keyword but no strength.
    material->SetKeyword(k_GrayKeyword, ShowEffectType == EffectType::Gray);
    material->SetKeyword(k_SilhouetteKeyword, ShowEffectType == EffectType::Silhouette);
    material->SetKeyword(k_LightKeyword, ShowEffectType == EffectType::Light);
    material->SetKeyword(k_AlphaMaskKeyword, maskInfo.enabled);
    if (ShowEffectType == EffectType::Gray) {
        material->SetFloat(k_GrayValue, GrayValue);
    } else if (ShowEffectType == EffectType::Light) {
        material->SetFloat(k_LightValue, LightValue);
    }
    if (maskInfo.enabled) {
        material->SetTexture(k_AlphaMaskTexture, maskInfo.texture);
        material->SetVector(k_AlphaMaskRect, maskInfo.rectValue);
        material->SetVector(k_AlphaMaskRange, maskInfo.rangeValue);
    }
}

// The shared default maps to the one image material. Any other default is cloned once, and later
// graphics with the same default find that copy.
AssetRef<Material> UIGraphicEffect::ReplacementFor(const AssetRef<Material>& defaultMaterial) {
    if (defaultMaterial == Graphic::sharedDefaultMaterial()) {
        return material();
    }
    const auto known = std::ranges::find_if(m_TextMaterials,
                                            [&](const TextMaterial& text) { return text.original == defaultMaterial; });
    if (known != m_TextMaterials.end()) {
        return known->copy;
    }
    AssetRef<Material> copy = defaultMaterial->Clone();
    // The loop over the copies in `UpdateEffectMode` has already passed, so a new copy needs the
    // look here.
    SetMaterialInfo(copy);
    m_TextMaterials.push_back({defaultMaterial, copy});
    return copy;
}

bool UIGraphicEffect::Owns(const AssetRef<Material>& material) const {
    return material == mat ||
           std::ranges::any_of(m_TextMaterials, [&](const TextMaterial& text) { return text.copy == material; });
}

// Only the first enable matters. Without a look, the graphics' materials are left untouched.
void UIGraphicEffect::OnEnabled() {
    if (!inited) {
        Init();
        if (hasLook()) {
            UpdateEffectMode();
        }
    }
}

void UIGraphicEffect::OnDestroying() {
    if (hasLook()) {
        // With type and mask both off, the update returns graphics to their defaults and clears
        // the keywords in foreign materials. It has to happen before the owned materials are
        // destroyed.
        ShowEffectType = EffectType::None;
        maskInfo.enabled = false;
        UpdateEffectMode();
    }
    if (const AssetRef<Material> own = std::exchange(mat, nullptr)) {
        own->Destroy();
    }
    for (const TextMaterial& text : std::exchange(m_TextMaterials, {})) {
        text.copy->Destroy();
    }
    if (alphaMask) {
        // Otherwise the mask would keep this effect in its list.
        alphaMask->RemoveImageEffect(this);
    }
}

// Turning gray off sets `None`, so it also ends a `Light` or `Silhouette` look.
void OrrinExtUtil::ExtSetGray(Ref<SceneElement> element, bool isGray) {
    if (const Ref<UIGraphicEffect> effect = element ? element->GetComponent<UIGraphicEffect>() : nullptr) {
        effect->SetEffectType(isGray ? UIGraphicEffect::EffectType::Gray : UIGraphicEffect::EffectType::None);
    }
}

} // namespace orrin
