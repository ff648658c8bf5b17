/*
 * Measures bracket nesting in one pass without recursion, ignoring brackets inside quoted text and
 * stopping once the limit is exceeded.
 */
#include "engine/base/JsonDepth.h"

namespace orrin::engine {

bool IsJsonNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size() && depth <= k_MaxJsonDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            inText = !inText;
        } else if (inText) {
            // Steps over the character after a backslash, so an escaped quote does not end the
            // text.
            i += c == '\\';
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > k_MaxJsonDepth;
}

} // namespace orrin::engine
