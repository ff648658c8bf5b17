/*
 * Passes its text, color and font settings on to the `TextMesh` of the same object and fits text
 * and rectangle to each other. `OnWake` finds the parts, hands over the settings, then the color,
 * then the text. Later changes to text or font end in `FlushSizeDelta`, which does the fitting.
 * Values set before waking are stored and reach the mesh in `OnWake`.
 */
#include "render/hud/quads/CustomTextMesh.h"

#include "engine/base/strings/Text.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/scene/types/Describe.h"
#include "engine/text/font/Font.h"

namespace orrin {

void CustomTextMesh::Describe(TypeBuilder<CustomTextMesh>& type) {
    type.Require<TextMesh>()
        .Field("resizeMode", &CustomTextMesh::resizeMode)
        .Field("characterSize", &CustomTextMesh::characterSize)
        .Field("fontSize", &CustomTextMesh::fontSize)
        .Field("anchor", &CustomTextMesh::anchor)
        .Field("alignment", &CustomTextMesh::alignment)
        .Field("fontStyle", &CustomTextMesh::fontStyle)
        .Field("richText", &CustomTextMesh::richText)
        .Field("font", &CustomTextMesh::font)
        .Field("m_color", &CustomTextMesh::m_color)
        .Field("m_text", &CustomTextMesh::m_text);
}

void CustomTextMesh::OnWake() {
    m_canvasGroup = GetComponentAbove<CanvasGroup>();
    m_textMesh = GetComponent<TextMesh>();
    m_RectTransform = RectangleTransform::Of(transform());
    InitTextMesh();
    UpdateColor();
    SetText(m_text);
}

void CustomTextMesh::OnEnabled() {
    if (m_textMesh) {
        m_textMesh->SetEnabled(true);
        FlushSizeDelta();
    }
}

void CustomTextMesh::OnDisabled() {
    if (m_textMesh) {
        m_textMesh->SetEnabled(false);
    }
}

void CustomTextMesh::OnFrame() {
    // The group's alpha is polled. Without a group the color can change only through `SetColor`,
    // which updates it at once.
    if (m_canvasGroup) {
        UpdateColor();
    }
}

void CustomTextMesh::SetText(std::string text) {
    m_text = std::move(text);
    if (m_textMesh) {
        m_textMesh->SetText(m_text);
        FlushSizeDelta();
    }
}

void CustomTextMesh::SetCharArray(std::u16string_view chars) {
    SetText(Text::ToUtf8(chars));
}

void CustomTextMesh::SetColor(Color color) {
    m_color = color;
    UpdateColor();
}

void CustomTextMesh::UpdateColor() const {
    // The group's alpha is multiplied in after the conversion and never written back to `m_color`,
    // so fading does not add up: 0.8 under a group at 0.5 shows 0.4 on every frame.
    Color color = GammaToLinear(m_color);
    color.a *= m_canvasGroup ? m_canvasGroup->alpha() : 1;
    // Called each frame under a group, so an unchanged color is not set again.
    if (m_textMesh && !NearlyEqual(ToFloat4(color), ToFloat4(m_textMesh->color()))) {
        m_textMesh->SetColor(color);
    }
}

void CustomTextMesh::InitTextMesh() {
    if (!m_textMesh) {
        return;
    }
    // Taken before `RefreshFont`, whose fitting may already resize the rectangle. `ScaleFont`
    // measures against this size from then on, and a later call replaces it with the current one.
    if (m_RectTransform) {
        m_initSizeDelta = m_RectTransform->sizeDelta();
    }
    m_textMesh->SetCharacterSize(characterSize);
    m_textMesh->SetAnchor(anchor);
    m_textMesh->SetAlignment(alignment);
    m_textMesh->SetFontStyle(fontStyle);
    m_textMesh->SetRichText(richText);
    m_textMesh->SetFontSize(fontSize);
    RefreshFont();
}

void CustomTextMesh::RefreshFont() {
    if (!m_textMesh) {
        return;
    }
    m_textMesh->SetFont(font);
    if (font) {
        m_textMesh->sharedMaterial = Font::material();
        FlushSizeDelta();
    }
}

void CustomTextMesh::FlushSizeDelta() const {
    if (!m_textMesh || !m_RectTransform || resizeMode == ResizeMode::None) {
        return;
    }
    // Measuring has to start from the full size. Otherwise a text already shrunk to half would
    // measure as fitting, get factor 1 and jump back to full size.
    m_textMesh->SetCharacterSize(characterSize);
    const float2 size = MeasureText();
    if (resizeMode == ResizeMode::ResizeTransform) {
        m_RectTransform->SetSizeDelta(size);
    } else {
        // An empty text gives infinities or NaNs, both of which lose.
        const float2 factors = Min(float2(1), m_initSizeDelta / size);
        // The smaller factor keeps the proportions: a text of 200 by 25 in 100 by 20 gives 0.5 and
        // 0.8, so 0.5 is used. The cap of 1 means a short text is not enlarged.
        m_textMesh->SetCharacterSize(Min(factors.x, factors.y) * characterSize);
    }
}

float2 CustomTextMesh::MeasureText() const {
    // The bounds are in world space, and on a turned object their corners would give a wrong local
    // size. The world rotation is cleared, which cancels the parents' turns too, and the saved
    // local one is put back after both corners are converted.
    const quaternion rotation = m_RectTransform->localRotation();
    m_RectTransform->SetRotation(quaternion());
    const Bounds bounds = m_textMesh->bounds();
    const float3 size = m_RectTransform->WorldToLocal(bounds.max()) - m_RectTransform->WorldToLocal(bounds.min());
    m_RectTransform->SetLocalRotation(rotation);
    // A mirrored scale swaps the corners and makes the difference negative.
    return glm::abs(float2(size));
}

} // namespace orrin
