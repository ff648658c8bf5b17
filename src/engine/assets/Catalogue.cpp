/*
 * Reads a catalogue from JSON through the `Describe` field lists, rejects unusable bundle names
 * and indices, and builds the names of the catalogue's file and its hash file.
 */
#include "engine/assets/Catalogue.h"

#include <fmt/format.h>

#include "engine/base/files/Files.h"
#include "engine/scene/types/JsonMapper.h"

namespace orrin::engine {

void BundleInfo::Describe(TypeBuilder<BundleInfo>& type) {
    type.Field("name", &BundleInfo::name)
        .Field("address", &BundleInfo::address)
        .Field("size", &BundleInfo::size)
        .Field("sha256", &BundleInfo::sha256)
        .Field("labels", &BundleInfo::labels);
}

void CatalogueEntry::Describe(TypeBuilder<CatalogueEntry>& type) {
    type.Field("bundle", &CatalogueEntry::bundle)
        .Field("file", &CatalogueEntry::file)
        .Field("references", &CatalogueEntry::references);
}

void Catalogue::Describe(TypeBuilder<Catalogue>& type) {
    type.Field("address", &Catalogue::address)
        .Field("bundles", &Catalogue::bundles)
        .Field("assets", &Catalogue::assets);
}

Catalogue Catalogue::Parse(std::string_view text, const std::string& source) {
    std::optional<Catalogue> catalogue = FromJson<Catalogue>(text, source);
    if (!catalogue) {
        throw FormatError(fmt::format("{}: the catalogue is empty", source));
    }
    // Bundle names become file names in the cache folder, so one that leads out must not get past
    // here.
    for (const BundleInfo& bundle : catalogue->bundles) {
        if (!Paths::StaysInside(bundle.name)) {
            throw FormatError(fmt::format("{}: a bundle cannot be named \"{}\"", source, bundle.name));
        }
    }
    for (const auto& [key, entry] : catalogue->assets) {
        // With two bundles, 0 and 1 pass, while -1 and 2 throw; with none, every entry throws.
        // `ssize` is signed, so the comparison mixes no signs.
        if (entry.bundle < 0 || entry.bundle >= std::ssize(catalogue->bundles)) {
            throw FormatError(fmt::format("{}: \"{}\" is in no bundle", source, key));
        }
    }
    // Moves out of the optional, as returning plain `*catalogue` would copy it all.
    return std::move(*catalogue);
}

std::string Catalogue::FileNameFor(std::string_view baseVersion) {
    return fmt::format("catalog_{}.json", baseVersion);
}

std::string Catalogue::HashFileOf(std::string_view catalogueFile) {
    // Shortens only the local view: `catalog_1.2.json` gives `catalog_1.2.hash`.
    catalogueFile.remove_suffix(Paths::Extension(catalogueFile).size());
    return fmt::format("{}.hash", catalogueFile);
}

} // namespace orrin::engine
