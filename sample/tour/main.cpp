/*
 * Plays the sample from the command line: it checks the chosen chapter names, deletes the
 * persistent state, builds a backend and a tour on it, and visits the chapters. One table drives
 * both the accepted names and the visits, so a new row there is enough to add a chapter. A
 * standard exception that reaches `main` becomes a message on stderr and a failing exit code.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/base/files/Files.h"
#include "tour/chapters/Chapters.h"

namespace orrin::sample {
namespace {

/// A cold start during maintenance, which an update ends; without it the tour starts plainly.
constexpr const char* k_StartUp = "update";

// clang-format off
const std::vector<std::pair<std::string, void (*)(Tour&)>> k_Chapters = {
    // In the order of the menu.
    {"menu", VisitMenu},
    {"city", VisitCity},
    {"map", VisitWorldMap},
    {"labels", VisitLabels},
    {"cutscene", VisitCutscene},
    {"parade", VisitParade},
    {"battle", VisitBattle},
    {"forms", VisitForms},
    {"bag", VisitBag},
    {"chat", VisitChat},
    {"widgets", VisitWidgets},
};
// clang-format on

std::vector<std::string> ChapterNames() {
    std::vector<std::string> names{k_StartUp};
    std::ranges::transform(k_Chapters, std::back_inserter(names), [](const auto& chapter) { return chapter.first; });
    return names;
}

/// None chosen plays them all.
void Play(const std::string& folder, const std::set<std::string>& chosen) {
    // This comes before the backend and the tour are built, so they start without what an earlier
    // run left there.
    Files::Delete(Paths::Join(folder, "persistent"));
    Backend backend(Paths::Join(folder, "backend"));
    Tour tour(backend.packageFolder(), folder);
    if (chosen.empty() || chosen.contains(k_StartUp)) {
        VisitStartUp(tour, backend);
    }
    tour.WaitForMenu();
    // The table sets the order, not the command line: choosing `map city` visits the city first.
    for (const auto& [name, visit] : k_Chapters) {
        if (chosen.empty() || chosen.contains(name)) {
            visit(tour);
        }
    }
}

} // namespace
} // namespace orrin::sample

int main(int argc, char** argv) {
    try {
        std::string folder;
        std::set<std::string> chosen;
        CLI::App app("Plays the sample off-screen, and leaves a picture of each stop.", "orrin-sample-tour");
        app.add_option("folder", folder, "Where the pictures go")->required();
        app.add_option("chapters", chosen, "Only these")->check(CLI::IsMember(orrin::sample::ChapterNames()));
        // The macro itself returns from `main` when parsing stops, for a bad name or for `--help`,
        // so `Play` runs only with checked names.
        CLI11_PARSE(app, argc, argv);
        orrin::sample::Play(folder, chosen);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "orrin-sample-tour: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
