#pragma once

#include <string>
#include <string_view>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// Borrows the thread's text buffer, for a text that is used at once and so need not be allocated:
///
///     ScratchText builder;
///     AppendFormat(builder.text(), pattern, level);
///     Show(builder.ToUtf16());
class ScratchText : NonCopyable {
public:
    /// Starts empty. Throws `InvalidOperationError` while another one lives on this thread.
    ScratchText();
    ~ScratchText() { m_Buffers.isBorrowed = false; }

    std::string& text() { return m_Buffers.text; }
    /// Good until the next call, or the builder's end.
    std::u16string_view ToUtf16();

private:
    struct Buffers {
        std::string text;
        std::u16string units;
        bool isBorrowed = false;
    };

    static Buffers& BuffersOfThread();

    Buffers& m_Buffers;
};

} // namespace orrin::engine
