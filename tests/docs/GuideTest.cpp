#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/gfx/decoders/Png.h"
#include "server/Backend.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

constexpr uint8_t k_Lit = 200;
/// Of the middle row's pixels: "Hello" crosses it with more strokes than that.
constexpr int k_LitAtLeast = 8;

constexpr int k_FirstFrames = 300;
constexpr int k_Longer = 4;
constexpr int k_MostFrames = k_FirstFrames * k_Longer * k_Longer * k_Longer;

/// Of the picture's 320 x 180 pixels: the figure covers about 5,000, each of its blocks about half, its upper block
/// turns over more than 1,000 in four seconds, and the badge is blue in about 600.
constexpr int k_FigureAtLeast = 1000;
constexpr int k_BlockAtLeast = 400;
constexpr int k_MovedAtLeast = 300;
constexpr int k_BadgeAtLeast = 200;
/// The texture's colours in shade are brighter than that.
constexpr uint8_t k_Dark = 60;
/// The badge's blue is bluer than red by that much.
constexpr int k_Blue = 100;
/// Frames between the two pictures of the figure, four seconds, and how often to try again when they catch one pose.
/// The two pictures come from two runs, and each run enters the game in a frame of its own, when the server's answers
/// arrive (from the 25th to past the 100th in runs alike); the clip plays from there. So they show one pose only when
/// the runs entered about that many frames apart, or that many less the clip's length.
constexpr int k_LaterFrames = 120;
constexpr int k_PoseTries = 3;

/// The first module is whole where this chapter begins.
constexpr std::string_view k_ModelChapter = "## Your own model";

/// White letters across the middle of a black screen, where the loading screen has a coloured one.
bool ShowsTheForm(const Bitmap& picture) {
    if (picture.pixels.empty()) {
        return false;
    }
    const auto redAt = [&](int x, int y) { return picture.pixels[(y * picture.size.x + x) * 4]; };
    int lit = 0;
    for (int x = 0; x < picture.size.x; ++x) {
        lit += redAt(x, picture.size.y / 2) > k_Lit ? 1 : 0;
    }
    return redAt(5, 5) == 0 && lit > k_LitAtLeast;
}

/// The texture's orange on the upper block and its green on the lower, lit or in shade, where the world is black, the
/// label white and the badge blue. A figure in the white of its base colour factor has neither.
bool IsOrange(const uint8_t* pixel) {
    return pixel[0] > k_Dark && pixel[0] > pixel[1] * 5 / 4 && pixel[1] > pixel[2];
}

bool IsGreen(const uint8_t* pixel) {
    return pixel[1] > k_Dark && pixel[1] > pixel[0] * 5 / 4 && pixel[1] > pixel[2] * 5 / 4;
}

bool IsFigure(const uint8_t* pixel) {
    return IsOrange(pixel) || IsGreen(pixel);
}

/// The pixels of one colour: how many, and the mean of their rows, counted from the bottom.
struct Patch {
    int count = 0;
    double meanRow = 0;
};

Patch PatchOf(const Bitmap& picture, bool (*isOfIt)(const uint8_t*)) {
    Patch patch;
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
        if (isOfIt(&picture.pixels[i])) {
            patch.meanRow += static_cast<double>(i / 4 / picture.size.x);
            ++patch.count;
        }
    }
    patch.meanRow /= Max(patch.count, 1);
    return patch;
}

int FigurePixels(const Bitmap& picture) {
    int count = 0;
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
        count += IsFigure(&picture.pixels[i]) ? 1 : 0;
    }
    return count;
}

/// Pixels that are the figure's in one picture and not in the other.
int MovedPixels(const Bitmap& one, const Bitmap& other) {
    int count = 0;
    for (size_t i = 0; i < one.pixels.size() && i < other.pixels.size(); i += 4) {
        count += IsFigure(&one.pixels[i]) != IsFigure(&other.pixels[i]) ? 1 : 0;
    }
    return count;
}

/// The chequer's blue, in the upper left quarter, where the guide puts the badge.
int BadgePixels(const Bitmap& picture) {
    int count = 0;
    for (int y = picture.size.y / 2; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x / 2; ++x) {
            const uint8_t* pixel = &picture.pixels[(y * picture.size.x + x) * 4];
            count += pixel[2] > pixel[0] + k_Blue ? 1 : 0;
        }
    }
    return count;
}

/// What a reader of the guide writes and then types, one chapter after another: the files that it gives whole, and the
/// commands of its shell blocks.
struct Step {
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> commands;
};

/// A chapter begins at a heading "## ". A file is a fenced block right after a line that ends in its name, "`path`:"; a
/// later one of the same path replaces it. A command is a line indented by four spaces, with the lines that a backslash
/// carries on. Other fenced blocks are run in the repository, where the test has done their work, or show output.
std::vector<Step> Read(const std::string& text) {
    std::vector<Step> steps(1);
    const std::vector<std::string_view> lines = Text::SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const size_t pathStart = line.ends_with("`:") ? line.rfind('`', line.size() - 3) : line.npos;
        if (line.starts_with("## ")) {
            steps.emplace_back();
        } else if (pathStart != line.npos && i + 2 < lines.size() && lines[i + 2].starts_with("```")) {
            auto& [path, file] =
                steps.back().files.emplace_back(line.substr(pathStart + 1, line.size() - pathStart - 3), "");
            for (i += 3; i < lines.size() && !lines[i].starts_with("```"); ++i) {
                file.append(lines[i]).push_back('\n');
            }
        } else if (line.starts_with("    ") && !line.starts_with("     ")) {
            std::string command(line.substr(4));
            while (command.ends_with('\\') && i + 1 < lines.size()) {
                command.pop_back();
                command += Text::Trim(lines[++i]);
            }
            steps.back().commands.push_back(std::move(command));
        }
    }
    return steps;
}

/// What looks at the player's traces, and so comes after it.
bool IsACheck(std::string_view command) {
    return command.starts_with("grep");
}

/// The player is the test's to run.
bool IsTheReaders(std::string_view command) {
    return !command.starts_with("orrin-player") && !IsACheck(command);
}

std::string Cut(const std::string& text, std::string_view heading) {
    return text.substr(0, text.find(heading));
}

class GuideTest : public EngineTest {
protected:
    /// Runs a script as the reader would, in the module's folder with a home of its own, which also holds the player's
    /// persistent folder.
    int Run(const std::string& script) const {
        const std::string file = Paths::Join(root, "script.sh");
        Files::WriteText(file, script);
        return std::system(
            fmt::format("mkdir -p '{0}' && cd '{0}' && env -u XDG_DATA_HOME HOME='{1}' bash -e '{2}' >>'{3}' 2>&1",
                        module, home, file, log)
                .c_str());
    }

    std::string Said() const { return Files::ReadText(log); }

    /// Installs this build, and writes the guide's files and runs its commands, up to the player, chapter by chapter.
    /// What a chapter exports holds in the next ones, as in the reader's shell. Answers the commands.
    std::vector<std::string> Follow(const std::string& text) {
        EXPECT_EQ(Run(fmt::format("cmake --install \"{}\" --prefix ~/orrin", BUILD_FOLDER)), 0) << Said();
        std::vector<std::string> commands;
        std::string exports;
        for (const Step& step : Read(text)) {
            for (const auto& [path, file] : step.files) {
                Files::WriteText(Paths::Join(module, path), file);
            }
            std::string script = "set -x\n" + exports;
            for (const std::string& command : step.commands) {
                const std::string line =
                    Text::Replace(command, "/tmp/orrin-server", Paths::Join(root, "server")) + '\n';
                script += IsTheReaders(command) ? line : "";
                exports += command.starts_with("export ") ? line : "";
                commands.push_back(command);
            }
            EXPECT_EQ(Run(script), 0) << Said();
        }
        return commands;
    }

    /// Runs the player as the guide does, for that many frames, and answers the last.
    Bitmap Play(int frames) const {
        EXPECT_EQ(Run(fmt::format("~/orrin/bin/orrin-player --package out/package --offscreen --size 320x180 "
                                  "--frames {} --fixed-step 0.033 --screenshot shown.png",
                                  frames)),
                  0)
            << Said();
        return DecodePng(Files::ReadBytes(Paths::Join(module, "shown.png")), "shown.png");
    }

    /// The frames do not wait for the server, which a busy machine may keep waiting: the player runs again, longer each
    /// time, until the picture shows what it should. Answers the number of frames that it took.
    template <class Shows>
    int PlayUntil(Shows shows, Bitmap& picture) const {
        int frames = k_FirstFrames;
        for (picture = Play(frames); !shows(picture) && frames < k_MostFrames; picture = Play(frames)) {
            frames *= k_Longer;
        }
        return frames;
    }

    const std::string root = Application::folders().data;
    const std::string home = Paths::Join(root, "home");
    const std::string module = Paths::Join(home, "hello");
    const std::string log = Paths::Join(root, "said.txt");
    const sample::Backend server{Paths::Join(root, "server")};
};

TEST_F(GuideTest, TheFirstModuleIsBuiltSignedPackagedAndShowsItsForm) {
    Follow(Cut(Files::ReadText(GUIDE), k_ModelChapter));
    ASSERT_TRUE(Files::Exists(Paths::Join(module, "Hello.cpp")));

    Bitmap picture;
    PlayUntil(ShowsTheForm, picture);
    EXPECT_TRUE(ShowsTheForm(picture)) << Said();
}

/// With the figure in each of the forms that exporters write: whole in one ".glb" file, or as a ".gltf" file with its
/// buffer and its JPEG texture beside it.
class ReadersArt : public GuideTest, public testing::WithParamInterface<std::string> {};

TEST_P(ReadersArt, TheFigureIsTexturedAndMovesThePictureShowsAndTheSoundsBankLoads) {
    const std::string figure = "assets/Art/Hero" + GetParam();
    ASSERT_EQ(Run(fmt::format("mkdir -p assets/Art assets/Sounds assets/UI && python3 '{}' {} assets/Sounds/Chime.wav "
                              "assets/UI/Badge.png",
                              ART_SCRIPT, figure)),
              0)
        << Said();
    const std::vector<std::string> commands = Follow(Files::ReadText(GUIDE));
    EXPECT_THAT(Said(), testing::HasSubstr(fmt::format(R"(Art/Hero{}: 2 units tall; clips "Wave")", GetParam())));

    Bitmap first;
    const auto showsTheFigure = [](const Bitmap& picture) { return FigurePixels(picture) > k_FigureAtLeast; };
    const int frames = PlayUntil(showsTheFigure, first);
    ASSERT_TRUE(showsTheFigure(first)) << Said();
    const Patch upper = PatchOf(first, IsOrange);
    const Patch lower = PatchOf(first, IsGreen);
    EXPECT_GT(upper.count, k_BlockAtLeast);
    EXPECT_GT(lower.count, k_BlockAtLeast);
    EXPECT_GT(upper.meanRow, lower.meanRow);

    Bitmap later;
    for (int tries = 1; tries <= k_PoseTries && MovedPixels(first, later) < k_MovedAtLeast; ++tries) {
        later = Play(frames + tries * k_LaterFrames);
    }
    EXPECT_GE(MovedPixels(first, later), k_MovedAtLeast);
    EXPECT_GT(BadgePixels(later), k_BadgeAtLeast);

    for (const std::string& command : commands) {
        if (IsACheck(command)) {
            EXPECT_EQ(Run(command), 0) << command;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ReadersArt, testing::Values(".skin.glb", ".skin.gltf"),
                         [](const testing::TestParamInfo<std::string>& form) {
                             return form.param == ".skin.glb" ? std::string("Binary")
                                                              : std::string("TextAndFilesBeside");
                         });

} // namespace
} // namespace orrin::test
