/*
 * Checks a comma-separated file against the expected grid and hands its fields to a parser,
 * turning the rows over so that index 0 is at the bottom left. The sizes must not be negative,
 * because they become size_t.
 */
#include "core/tiles/TileDataCSV.h"

#include <fmt/format.h>

#include "engine/base/app/Console.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"

namespace orrin {
namespace {

bool Fail(std::string_view message) {
    Console::Error(message);
    return false;
}

} // namespace

bool TileFile::Read(int2 tileCount, const std::string& path,
                    const std::function<bool(std::string_view, size_t)>& parse) {
    const std::vector<std::string> lines = Files::ReadLines(path);
    const auto [width, height] = std::pair<size_t, size_t>(tileCount.x, tileCount.y);
    bool areAllParsed = true;

    for (size_t line = 0; line < lines.size(); ++line) {
        const std::vector<std::string_view> fields = Text::Split(lines[line], ',');
        if (fields.size() != width) {
            return Fail(fmt::format("数据错误！path={0} CountX={1}, dataCountX={2} ", path, width, fields.size()));
        }
        // Without this, height - 1 - line would wrap around below.
        if (line >= height) {
            return Fail("数据错误,行数越界！path=" + path);
        }
        for (size_t x = 0; x < width; ++x) {
            // With 3 rows of 4, the first line fills indices 8 to 11 and the last one 0 to 3.
            if (!parse(fields[x], (height - 1 - line) * width + x)) {
                // A bad field ends only its own line, so one run logs the first bad field of every
                // such line.
                areAllParsed = Fail(fmt::format("数据错误！path={0} x={1} y={2}", path, x, line));
                break;
            }
        }
    }
    if (areAllParsed && lines.size() != height) {
        return Fail(fmt::format("数据错误！path={0} CountY={1}, dataCountX={2} ", path, height, lines.size()));
    }
    return areAllParsed;
}

} // namespace orrin
