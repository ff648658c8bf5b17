#pragma once

#include "engine/gfx/shading/ShaderValues.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "render/MaterialRenderQueue.h"

namespace orrin {

namespace engine {
class MeshRenderer;
class RectangleTransform;
class Sprite;
} // namespace engine

/// A sprite in the world that fills its object's rectangle, drawn by a renderer of its own. One that is enabled before
/// the shader has loaded stays unseen until it is enabled, or given a sprite, again.
class HUDSpriteRenderer final : public Component {
public:
    /// `Radian` fills clockwise from the top.
    enum class SliderDir : int32_t { None, LeftToRight, RightToLeft, ButtomToUp, UpToButtom, Radian };

    static void Describe(TypeBuilder<HUDSpriteRenderer>& type);

    const AssetRef<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(const AssetRef<Sprite>& sprite);
    Color color() const { return m_color; }
    void SetColor(Color color);
    /// Whether the left and right borders keep their shape.
    bool isSliced() const { return m_IsSliced; }
    void SetIsSliced(bool isSliced);
    SliderDir sliderDir() const { return m_sliderDir; }
    void SetSliderDir(SliderDir direction);
    float sliderValue() const { return m_sliderValue; }
    void SetSliderValue(float value);

    /// Takes the size of the sprite's whole texture.
    void SetNativeSize() const;

    void InitData(bool forceReset);
    /// Each hands settings to the renderer, and does nothing before `InitData`.
    void UpdateMeshRect();
    void SetSprite();
    void SetColor();
    void SetUVSlider();
    void SetSlicedProperty();

private:
    void OnWake() override { InitData(false); }
    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroying() override { m_IsInit = false; }

    void Apply(PropertyId id, float4 value);

    AssetRef<Sprite> m_Sprite;
    Color m_color = k_White;
    bool m_IsSliced = false;
    SliderDir m_sliderDir = SliderDir::None;
    float m_sliderValue = 1;
    int32_t m_QueueOffset = -1;
    MaterialRenderQueue m_RenderQueue = MaterialRenderQueue::DefaultTransparent;

    bool m_IsInit = false;
    Rect m_TransformRect;
    Ref<MeshRenderer> m_MeshRenderer;
    Ref<RectangleTransform> m_RectTransform;
    PropertyBlock m_MaterialPropertyBlock;
};

} // namespace orrin
