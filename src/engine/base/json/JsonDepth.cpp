#include "engine/base/json/JsonDepth.h"

#include <fmt/format.h>

namespace orrin::engine {

std::optional<std::string> JsonShapeProblem(std::string_view text, uint64_t maxValues) {
    int depth = 0;
    // Every value but the first follows a comma or opens a container, so this counts at least the values.
    uint64_t values = 1;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inText = !inText;
        } else if (inText) {
            i += c == '\\';
        } else {
            const bool opens = c == '[' || c == '{';
            depth += opens - (c == ']' || c == '}');
            values += opens || c == ',';
            if (depth > k_MaxJsonDepth) {
                return fmt::format("nested more than {} levels deep", k_MaxJsonDepth);
            }
            if (values > maxValues) {
                return fmt::format("more than the {} values that such a JSON text may hold", maxValues);
            }
        }
    }
    return std::nullopt;
}

} // namespace orrin::engine
