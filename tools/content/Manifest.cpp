/*
 * Reads the manifest and answers which group a file falls into and which paths lead to no file.
 * Reading decodes the whole JSON first and then checks names and packs, going back to the JSON
 * values so that a failure is raised on the field concerned. Both lookups rest on the same test of
 * whether a path leads to a file.
 */
#include "content/Manifest.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "content/Spelling.h"
#include "engine/base/files/Files.h"
#include "engine/scene/types/Describe.h"

namespace orrin::content {
namespace {

/// Group and pack names become parts of file names and URLs.
void CheckName(JsonValue json) {
    // Takes an unsigned char because std::isalnum is undefined for negative values, which a plain
    // char can hold for bytes beyond ASCII.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    // Emptiness is tested apart, since all_of holds for an empty text.
    if (json.AsText().empty() || !std::ranges::all_of(json.AsText(), isPlain)) {
        json.Fail("expected a name of letters, digits, '_' and '-'");
    }
}

void CheckPack(JsonValue json, const std::vector<Group>& groups) {
    CheckName(json);
    const auto hasLabel = [&](const Group& group) { return std::ranges::count(group.labels, json.AsText()) > 0; };
    if (std::ranges::none_of(groups, hasLabel)) {
        json.Fail(fmt::format("no group has the label \"{}\"", json.AsText()));
    }
}

} // namespace

bool LeadsTo(const std::string& path, const std::string& file) {
    return file == path || !Paths::Below(path, file).empty();
}

std::set<std::string> FilesAndFolders(const std::vector<std::string>& files) {
    std::set<std::string> names;
    for (const std::string& file : files) {
        // Cuts at each slash in turn: "a/b/c.png" adds "a" and "a/b" here, and itself after the
        // loop. The set drops folders that files share.
        for (size_t slash = file.find('/'); slash != file.npos; slash = file.find('/', slash + 1)) {
            names.insert(file.substr(0, slash));
        }
        names.insert(file);
    }
    return names;
}

void Group::Describe(TypeBuilder<Group>& type) {
    type.Field("name", &Group::name)
        .Field("paths", &Group::paths)
        .Field("labels", &Group::labels)
        .Field("inPackage", &Group::inPackage);
}

void Manifest::Describe(TypeBuilder<Manifest>& type) {
    type.Field("channel", &Manifest::channel)
        .Field("remoteLoadPath", &Manifest::remoteLoadPath)
        .Field("groups", &Manifest::groups)
        .Field("keys", &Manifest::keys)
        .Field("packs", &Manifest::packs)
        .Field("firstUpdatePack", &Manifest::firstUpdatePack);
}

Manifest Manifest::Read(const std::string& path) {
    const JsonDocument document(Files::ReadText(path), path);
    const JsonValue json = document.root();
    Manifest manifest;
    Codec<Manifest>::Read(manifest, json, {.isStrict = true});

    for (size_t i = 0; i < manifest.groups.size(); ++i) {
        CheckName(json.Get("groups")[i].Get("name"));
    }
    for (size_t i = 0; i < manifest.packs.size(); ++i) {
        CheckPack(json.Get("packs")[i], manifest.groups);
    }
    // Empty stands for no such pack, so only a name that was given has to match a label.
    if (!manifest.firstUpdatePack.empty()) {
        CheckPack(json.Get("firstUpdatePack"), manifest.groups);
    }
    return manifest;
}

std::vector<PathAmiss> Manifest::PathsAmiss(const std::vector<std::string>& files) const {
    std::vector<PathAmiss> amiss;
    std::optional<std::set<std::string>> names;
    for (size_t i = 0; i < groups.size(); ++i) {
        for (size_t j = 0; j < groups[i].paths.size(); ++j) {
            const std::string& path = groups[i].paths[j];
            if (path.empty() ||
                std::ranges::any_of(files, [&](const std::string& file) { return LeadsTo(path, file); })) {
                continue;
            }
            if (!names) {
                // Built at the first path amiss and kept for the later ones, so a manifest without
                // mistakes does not pay for it.
                names = FilesAndFolders(files);
            }
            const std::optional<std::string_view> meant = NearestName(path, *names);
            // The name meant is copied into a string, since a view into the set must not outlive
            // this call.
            amiss.push_back({fmt::format(R"({}: groups[{}].paths[{}]: the group "{}" has the path "{}", which is no )"
                                         "file or folder among the assets{}",
                                         k_ManifestFile, i, j, groups[i].name, path, MeantIfAny(meant)),
                             meant ? std::optional<std::string>(*meant) : std::nullopt});
        }
    }
    return amiss;
}

std::optional<size_t> Manifest::GroupOf(const std::string& file) const {
    std::optional<size_t> best;
    size_t bestLength = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        for (const std::string& path : groups[i].paths) {
            // Of paths equally long the first in the manifest wins, as only a longer one replaces
            // it. With "ui" in group 0 and "ui/icons" in group 1, "ui/icons/a.png" goes to group
            // 1. Testing for no result yet lets even a path of length 0 count if it leads to the
            // file.
            if (LeadsTo(path, file) && (!best || path.size() > bestLength)) {
                best = i;
                bestLength = path.size();
            }
        }
    }
    return best;
}

} // namespace orrin::content
