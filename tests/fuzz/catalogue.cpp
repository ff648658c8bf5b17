// The catalogue that the content server publishes: parsed, its bundles placed in the cache and their addresses
// evaluated as a fetch does, and written back.
#include "engine/assets/Catalogue.h"

#include "engine/assets/Locations.h"
#include "engine/base/files/Files.h"
#include "engine/scene/types/JsonMapper.h"
#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

constexpr std::string_view k_Source = "catalogue.json";

void CheckBundles(const Catalogue& catalogue) {
    for (const BundleInfo& bundle : catalogue.bundles) {
        Check(Paths::StaysInside(bundle.name), "a bundle's name stays inside the cache");
        Locations::Resolve(Location::Kind::Bundle, bundle.name, bundle.address);
    }
    for (const auto& [key, entry] : catalogue.assets) {
        Check(entry.bundle >= 0 && entry.bundle < std::ssize(catalogue.bundles), "an asset is in one of the bundles");
    }
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    Catalogue catalogue;
    if (!Parses<FormatError>([&] { catalogue = Catalogue::Parse(AsText(input), std::string(k_Source)); })) {
        return;
    }
    CheckBundles(catalogue);
    const std::string written = ToJson(catalogue);
    Check(ToJson(Catalogue::Parse(written, std::string(k_Source))) == written,
          "a catalogue reads back as it was written");
}

} // namespace orrin::fuzz
