/*
 * Turns the text of a shader file into passes that each hold complete vertex and fragment lines.
 * `DecodeShader` measures the raw text, feeds it line by line to a `Parser`, and then replaces the
 * includes in every pass. `Words` takes a line apart and raises errors with the place of that
 * line, which every `Line` carries along from the split. One `TextBudget` runs through parsing and
 * includes, so that the copies made in both count towards the same limits.
 */
#include "engine/gfx/shading/ShaderFile.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/strings/Text.h"
#include "engine/io/InputLimits.h"

namespace orrin::engine {
namespace {

using Line = ShaderFile::Line;

constexpr std::string_view k_DefaultTag = "Unlit";

// A static inside a function is made at its first use, so `Add` works during static initialisation
// whatever the order in which source files are initialised.
std::vector<BuiltInShaders::File>& TheBuiltInFiles() {
    static Immortal<std::vector<BuiltInShaders::File>> files;
    return *files;
}

std::vector<Line> SplitIntoLines(std::string_view text, std::string_view fileName) {
    std::vector<Line> lines;
    for (const std::string_view line : Text::SplitLines(text)) {
        // The size before the push is the number of earlier lines, hence the first line gets the
        // origin "name:1".
        lines.push_back({std::string(line), fmt::format("{}:{}", fileName, lines.size() + 1)});
    }
    return lines;
}

/// As many as `SplitIntoLines` makes, or one more.
uint64_t LinesIn(std::string_view text) {
    uint64_t ends = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "\r\n" counts once, at its '\n': "a\r\nb" has one end and so two lines. A '\r' alone
        // counts as an end too.
        ends += text[i] == '\n' || (text[i] == '\r' && !text.substr(i + 1).starts_with('\n'));
    }
    return ends + 1;
}

/// Reads a line word by word.
class Words {
public:
    explicit Words(const Line& line)
        : m_Line(line), m_Rest(Text::Trim(std::string_view(line.text).substr(0, line.text.find("//")))) {}

    bool isAtEnd() const { return m_Rest.empty(); }
    std::string_view TakeRest() { return std::exchange(m_Rest, {}); }

    /// Empty at the end.
    std::string_view Take() {
        const std::string_view word = m_Rest.substr(0, m_Rest.find_first_of(Text::k_Blanks));
        m_Rest = Text::Trim(m_Rest.substr(word.size()));
        return word;
    }

    template <class T>
    T TakeNumber() {
        const std::optional<T> number = Text::Parse<T>(Take());
        // `Fail` does not return; the `T()` after it merely gives both branches the same type.
        return number ? *number : (Fail("expected a number"), T());
    }

    /// In any case of letters.
    template <class Enum>
    Enum TakeEnum() {
        const std::string_view word = Take();
        // Tries the values from 0 up to the first without a name, so the enumerators must follow
        // one another from 0 without a gap. At the end of the line the word is empty, equals no
        // name and fails.
        for (int value = 0; !EnumeratorName(static_cast<Enum>(value)).empty(); ++value) {
            if (Text::EqualsIgnoreCase(word, EnumeratorName(static_cast<Enum>(value)))) {
                return static_cast<Enum>(value);
            }
        }
        Fail(fmt::format("\"{}\" is not a {}", word, TypeName<Enum>()));
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw FormatError(fmt::format("{}: {}", m_Line.origin, problem));
    }

private:
    const Line& m_Line;
    std::string_view m_Rest;
};

/// Counts the lines that the passes receive. Lines before the first pass are copied into every pass, and each stage
/// gets its own copy of an include, so a small file could otherwise make any amount of text.
class TextBudget {
public:
    explicit TextBudget(std::string_view fileName) : m_FileName(fileName) {}

    /// Throws before the lines would take the passes beyond a limit.
    void Spend(const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            Spend(line);
        }
    }

    // The extra byte is the line break that the line gets back when the source is assembled.
    void Spend(const Line& line) { Spend(1, line.text.size() + 1); }

    /// As if all the lines of the text went into one pass.
    void Spend(std::string_view text) { Spend(LinesIn(text), text.size()); }

private:
    // The sums run on over all calls. Reaching a limit exactly is allowed; one more throws.
    void Spend(uint64_t lines, uint64_t bytes) {
        m_Lines += lines;
        m_Bytes += bytes;
        if (m_Lines > k_MaxShaderLines) {
            Fail(fmt::format("more than the {} lines", k_MaxShaderLines));
        }
        if (m_Bytes > k_MaxShaderTextBytes) {
            Fail(fmt::format("more than the {} bytes of text", k_MaxShaderTextBytes));
        }
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw FormatError(
            fmt::format("{}: its passes would hold {} that a shader's passes may hold, counting the "
                        "shared and included lines in each",
                        m_FileName, what));
    }

    std::string_view m_FileName;
    uint64_t m_Lines = 0;
    uint64_t m_Bytes = 0;
};

// Appends the lines to `out`, with each include replaced by the lines of its file, to any depth.
// `included` lists the files already taken into this stage.
void ExpandIncludes(const std::vector<Line>& lines, std::vector<std::string_view>& included, TextBudget& budget,
                    std::vector<Line>& out) {
    for (const Line& line : lines) {
        Words words(line);
        if (words.Take() != "#include") {
            out.push_back(line);
            continue;
        }
        const std::string_view name = Text::Trim(words.TakeRest(), "\"");
        const auto file = std::ranges::find(TheBuiltInFiles(), name, &BuiltInShaders::File::name);
        if (file == TheBuiltInFiles().end()) {
            words.Fail(fmt::format("there is no built-in file \"{}\"", name));
        }
        if (std::ranges::count(included, name) == 0) {
            // Entered before the recursion, so files that include themselves or each other come to
            // an end. The entry is the file's own name, because `name` points into a line that,
            // for a nested include, is gone before `included` is.
            included.push_back(file->name);
            const std::vector<Line> includedLines = SplitIntoLines(file->text, file->name);
            // Paid before expanding, so that a chain of includes stops at the limit and not after
            // the text has been made.
            budget.Spend(includedLines);
            ExpandIncludes(includedLines, included, budget, out);
        }
    }
}

void ExpandIncludes(std::vector<Line>& stage, TextBudget& budget) {
    std::vector<std::string_view> included;
    // `stage` is emptied and filled again in one call: its former lines move into a temporary that
    // lives until the call is over.
    ExpandIncludes(std::exchange(stage, {}), included, budget, stage);
}

ShaderFile::Property ReadProperty(Words& words) {
    using Kind = ShaderValues::Kind;
    const Kind kind = words.TakeEnum<Kind>();
    ShaderFile::Property property{words.Take(), kind};
    // `TakeEnum` accepts these two kinds, since they have enumerators, but a material property has
    // no way to write a default for them.
    if (kind == Kind::Matrix || kind == Kind::Buffer || property.id == PropertyId()) {
        words.Fail("expected float, vector, color or texture, and a name");
    }
    if (kind == Kind::Texture && !words.isAtEnd()) {
        property.texture = words.TakeEnum<ShaderFile::DefaultTexture>();
    }
    // Numbers may be left out, and the rest stay zero: "vector _Speed 1" gives (1, 0, 0, 0). A
    // float takes one number; a surplus word stays on the line, where `Parser::Read` reports it.
    for (int i = 0; i < (kind == Kind::Float ? 1 : 4) && !words.isAtEnd(); ++i) {
        property.value[i] = words.TakeNumber<float>();
    }
    return property;
}

BlendState ReadBlend(Words& words) {
    const auto source = words.TakeEnum<BlendFactor>();
    const auto destination = words.TakeEnum<BlendFactor>();
    if (words.isAtEnd()) {
        return {source, destination, source, destination};
    }
    // Braces evaluate from left to right, which makes the third word the source for alpha and the
    // fourth the destination. With only three words the last `TakeEnum` fails.
    return {source, destination, words.TakeEnum<BlendFactor>(), words.TakeEnum<BlendFactor>()};
}

uint8_t ReadColorMask(Words& words) {
    uint8_t mask = 0;
    // Trimming "0" leaves no letters and thus an empty mask. "RGB" gives 1 + 2 + 4 = 7, in any
    // order, and a repeated letter changes nothing.
    for (const char channel : Text::Trim(words.Take(), "0")) {
        const size_t bit = std::string_view("RGBA").find(channel);
        if (bit == std::string_view::npos) {
            words.Fail("expected 0, or some of the letters RGBA");
        }
        mask |= 1 << bit;
    }
    return mask;
}

void ReadState(std::string_view pragma, Words& words, RenderState& state) {
    // Exists for its names, which let `TakeEnum` read the words "Off" and "On".
    enum class Switch { Off, On };
    if (pragma == "blend") {
        state.blend = ReadBlend(words);
    } else if (pragma == "cull") {
        state.cull = words.TakeEnum<CullMode>();
    } else if (pragma == "ztest") {
        state.depthTest = words.TakeEnum<Comparison>();
    } else if (pragma == "zwrite") {
        state.writesDepth = words.TakeEnum<Switch>() == Switch::On;
    } else if (pragma == "offset") {
        state.depthOffsetFactor = words.TakeNumber<float>();
        state.depthOffsetUnits = words.TakeNumber<float>();
    } else if (pragma == "colormask") {
        state.colorMask = ReadColorMask(words);
    } else if (pragma == "stencil") {
        // Here too the braces fix the order in which the words are taken: comparison, reference,
        // action.
        state.stencil = {words.TakeEnum<Comparison>(), words.TakeNumber<uint8_t>(), words.TakeEnum<StencilAction>()};
    } else {
        words.Fail(fmt::format("there is no pragma \"{}\"", pragma));
    }
}

// Sorts the lines of one file into passes and stages. Where a line goes depends on the passes
// begun so far and on the current section, so lines must be read in the order of the file.
class Parser {
public:
    explicit Parser(std::string_view fileName) : m_Budget(fileName) {}

    void Read(const Line& line) {
        Words words(line);
        if (words.Take() != "#pragma") {
            // Includes count as text at this point and are copied like any other line;
            // `DecodeShader` expands them once all passes are known.
            AddText(line);
            return;
        }
        ReadPragma(words.Take(), words);
        if (!words.isAtEnd()) {
            words.Fail(fmt::format("did not expect \"{}\"", words.TakeRest()));
        }
    }

    ShaderFile& file() { return m_File; }
    TextBudget& budget() { return m_Budget; }

private:
    enum class Section { Both, Vertex, Fragment };

    // Before the first pass, text and state collect in `m_Shared`; afterwards they go to the
    // latest pass. `m_Shared` no longer changes then, so a pass inherits nothing from the one
    // before it.
    ShaderFile::Pass& pass() { return m_File.passes.empty() ? m_Shared : m_File.passes.back(); }

    void AddText(const Line& line) {
        if (m_Section != Section::Fragment) {
            AddTo(pass().vertex, line);
        }
        if (m_Section != Section::Vertex) {
            AddTo(pass().fragment, line);
        }
    }

    /// What is shared is counted as each pass takes its copy.
    void AddTo(std::vector<Line>& stage, const Line& line) {
        if (!m_File.passes.empty()) {
            m_Budget.Spend(line);
        }
        stage.push_back(line);
    }

    void AddPass(Words& words) {
        if (m_File.passes.size() == k_MaxShaderPasses) {
            words.Fail(fmt::format("more than the {} passes that a shader may have", k_MaxShaderPasses));
        }
        // Both stages are paid for before the copy is made, so a file with much shared text and
        // many passes fails without taking the memory.
        m_Budget.Spend(m_Shared.vertex);
        m_Budget.Spend(m_Shared.fragment);
        m_File.passes.emplace_back(m_Shared).tag = words.isAtEnd() ? k_DefaultTag : words.Take();
        m_Section = Section::Both;
    }

    void ReadPragma(std::string_view pragma, Words& words) {
        if (pragma == "shader") {
            m_File.name = words.TakeRest();
        } else if (pragma == "queue") {
            m_File.queue = words.TakeNumber<int32_t>();
        } else if (pragma == "keywords") {
            ReadKeywords(words);
        } else if (pragma == "property") {
            m_File.properties.push_back(ReadProperty(words));
        } else if (pragma == "pass") {
            AddPass(words);
        } else if (pragma == "vertex" || pragma == "fragment") {
            m_Section = pragma == "vertex" ? Section::Vertex : Section::Fragment;
        } else {
            ReadState(pragma, words, pass().state);
        }
    }

    void ReadKeywords(Words& words) {
        while (!words.isAtEnd()) {
            m_File.keywords.emplace_back(words.Take());
        }
        if (m_File.keywords.size() > ShaderFile::k_MaxKeywords) {
            words.Fail("too many keywords");
        }
    }

    ShaderFile m_File;
    /// What every pass starts from.
    ShaderFile::Pass m_Shared;
    Section m_Section = Section::Both;
    TextBudget m_Budget;
};

} // namespace

ShaderFile DecodeShader(std::string_view text, std::string_view fileName) {
    // Split, a blank line takes a hundred bytes, so the file is measured before.
    TextBudget(fileName).Spend(text);
    Parser parser(fileName);
    for (const Line& line : SplitIntoLines(text, fileName)) {
        parser.Read(line);
    }
    ShaderFile& file = parser.file();
    if (file.name.empty() || file.passes.empty()) {
        throw FormatError(fmt::format("{}: a shader needs \"#pragma shader\" and \"#pragma pass\"", fileName));
    }
    for (ShaderFile::Pass& pass : file.passes) {
        ExpandIncludes(pass.vertex, parser.budget());
        ExpandIncludes(pass.fragment, parser.budget());
    }
    // `file` is a reference into the parser, so without the move everything would be copied.
    return std::move(file);
}

void BuiltInShaders::Add(File file) {
    TheBuiltInFiles().push_back(file);
}

std::span<const BuiltInShaders::File> BuiltInShaders::files() {
    return TheBuiltInFiles();
}

} // namespace orrin::engine
