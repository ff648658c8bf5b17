#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/Build.h"
#include "content/ErrorLog.h"
#include "content/Manifest.h"
#include "content/References.h"
#include "engine/assets/Catalogue.h"

namespace orrin::content {

/// The paths of the files below a folder, relative to it and sorted, without the hidden ones. None for no folder.
std::vector<std::string> FilesBelow(const std::string& folder);

/// Warns of names among `files`, and the folders on their way, that differ only in case: they are one on a disk that
/// ignores it, as artists' disks do.
void NoteNamesAlike(const std::vector<std::string>& files, const NoteSink& onNote);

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
    /// Goes on past the errors that it finds in the manifest's paths and in the files, adding each to `errors`, so that
    /// one run names them all.
    Content(const BuildOptions& options, const Manifest& manifest, const Keys& builtInNames, ErrorLog& errors);

    /// The labels of the bundles that do not ship in the package: those that a pack can hold. Only for content without
    /// errors.
    Keys LabelsOutsideThePackage() const;

    /// Writes one bundle for each group that has files into the server's folder. Only for content without errors.
    Bundles WriteBundles(const std::string& remoteLoadPath) const;

private:
    struct Item {
        AssetFile file;
        /// The authored file that `file` is, or is baked from.
        std::string source;
        /// None for a file that no group's path leads to, which is an error of the run.
        std::optional<size_t> group;
        Keys references;
    };

    void AddAuthoredFiles(const Manifest& manifest, ErrorLog& errors);
    /// Each file as it ships, or nothing for one that failed.
    std::vector<std::optional<Baked>> BakeAll(const std::string& folder, const std::vector<std::string>& paths,
                                              ErrorLog& errors);
    void AddBaked(const std::string& source, Baked& baked, const Manifest& manifest,
                  std::map<std::string, std::string>& unusedKeys, ErrorLog& errors);
    void AddModule();
    void Add(const std::string& key, AssetFile file, const std::string& source, std::optional<size_t> group);
    void Check(const Keys& builtInNames, ErrorLog& errors);
    std::vector<std::set<std::string>> LabelsByGroup() const;
    void Report(std::string_view step, size_t done, size_t total) const;

    const BuildOptions& m_Options;
    std::vector<Group> m_Groups;
    std::map<std::string, Item> m_Items;
    /// The events that the sound recipes define; none once a recipe has failed, since they are then not all known.
    std::optional<Keys> m_SoundEvents = Keys();
    /// By key, the authored files whose assets are missing since they failed: what refers to them is not blamed too.
    std::map<std::string, std::string> m_Failed;
    /// The files and folders that the manifest's paths amiss were meant for: a file below one is in no group for that
    /// mistake, which names it already.
    std::vector<std::string> m_PathsMeant;
};

} // namespace orrin::content
