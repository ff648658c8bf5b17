#pragma once

#include "engine/text/TextMesh.h"
#include "ui/animation/IUIAnimationColorObject.h"
#include "ui/text/IUITextObject.h"

namespace orrin {

namespace engine {
class CanvasGroup;
class RectangleTransform;
} // namespace engine

/// Drives the `TextMesh` on its object: it can be written and animated like a text of a form, fades with the nearest
/// canvas group, and is fitted to its rectangle.
class CustomTextMesh final : public Component, public IUITextObject, public IUIAnimationColorObject {
public:
    /// `ScaleFont` shrinks the text into the rectangle's first size; `ResizeTransform` sizes the rectangle to the text.
    enum class ResizeMode : int32_t { None, ScaleFont, ResizeTransform };

    static void Describe(TypeBuilder<CustomTextMesh>& type);

    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    /// A gamma value.
    Color GetColor() const override { return m_color; }
    void SetColor(Color color) override;

    Ref<SceneObject> gameObject() const override { return sceneObject(); }
    void SetCharArray(std::u16string_view chars) override;

    /// Each hands settings to the text mesh, and does nothing before the component has woken.
    void InitTextMesh();
    void RefreshFont();
    void UpdateColor() const;
    void FlushSizeDelta() const;

    ResizeMode resizeMode = ResizeMode::None;
    float characterSize = 1;
    int32_t fontSize = 0;
    Alignment anchor = Alignment::MiddleCenter;
    LineAlignment alignment = LineAlignment::Center;
    FontStyle fontStyle = FontStyle::Normal;
    bool richText = false;
    AssetRef<Font> font;

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    /// In local units, as if it were not turned.
    float2 MeasureText() const;

    Color m_color = k_White;
    std::string m_text;
    Ref<TextMesh> m_textMesh;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<RectangleTransform> m_RectTransform;
    float2 m_initSizeDelta{};
};

} // namespace orrin
