/*
 * Bakes the authored files of a source folder into assets under keys, checks them and their
 * references, and zips them into one bundle for each group that has assets. The constructor reads
 * and checks, and gathers mistakes in the caller's log, so that one run can name many. The caller
 * must let that log throw before it asks for labels or bundles, since both take it that each item
 * has a group and that its references lead to other items. The items, with the references that the
 * check finds, are what all the steps share; the labels are worked out from them on demand.
 */
#include "content/Content.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "content/Bakers.h"
#include "content/Module.h"
#include "content/SoundRecipe.h"
#include "content/Spelling.h"
#include "engine/assets/AssetKey.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/Zip.h"
#include "engine/scene/types/Describe.h"

namespace orrin::content {
namespace {

constexpr std::string_view k_AssetsFolder = "assets";

/// The label that the hot-fix stage downloads before the game starts.
constexpr const char* k_UpdateLabel = "update";

// Shortens the name only; BundleInfo keeps the whole digest.
constexpr size_t k_HashDigitsInName = 32;

[[noreturn]] void ThrowDuplicate(const std::string& file, const std::string& key, const std::string& otherFile) {
    throw KeyError(fmt::format("{}: {} has the key \"{}\" too", file, otherFile, key));
}

/// A key of the manifest goes to the file that ships under the name that it gives, and a baker's files have names of
/// their own.
std::string KeyNotTaken(const std::string& source, const std::vector<std::string>& keys) {
    // Happens when the baker makes no files, as for a ".wav" that no other file takes in.
    if (keys.empty()) {
        return fmt::format("{}: the manifest has a key for it, but nothing of it ships", source);
    }
    return fmt::format(R"({}: the manifest has a key for it, but it is made into assets with keys of their own, such )"
                       R"(as "{}")",
                       source, keys.front());
}

/// An ending is read as it is spelt, so one in upper case makes a text of what in lower case would be an image, say.
void NoteEndingAmiss(std::string_view file, const NoteSink& onNote) {
    const std::string_view name = Paths::FileName(file);
    const std::string lowerName = Text::ToLower(name);
    const TypeInfo* meant = AssetKinds::TypeMadeFrom(lowerName);
    if (onNote && meant && meant != AssetKinds::TypeMadeFrom(name)) {
        // The key is the name without its ending, so its length is where the ending starts:
        // "Hero.PNG" is looked up as "hero.png", whose key "hero" has 4 letters, which leaves
        // ".PNG" and ".png" for the message.
        const size_t ending = AssetKinds::KeyOf(lowerName).size();
        onNote(fmt::format(R"(warning: {}: an ending counts as it is spelt, so "{}" does not make {}, as "{}" does)",
                           file, name.substr(ending), detail::WithArticle(meant->name), lowerName.substr(ending)));
    }
}

// The name depends on the digest of the finished zip, so the file is saved under a passing name,
// measured, and then moved. Equal bytes in a group give the same name again, and changed bytes a
// new one, which leaves the earlier bundle in place. WriteBundles fills in the address and the
// labels.
BundleInfo SaveBundle(const ZipWriter& zip, const std::string& group, const std::string& folder) {
    const std::string unnamed = Paths::Join(folder, group + ".unnamed");
    zip.Save(unnamed);
    BundleInfo bundle{.size = Files::Size(unnamed), .sha256 = Digest::OfFile(Digest::Kind::Sha256, unnamed)};
    bundle.name = fmt::format("{}_{}.bundle", group, bundle.sha256.substr(0, k_HashDigitsInName));
    Files::Move(unnamed, Paths::Join(folder, bundle.name));
    return bundle;
}

} // namespace

// Paths are relative to the folder, and a folder that does not exist gives an empty list, not an
// error.
std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> files;
    if (Files::FolderExists(folder)) {
        for (const std::string& path : Files::ListFiles(folder, Files::Depth::Recursive)) {
            files.emplace_back(Paths::Below(folder, path));
        }
    }
    // Drops hidden files and whatever lies in hidden folders. The slash in front lets one search
    // cover the first part of the path too: ".git/x" becomes "/.git/x", and "Art/.cache/y" matches
    // as it stands.
    std::erase_if(files, [](const std::string& file) { return ('/' + file).find("/.") != file.npos; });
    return files;
}

Keys BuiltInNamesOf(const std::string& packageFolder) {
    Keys names;
    std::map<std::string, std::string> fileByName;
    for (const std::string& file : FilesBelow(Paths::Join(packageFolder, BuiltInResources::k_Folder))) {
        const std::string name(AssetKinds::KeyOf(file));
        // A failed emplace changes nothing, so the map still has the first file for the message.
        if (!fileByName.emplace(name, file).second) {
            ThrowDuplicate(file, name, fileByName[name]);
        }
        names.insert(name);
    }
    return names;
}

void NoteNamesAlike(const std::vector<std::string>& files, const NoteSink& onNote) {
    if (!onNote) {
        return;
    }
    std::map<std::string, std::string> byLowerCase;
    for (const std::string& name : FilesAndFolders(files)) {
        // The first spelling stays in the map and later ones are reported against it. "Art/a.png"
        // and "art/a.png" are alike but lie in folders spelt differently, so the one note is about
        // "Art" and "art".
        const auto [first, isFirst] = byLowerCase.try_emplace(Text::ToLower(name), name);
        // Of two folders alike, the names below them are too, and only the folders are named.
        if (!isFirst && Paths::Folder(first->second) == Paths::Folder(name)) {
            onNote(
                fmt::format("warning: {} and {} differ only in case, and are one on a disk that ignores it, as those "
                            "of Windows and macOS do",
                            first->second, name));
        }
    }
}

Content::Content(const BuildOptions& options, const Manifest& manifest, const Keys& builtInNames, ErrorLog& errors)
    : m_Options(options), m_Groups(manifest.groups) {
    // The order counts: the module's group goes behind those of the manifest, and Check comes last
    // because a reference may lead to any item.
    AddAuthoredFiles(manifest, errors);
    if (!options.moduleFile.empty()) {
        errors.Keep([&] { AddModule(); });
    }
    Check(builtInNames, errors);
}

void Content::AddAuthoredFiles(const Manifest& manifest, ErrorLog& errors) {
    const std::string folder = Paths::Join(m_Options.sourceFolder, k_AssetsFolder);
    const std::vector<std::string> paths = FilesBelow(folder);
    // Each wrong path of the manifest is one error here. The path that was meant is remembered, so
    // that AddBaked does not also complain of each file there that it has no group.
    for (PathAmiss& amiss : manifest.PathsAmiss(paths)) {
        errors.Add(std::move(amiss.error));
        if (amiss.meant) {
            m_PathsMeant.push_back(std::move(*amiss.meant));
        }
    }
    NoteNamesAlike(paths, m_Options.onNote);

    // All files are baked before any is added, because a file may be taken in by one that comes
    // after it.
    std::vector<std::optional<Baked>> baked = BakeAll(folder, paths, errors);
    // Of a file that ships only inside what another one is made into: the other one.
    std::map<std::string, std::string> takenInto;
    for (size_t i = 0; i < paths.size(); ++i) {
        for (const std::string& file : baked[i] ? baked[i]->takenIn : std::span<const std::string>()) {
            // The first taker stays if several take in the same file, and is the one that an error
            // names.
            takenInto.emplace(file, paths[i]);
        }
    }
    // Keys are removed from this copy as they are used, so what is left at the end names no file.
    std::map<std::string, std::string> unusedKeys = manifest.keys;
    for (size_t i = 0; i < paths.size(); ++i) {
        // A file that is taken in is not added as an asset of its own, whatever its own baking
        // gave.
        if (const auto taker = takenInto.find(paths[i]); taker != takenInto.end()) {
            if (unusedKeys.erase(paths[i]) > 0) {
                errors.Add(fmt::format("{}: the manifest has a key for it, but it ships only inside {}", paths[i],
                                       taker->second));
            }
        } else if (baked[i]) {
            AddBaked(paths[i], *baked[i], manifest, unusedKeys, errors);
        } else {
            const auto given = unusedKeys.extract(paths[i]);
            // Keeps the key that the file would have had, so that Check still knows it and does
            // not treat what refers to it as leading nowhere.
            m_Failed.emplace(given ? given.mapped() : KeyOfBaked(paths[i]), paths[i]);
        }
    }
    for (const auto& [file, key] : unusedKeys) {
        errors.Add(fmt::format("{}: the manifest has a key for it, but there is no such file{}", file,
                               MeantIfAny(NearestName(file, paths))));
    }
}

// The result runs parallel to the paths; an empty entry is a file whose baking failed, with its
// error already in the log.
std::vector<std::optional<Baked>> Content::BakeAll(const std::string& folder, const std::vector<std::string>& paths,
                                                   ErrorLog& errors) {
    std::vector<std::optional<Baked>> baked(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string& path = paths[i];
        std::optional<Baked>& made = baked[i];
        if (!errors.Keep([&] {
                made = Bake({path, Files::ReadBytes(Paths::Join(folder, path))}, folder, m_Options.onNote);
            })) {
            // With one recipe missing the set of events is incomplete, and sound cues could be
            // blamed for events that the recipe defines. The set is dropped for the rest of the
            // run, later recipes do not refill it, and Check passes a null in its place.
            if (path.ends_with(k_SoundRecipeEnding)) {
                m_SoundEvents.reset();
            }
        } else if (m_SoundEvents) {
            m_SoundEvents->insert(made->soundEvents.begin(), made->soundEvents.end());
        }
        Report("Reading", i + 1, paths.size());
    }
    return baked;
}

/// Stops at the first of its files that cannot be added: one mistake, such as a figure beside the same figure in
/// another form, is one error.
void Content::AddBaked(const std::string& source, Baked& baked, const Manifest& manifest,
                       std::map<std::string, std::string>& unusedKeys, ErrorLog& errors) {
    std::vector<std::string> keys;
    for (const AssetFile& file : baked.files) {
        // A key from the manifest goes before the one that the file's name gives, and extracting
        // it marks it as used.
        const auto given = unusedKeys.extract(file.path);
        keys.push_back(given ? given.mapped() : std::string(AssetKinds::KeyOf(file.path)));
    }
    // Still there only if no file ships under the source's own name; for an unchanged file the
    // loop above has taken it.
    if (unusedKeys.erase(source) > 0) {
        errors.Add(KeyNotTaken(source, keys));
    }
    // A file in no group is checked all the same, so that its own mistakes are named in this run too.
    const std::optional<size_t> group = manifest.GroupOf(source);
    // Silent if the source lies under a path that the manifest misspells, which is an error
    // already. Either way the log has one, so an item without a group should not get as far as a
    // bundle.
    if (!group &&
        std::ranges::none_of(m_PathsMeant, [&](const std::string& meant) { return LeadsTo(meant, source); })) {
        errors.Add(fmt::format("{}: no group of the manifest has this file", source));
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        // Must come before Add, to which the file is moved.
        NoteEndingAmiss(baked.files[i].path, m_Options.onNote);
        if (!errors.Keep([&] { Add(keys[i], std::move(baked.files[i]), source, group); })) {
            return;
        }
    }
}

void Content::AddModule() {
    // Added at the end, so that the group indices that items already hold stay right. It ships in
    // the package and also has the update label, so the hot-fix stage can fetch a newer module.
    m_Groups.push_back({.name = "module", .labels = {k_UpdateLabel}, .inPackage = true});
    for (AssetFile& file : ModuleFiles(m_Options.moduleFile, m_Options.privateKeyFile)) {
        const std::string key(AssetKinds::KeyOf(file.path));
        Add(key, std::move(file), m_Options.moduleFile, m_Groups.size() - 1);
    }
}

void Content::Add(const std::string& key, AssetFile file, const std::string& source, std::optional<size_t> group) {
    // Looked up first because emplace would silently drop the second file.
    if (const auto other = m_Items.find(key); other != m_Items.end()) {
        ThrowDuplicate(source, key, other->second.source);
    }
    if (AssetKey(key).part) {
        throw FormatError(fmt::format("{}: the key \"{}\" would mean a part of another asset", source, key));
    }
    m_Items.emplace(key, Item{std::move(file), source, group});
}

void Content::Check(const Keys& builtInNames, ErrorLog& errors) {
    // Filled for all items before any file is checked, since a reference may lead to an item that
    // comes later.
    KnownAssets keys;
    // A file that cannot be read as far as its type is not checked further, which would only say the same again, and
    // what refers to it is checked as for a type that the tool does not know.
    Keys unread;
    for (const auto& entry : m_Items) {
        const AssetFile& file = entry.second.file;
        // The entry is made before the type is read, so a file that fails there is still known by
        // its key.
        KnownAsset& known = keys[entry.first];
        known.file = file.path;
        if (!errors.Keep([&] { known.type = TypeOfFile(file); })) {
            unread.insert(entry.first);
        }
    }
    for (const auto& [key, source] : m_Failed) {
        // Does not displace an item that has the same key. The null type marks it as unknown.
        keys.try_emplace(key, KnownAsset{nullptr, source});
    }
    Findings findings;
    size_t done = 0;
    for (auto& entry : m_Items) {
        Item& item = entry.second;
        if (!unread.contains(entry.first)) {
            errors.Keep([&] {
                // Kept for LabelsByGroup and WriteBundles, which follow them from item to item and
                // list them in the catalogue.
                item.references =
                    CheckFile(item.file, {keys, builtInNames, m_SoundEvents ? &*m_SoundEvents : nullptr}, findings);
            });
        }
        Report("Checking", ++done, m_Items.size());
    }
    // The warnings come before the errors, since one may explain another file's error: a misspelt "$type" makes a text
    // of what a field elsewhere takes for a sprite.
    NoteFindings(findings, m_Options.onNote);
}

Keys Content::LabelsOutsideThePackage() const {
    // Includes the labels that a group gets through references, so a pack may consist of bundles
    // whose own groups do not name its label.
    const std::vector<std::set<std::string>> labels = LabelsByGroup();
    Keys outside;
    for (size_t group = 0; group < m_Groups.size(); ++group) {
        if (!m_Groups[group].inPackage) {
            outside.insert(labels[group].begin(), labels[group].end());
        }
    }
    return outside;
}

/// A label passes on to whatever its assets refer to, so that they load without the network once it is downloaded.
std::vector<std::set<std::string>> Content::LabelsByGroup() const {
    // Starts from each item with the labels of its own group; the loop below then follows the
    // references.
    std::vector<std::pair<std::string, const Item*>> toVisit;
    for (const auto& [key, item] : m_Items) {
        for (const std::string& label : m_Groups[item.group.value()].labels) {
            toVisit.emplace_back(label, &item);
        }
    }
    std::vector<std::set<std::string>> labels(m_Groups.size());
    std::set<std::pair<std::string, const Item*>> visited;
    // Goes by index because the list grows inside the loop, which may move its elements; label and
    // item are copied out for the same reason. If an asset labelled "update" refers to a sprite in
    // another group, that group gets "update" too.
    for (size_t i = 0; i < toVisit.size(); ++i) {
        // Each pair of label and item is handled once, which also ends the walk when assets refer
        // to each other in a circle.
        if (const auto [label, item] = toVisit[i]; visited.emplace(label, item).second) {
            labels[item->group.value()].insert(label);
            for (const std::string& reference : item->references) {
                toVisit.emplace_back(label, &m_Items.at(reference));
            }
        }
    }
    return labels;
}

Bundles Content::WriteBundles(const std::string& remoteLoadPath) const {
    const std::vector<std::set<std::string>> labels = LabelsByGroup();
    Bundles result;
    Catalogue& catalogue = result.catalogue;
    for (size_t group = 0; group < m_Groups.size(); ++group) {
        ZipWriter zip;
        const size_t assetsBefore = catalogue.assets.size();
        for (const auto& [key, item] : m_Items) {
            if (item.group == group) {
                zip.Add(item.file.path, item.file.bytes);
                // The bundle does not exist yet, so the present count is the index that it will
                // get. This is not the group's index: if the second of three groups is empty, the
                // third group's assets point to bundle 1.
                catalogue.assets[key] = {static_cast<int>(catalogue.bundles.size()), item.file.path,
                                         std::vector(item.references.begin(), item.references.end())};
            }
        }
        // A group without assets makes no bundle and no entry in isInPackage, which keeps that
        // list in step with the bundles.
        if (catalogue.assets.size() > assetsBefore) {
            BundleInfo& bundle =
                catalogue.bundles.emplace_back(SaveBundle(zip, m_Groups[group].name, m_Options.serverFolder));
            // Possible only now, as the name comes from the saved file's digest.
            bundle.address = Paths::Join(remoteLoadPath, bundle.name);
            bundle.labels.assign(labels[group].begin(), labels[group].end());
            result.isInPackage.push_back(m_Groups[group].inPackage);
        }
        Report("Bundling", group + 1, m_Groups.size());
    }
    return result;
}

void Content::Report(std::string_view step, size_t done, size_t total) const {
    if (m_Options.onProgress) {
        m_Options.onProgress(step, done, total);
    }
}

} // namespace orrin::content
