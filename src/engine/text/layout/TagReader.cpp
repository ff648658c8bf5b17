/*
 * Recognises one tag at the front of a text and applies it to the state that the next characters
 * take their size, colour, bold and italic from. Read isolates the tag and hands its body to Open
 * or Close; size and colour tags go through stacks, bold and italic through depth counters, while
 * quads and sprites only fill in the returned Tag. A refused tag leaves that state as it was, so
 * the caller can show it as plain characters.
 */
#include "engine/text/layout/TagReader.h"

#include "engine/base/strings/Text.h"

namespace orrin::engine {
namespace {

/// Also bounds the search for a tag's end, which keeps a text full of '<' linear.
constexpr size_t k_MaxTagLength = 128;
constexpr float k_MaxSize = 4096;

constexpr std::pair<std::string_view, std::string_view> k_ColorNames[] = {
    {"aqua", "#0FF"},      {"black", "#000"},       {"blue", "#00F"},         {"brown", "#A52A2A"},
    {"cyan", "#0FF"},      {"darkblue", "#0000A0"}, {"fuchsia", "#F0F"},      {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},     {"lightblue", "#ADD8E6"}, {"lime", "#0F0"},
    {"magenta", "#F0F"},   {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#FFA500"}, {"purple", "#800080"},   {"red", "#F00"},          {"silver", "#C0C0C0"},
    {"teal", "#008080"},   {"white", "#FFF"},       {"yellow", "#FF0"},
};

std::optional<Color32> ParseTagColor(std::string_view text) {
    const auto named =
        std::ranges::find_if(k_ColorNames, [text](const auto& row) { return Text::EqualsIgnoreCase(row.first, text); });
    const std::optional<Color> color = ParseColor(named == std::end(k_ColorNames) ? text : named->second);
    return color ? std::optional(ToColor32(*color)) : std::nullopt;
}

/// Takes everything up to the first of `ends` off `text`.
std::string_view TakeUntil(std::string_view& text, std::string_view ends) {
    const std::string_view taken = text.substr(0, text.find_first_of(ends));
    text.remove_prefix(taken.size());
    return taken;
}

bool Take(std::string_view& text, char wanted) {
    const bool isThere = text.starts_with(wanted);
    text.remove_prefix(isThere ? 1 : 0);
    return isThere;
}

/// In `name=value other="quoted value"`, where the tag's own name counts as the first attribute.
std::optional<std::string_view> FindAttribute(std::string_view body, std::string_view wanted) {
    // Each pass takes at least one character off, so the loop ends on malformed input too. In
    // sprite="ui icons" index=3, a search for index skips the quoted value with its space and
    // returns 3.
    while (!body.empty()) {
        const std::string_view name = TakeUntil(body, "= ");
        if (Take(body, '=')) {
            const std::string_view value = TakeUntil(body, Take(body, '"') ? "\"" : " ");
            if (Text::EqualsIgnoreCase(name, wanted)) {
                return value;
            }
            Take(body, '"');
        }
        Take(body, ' ');
    }
    return std::nullopt;
}

bool Leave(int& depth) {
    // At 0 it changes nothing and fails, so a closing tag without an opening one shows as text.
    return depth > 0 && depth-- > 0;
}

} // namespace

std::optional<TagReader::Tag> TagReader::Read(std::u16string_view text) {
    if (m_Style.markup == Markup::None || !text.starts_with(u'<')) {
        return std::nullopt;
    }
    // Another opening bracket or a line feed before the closing one means no tag here; the first
    // bracket then shows as text, and the second gets its own chance when the caller reaches it.
    const size_t end = text.substr(0, k_MaxTagLength).find_first_of(u"<>\n", 1);
    if (end == text.npos || text[end] != u'>') {
        return std::nullopt;
    }
    // Kept between calls for its capacity and shared by all readers, so body is good only until
    // the next Read on any of them.
    static Immortal<std::string> scratch;
    scratch->clear();
    Text::AppendUtf8(*scratch, text.substr(1, end - 1));
    std::string_view body = *scratch;
    Tag tag{.length = end + 1};
    const bool isValid = Take(body, '/') ? Close(body) : Open(Text::Trim(body, "/"), tag);
    return isValid ? std::optional(std::move(tag)) : std::nullopt;
}

bool TagReader::Open(std::string_view body, Tag& tag) {
    const std::string_view name = body.substr(0, body.find_first_of("= "));
    const auto valueOf = [body](std::string_view attribute) { return FindAttribute(body, attribute).value_or(""); };
    if (Text::EqualsIgnoreCase(body, "b")) {
        return ++m_BoldDepth > 0;
    }
    if (Text::EqualsIgnoreCase(body, "i")) {
        return ++m_ItalicDepth > 0;
    }
    if (Text::EqualsIgnoreCase(name, "color")) {
        return m_Colors.Push(ParseTagColor(valueOf("color")));
    }
    if (Text::EqualsIgnoreCase(name, "size")) {
        return m_Sizes.Push(ParseSize(valueOf("size")));
    }
    if (Text::EqualsIgnoreCase(name, "quad")) {
        tag.quadSize = ParseSize(valueOf("size"));
        return tag.quadSize.has_value();
    }
    return Text::EqualsIgnoreCase(name, "sprite") && m_Style.markup == Markup::WithSprites && FindSprite(body, tag);
}

// Each kind closes on its own, so tags may overlap: a b may close while an i opened after it stays
// open.
bool TagReader::Close(std::string_view name) {
    const auto is = [name](std::string_view wanted) { return Text::EqualsIgnoreCase(name, wanted); };
    return (is("b") && Leave(m_BoldDepth)) || (is("i") && Leave(m_ItalicDepth)) || (is("color") && m_Colors.Pop()) ||
           (is("size") && m_Sizes.Pop());
}

// Relative sizes count from the text's own size, not from an enclosing size tag: at 20, 50% gives
// 10, +4 gives 24 and -4 gives 16, while -20 gives 0 and is refused.
std::optional<float> TagReader::ParseSize(std::string_view text) const {
    constexpr float k_Percent = 0.01f;
    const bool isPercentage = text.ends_with('%');
    std::optional<float> size = Text::Parse<float>(text.substr(0, text.size() - (isPercentage ? 1 : 0)));
    if (size && isPercentage) {
        *size *= k_Percent * m_Style.fontSize;
    } else if (size && (text.starts_with('+') || text.starts_with('-'))) {
        *size += m_Style.fontSize;
    }
    return size && *size > 0 && *size <= k_MaxSize ? size : std::nullopt;
}

bool TagReader::FindSprite(std::string_view body, Tag& tag) const {
    // The request may lay other texts out, which overwrites the scratch text that `body` points into.
    const std::optional<std::string> name(FindAttribute(body, "name"));
    // A value that parses as a number is an index into the style's own asset. Other text names an
    // asset to request, and the index attribute then picks the sprite, or 0 without one.
    const std::string_view own = FindAttribute(body, "sprite").value_or("");
    const std::optional<uint32_t> ownIndex = Text::Parse<uint32_t>(own);
    const std::optional<uint32_t> index =
        ownIndex ? ownIndex : Text::Parse<uint32_t>(FindAttribute(body, "index").value_or("0"));

    tag.spriteAsset = own.empty() || ownIndex ? m_Style.spriteAsset : TextSpriteAsset::Request(std::string(own));
    if (!tag.spriteAsset || !tag.spriteAsset->texture) {
        return false;
    }
    const std::vector<TextSpriteAsset::Entry>& sprites = tag.spriteAsset->sprites;
    // A given name wins over an index; an index that does not parse becomes the size and so finds
    // nothing.
    const size_t found = name ? std::ranges::find(sprites, *name, &TextSpriteAsset::Entry::name) - sprites.begin()
                              : index.value_or(sprites.size());
    // SetSprite divides by the height, so an entry without one is refused here.
    tag.sprite = found < sprites.size() && sprites[found].rect.height > 0 ? &sprites[found] : nullptr;
    return tag.sprite != nullptr;
}

} // namespace orrin::engine
