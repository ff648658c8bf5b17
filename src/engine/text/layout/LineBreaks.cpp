/*
 * Runs the line-break library once over a whole text and answers from its results, with exceptions
 * for Korean and no-break spaces, whether a line may end after a given character, which must be
 * one that Find was given.
 */
#include "engine/text/layout/LineBreaks.h"

#include <linebreak.h>

namespace orrin::engine {
namespace {

bool IsHangulSyllable(char32_t code) {
    return code >= U'가' && code <= U'힣';
}

} // namespace

void LineBreaks::Find(std::span<const TextCharacter> characters) {
    // The second unit of a pair passes for a combining mark, which no break parts from what it follows.
    constexpr char32_t k_CombiningMark = U'\u0301';
    // A static's initialiser runs once, so the library is set up on the first call alone.
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);

    m_Codes.clear();
    for (const TextCharacter& character : characters) {
        m_Codes.push_back(character.code == 0 ? k_CombiningMark : character.code);
    }
    m_Breaks.resize(m_Codes.size());
    set_linebreaks_utf32(m_Codes.data(), m_Codes.size(), nullptr, m_Breaks.data());
}

bool LineBreaks::IsAllowedAfter(size_t index) const {
    constexpr char32_t k_NoBreakSpace = U'\u00A0';
    const char32_t before = m_Codes[index];
    const char32_t after = index + 1 < m_Codes.size() ? m_Codes[index + 1] : 0;
    // The last character has 0 after it, so neither exception touches it.
    if (after == k_NoBreakSpace || (IsHangulSyllable(before) && IsHangulSyllable(after))) {
        return false;
    }
    return m_Breaks[index] == LINEBREAK_ALLOWBREAK || m_Breaks[index] == LINEBREAK_MUSTBREAK;
}

} // namespace orrin::engine
