#pragma once

#include <vector>

#include "engine/canvas/CanvasBehaviour.h"
#include "ui/effects/GraphicAlphaMaskInfo.h"

namespace orrin::engine {
class Graphic;
class Material;
} // namespace orrin::engine

namespace orrin {

class UIGraphicAlphaMask;

/// Gives one look, and the alpha mask above it, to all the graphics that are below it when it initialises.
///
/// A graphic on its default material moves to one that the effect owns. Any other material gets the look written into
/// it, so all its users change.
class UIGraphicEffect : public CanvasBehaviour {
public:
    enum class EffectType : int32_t { None, Gray, Light, Silhouette };

    static void Describe(TypeBuilder<UIGraphicEffect>& type);

    EffectType effectType() const { return ShowEffectType; }
    void SetEffectType(EffectType type);

    /// The strength of `Light`: a positive one dims, a negative one brightens.
    float lightValue() const { return LightValue; }
    void SetLightValue(float value) { SetStrength(LightValue, value, EffectType::Light); }
    float grayValue() const { return GrayValue; }
    void SetGrayValue(float value) { SetStrength(GrayValue, value, EffectType::Gray); }

    /// The one that the images share, made on first need.
    const AssetRef<Material>& material();

    void SetMaskInfo(GraphicAlphaMaskInfo info);

    /// Takes the graphics and joins the mask. It runs once, by itself at the first enable or update.
    void Init();
    void UpdateEffectMode();
    void SetMaterial(Ref<Graphic> graphic);
    /// Writes the current look into it.
    void SetMaterialInfo(const AssetRef<Material>& material) const;

protected:
    void OnEnabled() override;
    void OnDestroying() override;

private:
    /// Glyphs are distance fields, which the images' shader cannot draw, so texts move to a copy of their default.
    struct TextMaterial {
        AssetRef<Material> original;
        AssetRef<Material> copy;
    };

    bool hasLook() const { return ShowEffectType != EffectType::None || maskInfo.enabled; }
    void SetStrength(float& strength, float value, EffectType usedBy);
    AssetRef<Material> ReplacementFor(const AssetRef<Material>& defaultMaterial);
    bool Owns(const AssetRef<Material>& material) const;

    GraphicAlphaMaskInfo maskInfo;
    AssetRef<Material> mat;
    std::vector<TextMaterial> m_TextMaterials;
    float LightValue = 1;
    float GrayValue = 1;
    EffectType ShowEffectType = EffectType::None;
    Ref<UIGraphicAlphaMask> alphaMask;
    std::vector<Ref<Graphic>> graphics;
    bool inited = false;
};

namespace OrrinExtUtil {

/// Does nothing unless the object has a `UIGraphicEffect`.
void ExtSetGray(Ref<SceneElement> element, bool isGray);

} // namespace OrrinExtUtil

} // namespace orrin
