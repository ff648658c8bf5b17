#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/types/TypeInfo.h"

namespace orrin::content {

/// Files that make one bundle.
struct Group {
    std::string name;
    /// Files and folders below "assets". A file belongs to the group with the longest path that leads to it.
    std::vector<std::string> paths;
    std::vector<std::string> labels;
    bool inPackage = false;

    static void Describe(TypeBuilder<Group>& type);
};

/// The files, and the folders on their way: what a group's path may name.
std::set<std::string> FilesAndFolders(const std::vector<std::string>& files);

/// Whether a group's path is `file` or a folder on its way.
bool LeadsTo(const std::string& path, const std::string& file);

/// A group's path that leads to none of the files.
struct PathAmiss {
    /// Names the group and the path, and the file or folder meant where one is spelt nearly alike, or in another case.
    std::string error;
    /// That file or folder, if any: a file below it is in no group for this mistake alone.
    std::optional<std::string> meant;
};

inline constexpr std::string_view k_ManifestFile = "content.json";

/// `k_ManifestFile` in the source folder.
struct Manifest {
    std::string channel = "QD";
    std::string remoteLoadPath = "{AppConst.HotFixRemoteUrl}";
    std::vector<Group> groups;
    /// By file, the keys that are not simply the file's path.
    std::map<std::string, std::string> keys;
    /// The labels that can also be downloaded as one zip.
    std::vector<std::string> packs;
    /// One more such label, or empty.
    std::string firstUpdatePack;

    /// Throws a `FormatError` that names the file and the field.
    static Manifest Read(const std::string& path);

    /// Each group's path that leads to none of `files`, the paths below "assets".
    std::vector<PathAmiss> PathsAmiss(const std::vector<std::string>& files) const;

    /// An index into `groups`, or none for a file that is in none.
    std::optional<size_t> GroupOf(const std::string& file) const;

    static void Describe(TypeBuilder<Manifest>& type);
};

} // namespace orrin::content
