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

/// What a reader of the guide types and writes: the files that it gives whole, and the commands of its shell blocks.
struct Guide {
    std::map<std::string, std::string> files;
    std::vector<std::string> commands;
};

/// A file is a fenced block right after a line that names it, "`path`:"; a command is a line indented by four spaces,
/// with the lines that a backslash carries on.
Guide Read(const std::string& text) {
    Guide guide;
    const std::vector<std::string_view> lines = Text::SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.size() > 3 && line.starts_with('`') && line.ends_with("`:") && i + 2 < lines.size() &&
            lines[i + 2].starts_with("```")) {
            std::string& file = guide.files[std::string(line.substr(1, line.size() - 3))];
            for (i += 3; i < lines.size() && !lines[i].starts_with("```"); ++i) {
                file.append(lines[i]).push_back('\n');
            }
        } else if (line.starts_with("    ") && !line.starts_with("     ")) {
            std::string command(line.substr(4));
            while (command.ends_with('\\') && i + 1 < lines.size()) {
                command.pop_back();
                command += Text::Trim(lines[++i]);
            }
            guide.commands.push_back(std::move(command));
        }
    }
    return guide;
}

/// The commands that belong in this repository, or that start the server or the player, are the test's to run.
bool IsTheReaders(std::string_view command) {
    return !command.starts_with("./dev") && !command.starts_with("cmake --install") &&
           !command.starts_with("orrin-player") && command.find("orrin-sample-server") == command.npos;
}

class GuideTest : public EngineTest {
protected:
    /// Runs a script as the reader would, in the module's folder with a home of its own, which also holds the player's
    /// persistent folder.
    int Run(const std::string& script) const {
        const std::string file = Paths::Join(root, "script.sh");
        Files::WriteText(file, script);
        return std::system(
            fmt::format("cd '{}' && env -u XDG_DATA_HOME HOME='{}' bash -e '{}' >>'{}' 2>&1", module, home, file, log)
                .c_str());
    }

    std::string Said() const { return Files::ReadText(log); }

    /// Runs the player as the guide does, for that many frames, and answers the last.
    Bitmap Play(int frames) const {
        EXPECT_EQ(Run(fmt::format("~/orrin/bin/orrin-player --package out/package --offscreen --size 320x180 "
                                  "--frames {} --fixed-step 0.033 --screenshot hello.png",
                                  frames)),
                  0)
            << Said();
        return DecodePng(Files::ReadBytes(Paths::Join(module, "hello.png")), "hello.png");
    }

    const std::string root = Application::folders().data;
    const std::string home = Paths::Join(root, "home");
    const std::string module = Paths::Join(root, "hello");
    const std::string log = Paths::Join(root, "said.txt");
};

TEST_F(GuideTest, TheFirstModuleIsBuiltSignedPackagedAndShowsItsForm) {
    const Guide guide = Read(Files::ReadText(GUIDE));
    ASSERT_THAT(guide.files, testing::Contains(testing::Key("Hello.cpp")));
    for (const auto& [path, text] : guide.files) {
        Files::WriteText(Paths::Join(module, path), text);
    }
    ASSERT_EQ(Run(fmt::format("cmake --install \"{}\" --prefix ~/orrin", BUILD_FOLDER)), 0) << Said();

    const sample::Backend server(Paths::Join(root, "server"));
    std::string script = "set -x\n";
    for (const std::string& command : guide.commands) {
        if (IsTheReaders(command)) {
            script += Text::Replace(command, "/tmp/orrin-server", Paths::Join(root, "server")) + '\n';
        }
    }
    ASSERT_EQ(Run(script), 0) << Said();

    // The frames do not wait for the server, which a busy machine may keep waiting: the player runs again, longer each
    // time, until it shows the form.
    Bitmap picture;
    for (int frames = k_FirstFrames; frames <= k_MostFrames && !ShowsTheForm(picture); frames *= k_Longer) {
        picture = Play(frames);
    }
    EXPECT_TRUE(ShowsTheForm(picture)) << Said();
}

} // namespace
} // namespace orrin::test
