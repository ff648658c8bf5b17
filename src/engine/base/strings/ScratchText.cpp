#include "engine/base/strings/ScratchText.h"

#include "engine/base/Error.h"
#include "engine/base/strings/Text.h"

namespace orrin::engine {

ScratchText::ScratchText() : m_Buffers(BuffersOfThread()) {
    if (std::exchange(m_Buffers.isBorrowed, true)) {
        throw InvalidOperationError("The scratch text is in use: one text cannot be built inside another.");
    }
    m_Buffers.text.clear();
}

std::u16string_view ScratchText::ToUtf16() {
    m_Buffers.units.clear();
    Text::AppendUtf16(m_Buffers.units, m_Buffers.text);
    return m_Buffers.units;
}

ScratchText::Buffers& ScratchText::BuffersOfThread() {
    thread_local Buffers buffers;
    return buffers;
}

} // namespace orrin::engine
