#pragma once

#include "engine/base/Signal.h"
#include "engine/input/events/EventHandlers.h"
#include "engine/text/BasicText.h"
#include "ui/text/LinkHrefDataPool.h"

namespace orrin {

class TextGraphicSpriteAtlas;
class UIAdvanceTextGraphic;

/// A text with links and small pictures, beside the engine's own tags.
///
///     text->SetText("<#icons#coin=48> 20 in the <link color=#FF0000 href=shop_1>Shop</link>");
///     text->HrefClick.Add([](const std::string& href) { ... });
///
/// A picture is `<#atlas#sprite>`; a size given to it sticks to the sprite, for all later texts. A tag that is
/// malformed, or names no sprite, shows as it is written.
class UIAdvanceText : public BasicText, public ClickHandler {
public:
    static void Describe(TypeBuilder<UIAdvanceText>& type);

    /// `text()` then reads the rewritten text: with the engine's tags only, and no-break spaces for the blanks.
    void SetText(std::string_view content) override;
    const std::string& OrginalInputText() const { return m_OrginalText; }

    void OnPointerClick(PointerEvent& event) override;

    AssetRef<TextGraphicSpriteAtlas> textGraphicSpriteAtlas;
    /// Raised with the target of the link that was tapped.
    Signal<const std::string&> HrefClick;

protected:
    void OnWake() override { Init(); }
    void PopulateMesh(VertexHelper& mesh) override;

private:
    void Init();

    std::u16string Parse(std::u16string_view input);
    void AppendWithPictures(std::u16string& output, std::u16string_view text);
    /// `tag` is what stands between "<#" and ">". False when that is no picture.
    bool AppendPicture(std::u16string& output, std::string_view tag);

    /// The visible characters that stem from these units of the rewritten text, both included.
    std::span<const TextCharacter> CharactersAt(int first, int last);
    void AnchorPictures();
    void MeasureLink(LinkHrefData& link);

    Ref<UIAdvanceTextGraphic> m_UIAdvanceTextGraphic;
    LinkHrefDataPool m_LinkHrefDataPool;
    std::string m_OrginalText;
    bool m_IsInit = false;
};

} // namespace orrin
