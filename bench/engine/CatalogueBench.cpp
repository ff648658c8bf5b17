#include <chrono>
#include <optional>

#include <fmt/format.h>

#include "engine/assets/Catalogues.h"
#include "engine/assets/Locations.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/host/FrameLoop.h"
#include "engine/io/Digest.h"
#include "support/Bench.h"
#include "support/LargeCatalogue.h"

namespace orrin::bench {
namespace {

constexpr int k_AssetCount = 100'000;
constexpr double k_Megabyte = 1e6;

/// The longest frame, in milliseconds, of the launch in which a package names a published catalogue of this size
/// that has been delivered to the disk: it is read and parsed while frames go on.
/// Nothing when it did not come into force.
std::optional<double> LongestFrameOfTheFirstChoice(const std::string& text) {
    const std::string published = Paths::Join(Application::folders().persistent, "download/catalog_large.json");
    Files::WriteText(published, text);
    Files::WriteText(Catalogue::HashFileOf(published), Digest::Of(Digest::Kind::Sha256, AsBytes(text)));
    Files::WriteText(Paths::Join(Locations::runtimeFolder(), Locations::k_PackagedCatalogue),
                     fmt::format(R"({{"address":"{}"}})", published));
    const WorkHandle choice = Catalogues::Initialize();
    std::chrono::duration<double, std::milli> longest{};
    while (!choice.isDone()) {
        const auto start = std::chrono::steady_clock::now();
        FrameLoop::RunFrame();
        longest =
            std::max<std::chrono::duration<double, std::milli>>(longest, std::chrono::steady_clock::now() - start);
    }
    return Catalogues::current().assets.size() == k_AssetCount ? std::optional(longest.count()) : std::nullopt;
}

void ParseCatalogue(benchmark::State& state) {
    const std::string text = test::LargeCatalogueText(k_AssetCount);
    static const std::optional<double> longestFrame = LongestFrameOfTheFirstChoice(text);
    if (!longestFrame) {
        state.SkipWithError("The published catalogue did not come into force.");
        return;
    }
    Measure(
        state, [&] { benchmark::DoNotOptimize(Catalogue::Parse(text, "catalogue")); }, 1);
    state.counters["longestFrameMs"] = *longestFrame;
    state.SetLabel(fmt::format("{:.1f} MB, longest frame of its first use {:.1f} ms",
                               static_cast<double>(text.size()) / k_Megabyte, *longestFrame));
}

ORRIN_BENCHMARK("Catalogue/Parse", ParseCatalogue)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orrin::bench
