/*
 * Cuts a view out of a UTF-16 text and gives it the copy, hash and conversion that a map key
 * needs.
 */
#include "ui/badges/RangeString.h"

#include "engine/base/Error.h"
#include "engine/base/strings/Text.h"

namespace orrin {

RangeString::RangeString(std::u16string_view source, int startIndex, int endIndex)
    : m_IsSourceNullOrEmpty(source.empty()) {
    if (!source.empty() && startIndex <= endIndex) {
        // The end is cut first, so `startIndex` still counts from the source: "a.bc" with 2 and 3
        // becomes "a.bc", then "bc".
        m_Range = source.substr(0, CheckIndex(endIndex, source.size()) + 1);
        m_Range.remove_prefix(CheckIndex(startIndex, source.size()));
    }
}

RangeString RangeString::Retained() const {
    RangeString retained = *this;
    retained.m_Copy = std::make_shared<const std::u16string>(m_Range);
    // The view must point into the shared copy, which copies of this key keep alive too.
    retained.m_Range = *retained.m_Copy;
    return retained;
}

int32_t RangeString::GetHashCode() const {
    constexpr uint32_t k_Multiplier = 31;
    if (m_HashCode == 0) {
        for (const char16_t unit : m_Range) {
            m_HashCode = m_HashCode * k_Multiplier + unit;
        }
    }
    return static_cast<int32_t>(m_HashCode);
}

std::string RangeString::ToString() const {
    return Text::ToUtf8(m_Range);
}

} // namespace orrin
