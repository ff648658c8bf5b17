#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/Build.h"
#include "content/Manifest.h"
#include "content/References.h"
#include "engine/assets/Catalogue.h"

namespace orrin::content {

/// The paths of the files below a folder, relative to it and sorted, without the hidden ones. None for no folder.
std::vector<std::string> FilesBelow(const std::string& folder);

/// The names of the built-in resources of a package's folder. Throws for two files of one name.
Keys BuiltInNamesOf(const std::string& packageFolder);

/// What `Content::WriteBundles` has made.
struct Bundles {
    Catalogue catalogue;
    /// For each of the catalogue's bundles.
    std::vector<bool> isInPackage;
};

/// Everything that goes into bundles: read, baked, given keys and checked.
class Content {
public:
    Content(const BuildOptions& options, const Manifest& manifest, const Keys& builtInNames);

    /// Writes one bundle for each group that has files into the server's folder.
    Bundles WriteBundles(const std::string& remoteLoadPath) const;

private:
    struct Item {
        AssetFile file;
        size_t group;
        Keys references;
    };

    void AddAuthoredFiles(const Manifest& manifest);
    void AddModule();
    void Add(const std::string& key, AssetFile file, size_t group);
    void Check(const Keys& builtInNames);
    std::vector<std::set<std::string>> LabelsByGroup() const;
    void Report(std::string_view step, size_t done, size_t total) const;

    const BuildOptions& m_Options;
    std::vector<Group> m_Groups;
    std::map<std::string, Item> m_Items;
    Keys m_SoundEvents;
};

} // namespace orrin::content
