/*
 * Keeps a line as a list of characters, lets the canvas's font lay them out, and adds a rectangle
 * for each. Characters come from the template's key through `ShowKey` or directly through
 * `SetText`, and they are stored without a layout. `RebuildVertex` asks the font for positions and
 * UVs each time it runs, so a new size, spacing or font needs no change to the list.
 */
#include "render/hud/components/HUDTextRenderComponent.h"

#include "engine/base/strings/Text.h"
#include "engine/scene/types/Describe.h"
#include "render/hud/HUDCanvas.h"
#include "ui/text/ITextObjectExtension.h"

namespace orrin {

void HUDTextRenderComponent::Describe(TypeBuilder<HUDTextRenderComponent>& type) {
    type.Base<HUDRenderComponent>()
        .Field("m_Text", &HUDTextRenderComponent::m_Text)
        .Field("m_Alignment", &HUDTextRenderComponent::m_Alignment)
        .Field("m_FontSize", &HUDTextRenderComponent::m_FontSize)
        .Field("m_CharacterSpace", &HUDTextRenderComponent::m_CharacterSpace)
        .Field("m_WarpMode", &HUDTextRenderComponent::m_WarpMode)
        .Field("m_OutlineColor", &HUDTextRenderComponent::m_OutlineColor)
        .Field("m_OutlineEnable", &HUDTextRenderComponent::m_OutlineEnable);
}

void HUDTextRenderComponent::SetText(std::string_view text) {
    SetCharArray(engine::Text::ToUtf16(text));
}

void HUDTextRenderComponent::SetCharArray(std::u16string_view chars) {
    MarkVertexDirty();
    m_TotalCharacterInfo.clear();
    for (const char16_t character : chars) {
        m_TotalCharacterInfo.push_back({.character = character});
    }
}

void HUDTextRenderComponent::ShowKey() {
    if (!m_Text.empty()) {
        ITextObjectExtension::SetText(this, m_Text);
    }
}

void HUDTextRenderComponent::OnFontRebuild() {
    // Without a key the characters stay as they are, and marking the vertices is what gets them
    // laid out again.
    ShowKey();
    MarkVertexDirty();
}

void HUDTextRenderComponent::OnValidated() {
    if (Canvas) {
        OnFontRebuild();
    }
}

void HUDTextRenderComponent::RebuildVertex() {
    HUDFont* font = Canvas ? Canvas->Font() : nullptr;
    if (!font) {
        return;
    }
    Rect bounds;
    // Has to come first: the bounds and the characters' corners used below are its results.
    font->RefreshCharacterInfo(m_FontSize, m_CharacterSpace, m_TotalCharacterInfo, bounds);
    const bool shrinks = m_WarpMode == HUDTextWarpMode::Warpping && m_LocalRect.width < bounds.width;
    const float scale = shrinks ? m_LocalRect.width / bounds.width : 1;
    // Alignment needs the width after shrinking. Vertically the font size is centered, not the
    // glyphs, so lines with different letters sit at the same height.
    const float2 origin(LineStart(bounds.width * scale), m_LocalRect.center().y - scale * m_FontSize / 2);
    for (const HUDFontCharacterInfo& info : m_TotalCharacterInfo) {
        AddRectangle(origin + scale * info.vertexMin, origin + scale * info.vertexMax, info.uvMapping);
    }
}

float HUDTextRenderComponent::LineStart(float lineWidth) const {
    switch (m_Alignment) {
        case LineAlignment::Left:
            return m_LocalRect.x;
        case LineAlignment::Center:
            return m_LocalRect.center().x - lineWidth / 2;
        case LineAlignment::Right:
            return m_LocalRect.xMax() - lineWidth;
    }
    return 0;
}

void HUDTextRenderComponent::RefreshCustomParam() {
    // The outline's alpha is dropped, as the fourth number carries the switch.
    m_CustomParam = {float3(ToFloat4(GammaToLinear(m_OutlineColor))), m_OutlineEnable ? 1 : 0};
}

} // namespace orrin
