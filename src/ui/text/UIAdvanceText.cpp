/*
 * Rewrites link and picture tags into the engine's own markup and keeps the data that markup
 * cannot hold. Parse turns a link into a colour tag and a picture into a quad placeholder, and
 * records their offsets in the rewritten text. At each mesh build PopulateMesh finds the
 * characters at those offsets, which gives the pictures their anchors and the links their boxes.
 * OnPointerClick then tests the boxes and emits the link's target.
 */
#include "ui/text/UIAdvanceText.h"

#include "engine/base/strings/Text.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/scene/types/Describe.h"
#include "ui/text/TextScanning.h"
#include "ui/text/UIAdvanceTextGraphic.h"

namespace orrin {
namespace {

// Written with the no-break space because SetText has replaced the blanks by the time Parse
// searches for it.
constexpr std::u16string_view k_LinkStart = u"<link\u00A0color=";
constexpr std::u16string_view k_PictureStart = u"<#";

struct LinkTag {
    std::u16string_view color;
    std::u16string_view href;
    std::u16string_view text;
    /// What follows the link.
    std::u16string_view rest;
};

struct PictureTag {
    std::string atlas;
    std::string sprite;
    /// 0 when the tag gives none.
    int size;
};

/// Takes a value that is not empty, and the `end` that has to follow it.
std::optional<std::u16string_view> TakeValue(std::u16string_view& text, std::u16string_view end) {
    // The value ends at the first ">" or white space. It is taken off even if the right end does
    // not follow, so after a failure `text` is partly consumed; ReadLink can afford that, as it
    // works on its own copy of the view.
    const auto stop = std::ranges::find_if(text, [](char16_t unit) { return unit == u'>' || IsWhiteSpace(unit); });
    const std::u16string_view value(text.begin(), stop);
    text.remove_prefix(value.size());
    return !value.empty() && TakePrefix(text, end) ? std::optional(value) : std::nullopt;
}

/// `text` begins with `k_LinkStart`.
std::optional<LinkTag> ReadLink(std::u16string_view text) {
    text.remove_prefix(k_LinkStart.size());
    const auto color = TakeValue(text, u"\u00A0href=");
    const auto href = color ? TakeValue(text, u">") : std::nullopt;
    // The first "</link>" closes the link, and a line feed before it makes the tag malformed.
    const auto inner = href ? TakeUpTo(text, u"</link>") : std::nullopt;
    return inner ? std::optional(LinkTag{*color, *href, *inner, text}) : std::nullopt;
}

std::optional<PictureTag> ReadPicture(std::string_view tag) {
    const std::vector<std::string_view> parts = Text::Split(tag, '=');
    const std::vector<std::string_view> names = Text::Split(parts[0], '#');
    // "icons#coin=48" splits into "icons#coin" and "48". A missing size counts as 0, but one that
    // does not parse rejects the tag.
    const std::optional<int> size = parts.size() > 1 ? Text::Parse<int>(parts[1]) : 0;
    if (!size || names.size() != 2) {
        return std::nullopt;
    }
    return PictureTag{std::string(names[0]), std::string(names[1]), *size};
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromMinMax(Min(a.min(), b.min()), Max(a.max(), b.max()));
}

Rect BoxOf(const TextCharacter& character) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = character.corners();
    return Rect::FromMinMax(bottomLeft.position, topRight.position);
}

} // namespace

void UIAdvanceText::Describe(TypeBuilder<UIAdvanceText>& type) {
    type.Base<BasicText>().Field("textGraphicSpriteAtlas", &UIAdvanceText::textGraphicSpriteAtlas);
}

void UIAdvanceText::SetText(std::string_view content) {
    m_OrginalText = content;
    std::u16string input = Text::ToUtf16(m_OrginalText);
    std::ranges::replace(input, u' ', u'\u00A0');
    SetCharacters(Parse(input));
    // Other links and pictures can come to the same characters.
    SetVerticesDirty();
}

void UIAdvanceText::OnPointerClick(PointerEvent& event) {
    // Gives no point when the position cannot be mapped to the rectangle; then no box is hit.
    const std::optional<float2> point = ScreenPoints::ToLocal(*rectTransform(), event.position, event.pressCamera);
    const auto isHit = [&](const Rect& box) { return point && box.Contains(*point); };
    for (const LinkHrefData& link : m_LinkHrefDataPool.LinkList()) {
        // Pool entries that the present text does not use are passed over.
        if (link.isActive && std::ranges::any_of(link.boxes, isHit)) {
            // A copy, since a listener may set another text.
            HrefClick.Emit(std::string(link.parameter));
            return;
        }
    }
}

// Runs from OnWake or from the first Parse, whichever is earlier, as a text can be set before the
// object wakes. The flag matters because Create empties the graphic's pool, and a second run would
// lose the recorded pictures.
void UIAdvanceText::Init() {
    if (!std::exchange(m_IsInit, true)) {
        m_UIAdvanceTextGraphic = UIAdvanceTextGraphic::Create(*this);
    }
}

std::u16string UIAdvanceText::Parse(std::u16string_view input) {
    Init();
    // Recorded offsets mean nothing in another text, so both pools are reset before an entry is
    // taken.
    m_UIAdvanceTextGraphic->ResetPoolActive();
    m_LinkHrefDataPool.ResetPoolActive();

    std::u16string output;
    for (size_t at = input.find(k_LinkStart); at != input.npos; at = input.find(k_LinkStart, at)) {
        const std::optional<LinkTag> tag = ReadLink(input.substr(at));
        if (!tag) {
            // Steps past this "<" only. The malformed tag stays in `input` and is later copied as
            // it is written.
            ++at;
            continue;
        }
        AppendWithPictures(output, input.substr(0, at));
        output.append(u"<color=").append(tag->color).append(u">");
        LinkHrefData& link = m_LinkHrefDataPool.Get(m_LinkHrefDataPool.Count());
        link.parameter = Text::ToUtf8(tag->href);
        // The entry may have served an earlier text, whose boxes must not take clicks before the
        // next mesh build.
        link.boxes.clear();
        // Counted in the output, tags included: a link "Shop" with colour #F00 at the very start
        // follows the 12 units of "<color=#F00>", so it runs from 12 to 15. An empty link ends one
        // before its start, and CharactersAt then finds nothing.
        link.startIdx = static_cast<int>(output.size());
        AppendWithPictures(output, tag->text);
        link.endIdx = static_cast<int>(output.size()) - 1;
        output += u"</color>";
        input = tag->rest;
        at = 0;
    }
    AppendWithPictures(output, input);
    return output;
}

void UIAdvanceText::AppendWithPictures(std::u16string& output, std::u16string_view text) {
    for (size_t at = text.find(k_PictureStart); at != text.npos; at = text.find(k_PictureStart)) {
        output += text.substr(0, at);
        std::u16string_view rest = text.substr(at + k_PictureStart.size());
        const std::optional<std::u16string_view> tag = TakeUpTo(rest, u">");
        // Without a closing ">", `rest` still begins right after "<#", so just those two units are
        // copied and the search goes on behind them. If the tag is closed but is no picture,
        // `rest` begins after the ">" and the whole tag is copied.
        if (!tag || !AppendPicture(output, Text::ToUtf8(*tag))) {
            output.append(text.begin() + at, rest.begin());
        }
        text = rest;
    }
    output += text;
}

bool UIAdvanceText::AppendPicture(std::u16string& output, std::string_view tag) {
    const std::optional<PictureTag> read = textGraphicSpriteAtlas ? ReadPicture(tag) : std::nullopt;
    const auto info = read ? textGraphicSpriteAtlas->GetSprite(read->atlas, read->sprite) : nullptr;
    if (!info) {
        return false;
    }
    if (read->size != 0) {
        info->size = int2(read->size);
    }
    UIAdvanceTextGraphic& graphic = *m_UIAdvanceTextGraphic;
    // The index is taken before the placeholder is appended, so it is the offset of its "<", which
    // AnchorPictures looks up.
    graphic.Get(graphic.Count()) = {
        .isActive = true, .index = static_cast<int>(output.size()), .size = info->size.x, .info = info};
    Text::AppendUtf16(output, "<quad size=" + std::to_string(info->size.x) + "/>");
    return true;
}

void UIAdvanceText::PopulateMesh(VertexHelper& mesh) {
    BasicText::PopulateMesh(mesh);
    // Measured anew at each build, since a new size or wrap moves the characters while their
    // offsets stay the same.
    AnchorPictures();
    for (LinkHrefData& link : m_LinkHrefDataPool.LinkList()) {
        if (link.isActive) {
            MeasureLink(link);
        }
    }
}

std::span<const TextCharacter> UIAdvanceText::CharactersAt(int first, int last) {
    const std::span<const TextCharacter> characters = layout().visibleCharacters();
    // Both searches rely on the characters being in ascending order of sourceIndex. Units without
    // a visible character, such as those of tags or of text cut off, merely narrow the span.
    const auto begin = std::ranges::lower_bound(characters, first, {}, &TextCharacter::sourceIndex);
    return {begin, std::ranges::upper_bound(begin, characters.end(), last, {}, &TextCharacter::sourceIndex)};
}

void UIAdvanceText::AnchorPictures() {
    UIAdvanceTextGraphic& graphic = *m_UIAdvanceTextGraphic;
    for (InlineSpriteData& picture : graphic.Sprites()) {
        // Reset first, so that a placeholder without a visible character leaves no old anchor and
        // its picture is not drawn.
        picture.vertexPosition.reset();
        for (const TextCharacter& placeholder : CharactersAt(picture.index, picture.index)) {
            const Rect box = BoxOf(placeholder);
            picture.vertexPosition = float2(box.x, box.yMax());
        }
    }
    graphic.RefreshActives(graphic.Count());
}

void UIAdvanceText::MeasureLink(LinkHrefData& link) {
    link.boxes.clear();
    for (const TextCharacter& character : CharactersAt(link.startIdx, link.endIdx)) {
        const Rect box = BoxOf(character);
        // A box without extent has nothing to tap, and its position could open or stretch a box
        // wrongly.
        if (box.size() == float2(0)) {
            continue;
        }
        // Only a wrap brings a character to the left of where the link's present box began.
        if (link.boxes.empty() || box.x < link.boxes.back().x) {
            // Characters at x 70, 80 and 90, then 0 and 10 on the next line, give two boxes: 0 is
            // less than 70 and opens the second, which 10 then extends.
            link.boxes.push_back(box);
        } else {
            link.boxes.back() = Union(link.boxes.back(), box);
        }
    }
}

} // namespace orrin
