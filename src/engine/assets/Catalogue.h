#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/types/TypeInfo.h"

namespace orrin::engine {

/// A zip of authored files.
struct BundleInfo {
    /// A file name that contains the hash of the content.
    std::string name;
    /// A URL or a path, with placeholders.
    std::string address;
    int64_t size = 0;
    /// In lower-case hexadecimal.
    std::string sha256;
    /// The labels whose download needs this bundle.
    std::vector<std::string> labels;

    static void Describe(TypeBuilder<BundleInfo>& type);
};

struct CatalogueEntry {
    /// An index into `Catalogue::bundles`.
    int bundle = 0;
    /// The entry in that bundle.
    std::string file;
    /// The keys that are decoded together with this one, because it refers to them or may do so.
    std::vector<std::string> references;

    static void Describe(TypeBuilder<CatalogueEntry>& type);
};

/// Says where the asset of each key is.
struct Catalogue {
    /// Where newer versions of this catalogue are published, with placeholders; may be empty.
    std::string address;
    std::vector<BundleInfo> bundles;
    std::map<std::string, CatalogueEntry> assets;

    /// Throws `FormatError` for a malformed text, and for a bundle whose name could lead out of a folder. Any thread.
    static Catalogue Parse(std::string_view text, const std::string& source);

    /// The file of the catalogue that a package of this base version is given, in its package and in every update.
    static std::string FileNameFor(std::string_view baseVersion);

    /// The hash file that lies beside a catalogue: it holds the SHA-256 of that file, in hexadecimal.
    static std::string HashFileOf(std::string_view catalogueFile);

    static void Describe(TypeBuilder<Catalogue>& type);
};

} // namespace orrin::engine
