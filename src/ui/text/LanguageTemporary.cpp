/*
 * Keeps one table of text overrides for the whole process. The first `s_Languages` call reads the
 * file line by line, trims and splits each line and translates the escapes in its value; `Reset`
 * drops the table and the loaded flag together.
 */
#include "ui/text/LanguageTemporary.h"

#include "engine/base/Error.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "ui/text/TextScanning.h"

namespace orrin::LanguageTemporary {
namespace {

struct State {
    Table table;
    bool isLoaded = false;
};

State& state() {
    static Immortal<State> state;
    return *state;
}

std::u16string_view Trim(std::u16string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

void AddLine(Table& table, std::u16string_view line) {
    const size_t equals = line.find(u'=');
    // The first equals sign splits the line, so "a = b=c" gives the key "a" and the value "b=c".
    // The line comes in trimmed, so an indented "//" is skipped too, and a sign at 0 means that
    // the key is empty.
    if (line.starts_with(u"//") || equals == 0 || equals == line.npos) {
        return;
    }
    const std::string key = Text::ToUtf8(Trim(line.substr(0, equals)));
    if (!table.emplace(key, TextTransation(Text::ToUtf8(Trim(line.substr(equals + 1))))).second) {
        throw KeyError("The text key \"" + key + "\" is overridden twice.");
    }
}

void Load(Table& table) {
    if (const std::string path = Paths::Join(Application::folders().data, s_LanguageTmpFilePath); Files::Exists(path)) {
        for (const std::string& line : Files::ReadLines(path)) {
            AddLine(table, Trim(Text::ToUtf16(line)));
        }
    }
}

} // namespace

const Table& s_Languages() {
    // The flag is set before the load, so a load that throws is not tried again until `Reset`.
    if (!std::exchange(state().isLoaded, true)) {
        Load(state().table);
    }
    return state().table;
}

void Reset() {
    // References to the table stay good, but those to its strings do not.
    state() = {};
}

std::string TextTransation(std::string_view input) {
    return Text::Replace(Text::Replace(input, "\\n", "\n"), "\\t", "\u3000\u3000");
}

} // namespace orrin::LanguageTemporary
