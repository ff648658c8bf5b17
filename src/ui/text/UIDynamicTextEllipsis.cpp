/*
 * Lays the text out without its colour tags, so that only visible characters take up room, and
 * carries the cut back into the tagged original. Positions count UTF-16 units of the plain text.
 * `TakePiece` alone decides what is a tag, which keeps stripping and cutting in step.
 */
#include "ui/text/UIDynamicTextEllipsis.h"

#include "engine/base/strings/Text.h"
#include "engine/text/BasicText.h"
#include "ui/text/TextScanning.h"

namespace orrin {
namespace {

/// One colour run, or one unit outside of any.
struct Piece {
    std::u16string_view whole;
    /// Without the run's tags.
    std::u16string_view inner;
};

// An opening tag that is never closed makes no run: its first unit is taken as plain text. From a
// text that is not empty, at least one unit is taken, so the loops of the callers come to an end.
Piece TakePiece(std::u16string_view& text) {
    std::u16string_view rest = text;
    const bool isOpened = TakePrefix(rest, u"<color=") && TakeUpTo(rest, u">");
    const std::optional<std::u16string_view> inner = isOpened ? TakeUpTo(rest, u"</color>") : std::nullopt;
    const std::u16string_view whole = text.substr(0, inner ? text.size() - rest.size() : 1);
    text.remove_prefix(whole.size());
    return {whole, inner.value_or(whole)};
}

std::u16string WithoutColors(std::u16string_view text) {
    std::u16string plain;
    while (!text.empty()) {
        plain += TakePiece(text).inner;
    }
    return plain;
}

/// The start of `text` that has `length` units once its colour tags are taken out.
std::u16string CutKeepingColors(std::u16string_view text, size_t length) {
    std::u16string kept;
    while (length > 0 && !text.empty()) {
        const Piece piece = TakePiece(text);
        kept += piece.inner.size() <= length ? piece.whole : piece.inner.substr(0, length);
        length -= std::min(length, piece.inner.size());
    }
    return kept;
}

// A code point above 0xFFFF that starts one unit before the cut is a surrogate pair, and the cut
// would halve it. A cut of 0 answers false, so the caller's `cut - 1` cannot wrap.
bool SplitsPair(std::u16string_view text, size_t cut) {
    std::u16string_view from = text.substr(cut > 0 ? cut - 1 : text.size());
    return !from.empty() && Text::TakeCodePoint(from) > UINT16_MAX;
}

} // namespace

std::string UIDynamicTextEllipsis::UpdateTextWithEllipsis(const BasicText& component, std::string_view text,
                                                          int maxLines, float2 size) {
    if (maxLines < 1) {
        throw ArgumentOutOfRangeError("A text cannot be cut to less than one line.");
    }
    TextGenerationSettings settings =
        component.GetGenerationSettings(NearlyEqual(size, float2(0)) ? component.pixelAdjustedRect().size() : size);
    settings.updateBounds = true;

    const std::u16string units = Text::ToUtf16(text);
    const std::u16string plain = WithoutColors(units);
    textGenerator.Populate(Text::ToUtf8(plain), settings);
    if (textGenerator.lineCount() <= maxLines) {
        return std::string(text);
    }
    // An index used as a length leaves out the last character of the last line too: if the third
    // line starts at 20, a cut to two lines keeps 19 units.
    const auto cut = static_cast<size_t>(GetLastVisibleCharacterIndex(textGenerator, maxLines));
    return Text::ToUtf8(CutKeepingColors(units, SplitsPair(plain, cut) ? cut - 1 : cut)) + "...";
}

int UIDynamicTextEllipsis::GetLastVisibleCharacterIndex(const TextGenerator& generator, int lines) {
    return generator.lineCount() <= lines ? generator.visibleCharacterCount() : generator.LineStart(lines) - 1;
}

} // namespace orrin
