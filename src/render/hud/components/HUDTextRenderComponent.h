#pragma once

#include <string>

#include "engine/text/layout/TextSettings.h"
#include "render/hud/assets/HUDFont.h"
#include "render/hud/components/HUDRenderComponent.h"
#include "ui/text/IUITextObject.h"

namespace orrin {

/// `Warpping` shrinks a line that is wider than its rectangle.
enum class HUDTextWarpMode : int32_t { Warpping, Overflow };

/// One line in its canvas's font. A text that is set at run time wants a template without a key: whenever the font is
/// rebuilt, the key's text comes back.
class HUDTextRenderComponent final : public HUDRenderComponent, public IUITextObject {
public:
    static void Describe(TypeBuilder<HUDTextRenderComponent>& type);

    /// The template's key, whatever is shown.
    const std::string& Text() const { return m_Text; }
    /// Shows these characters as they are.
    void SetText(std::string_view text);

    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { ChangeVertices(m_FontSize, size); }
    /// As a share of each character's advance.
    float CharacterSpace() const { return m_CharacterSpace; }
    void SetCharacterSpace(float space) { ChangeVertices(m_CharacterSpace, space); }
    LineAlignment Alignment() const { return m_Alignment; }
    void SetAlignment(LineAlignment alignment) { ChangeVertices(m_Alignment, alignment); }
    HUDTextWarpMode WarpMode() const { return m_WarpMode; }
    void SetWarpMode(HUDTextWarpMode mode) { ChangeVertices(m_WarpMode, mode); }

    Color OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(Color color) { ChangeColor(m_OutlineColor, color); }
    bool OutlineEnable() const { return m_OutlineEnable; }
    void SetOutlineEnable(bool isEnabled) { ChangePropertices(m_OutlineEnable, isEnabled); }

    Ref<SceneObject> gameObject() const override { return sceneObject(); }
    void SetCharArray(std::u16string_view chars) override;

    void OnFontRebuild();
    void OnValidated() override;

private:
    static constexpr float k_DefaultFontSize = 30;

    bool IsTextRender() const override { return true; }
    void OnInit() override { ShowKey(); }
    void RebuildVertex() override;
    void RefreshCustomParam() override;

    void ShowKey();
    float LineStart(float lineWidth) const;

    std::string m_Text;
    LineAlignment m_Alignment = LineAlignment::Left;
    float m_FontSize = k_DefaultFontSize;
    float m_CharacterSpace = 0;
    HUDTextWarpMode m_WarpMode = HUDTextWarpMode::Warpping;
    Color m_OutlineColor = k_Black;
    bool m_OutlineEnable = false;
    std::vector<HUDFontCharacterInfo> m_TotalCharacterInfo;
};

} // namespace orrin
