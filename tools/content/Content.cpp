#include "content/Content.h"

#include <exception>

#include <fmt/format.h>

#include "content/Bakers.h"
#include "content/Module.h"
#include "engine/assets/AssetKey.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/base/files/Files.h"
#include "engine/io/Digest.h"
#include "engine/io/Zip.h"

namespace orrin::content {
namespace {

constexpr std::string_view k_AssetsFolder = "assets";

/// The label that the hot-fix stage downloads before the game starts.
constexpr const char* k_UpdateLabel = "update";

constexpr size_t k_HashDigitsInName = 32;

[[noreturn]] void ThrowDuplicate(const std::string& file, const std::string& key, const std::string& otherFile) {
    throw KeyError(fmt::format("{}: {} has the key \"{}\" too", file, otherFile, key));
}

BundleInfo SaveBundle(const ZipWriter& zip, const std::string& group, const std::string& folder) {
    const std::string unnamed = Paths::Join(folder, group + ".unnamed");
    zip.Save(unnamed);
    BundleInfo bundle{.size = Files::Size(unnamed), .sha256 = Digest::OfFile(Digest::Kind::Sha256, unnamed)};
    bundle.name = fmt::format("{}_{}.bundle", group, bundle.sha256.substr(0, k_HashDigitsInName));
    Files::Move(unnamed, Paths::Join(folder, bundle.name));
    return bundle;
}

} // namespace

std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> files;
    if (Files::FolderExists(folder)) {
        for (const std::string& path : Files::ListFiles(folder, Files::Depth::Recursive)) {
            files.emplace_back(Paths::Below(folder, path));
        }
    }
    std::erase_if(files, [](const std::string& file) { return ('/' + file).find("/.") != file.npos; });
    return files;
}

Keys BuiltInNamesOf(const std::string& packageFolder) {
    Keys names;
    std::map<std::string, std::string> fileByName;
    for (const std::string& file : FilesBelow(Paths::Join(packageFolder, BuiltInResources::k_Folder))) {
        const std::string name(AssetKinds::KeyOf(file));
        if (!fileByName.emplace(name, file).second) {
            ThrowDuplicate(file, name, fileByName[name]);
        }
        names.insert(name);
    }
    return names;
}

Content::Content(const BuildOptions& options, const Manifest& manifest, const Keys& builtInNames)
    : m_Options(options), m_Groups(manifest.groups) {
    AddAuthoredFiles(manifest);
    if (!options.moduleFile.empty()) {
        AddModule();
    }
    Check(builtInNames);
}

void Content::AddAuthoredFiles(const Manifest& manifest) {
    const std::string folder = Paths::Join(m_Options.sourceFolder, k_AssetsFolder);
    const std::vector<std::string> paths = FilesBelow(folder);
    std::vector<Baked> baked;
    // Of a file that ships only inside what another one is made into: the other one.
    std::map<std::string, std::string> takenInto;
    for (const std::string& path : paths) {
        baked.push_back(Bake({path, Files::ReadBytes(Paths::Join(folder, path))}, folder, m_Options.onNote));
        for (const std::string& file : baked.back().takenIn) {
            takenInto.emplace(file, path);
        }
        m_SoundEvents.insert(baked.back().soundEvents.begin(), baked.back().soundEvents.end());
        Report("Reading", baked.size(), paths.size());
    }
    std::map<std::string, std::string> unusedKeys = manifest.keys;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (const auto taker = takenInto.find(paths[i]); taker != takenInto.end()) {
            if (manifest.keys.contains(paths[i])) {
                throw FormatError(fmt::format("{}: the manifest has a key for it, but it ships only inside {}",
                                              paths[i], taker->second));
            }
            continue;
        }
        for (AssetFile& file : baked[i].files) {
            const auto given = unusedKeys.extract(file.path);
            const std::string key = given ? given.mapped() : std::string(AssetKinds::KeyOf(file.path));
            Add(key, std::move(file), manifest.GroupOf(paths[i]));
        }
    }
    if (!unusedKeys.empty()) {
        throw FormatError(
            fmt::format("{}: the manifest has a key for it, but there is no such file", unusedKeys.begin()->first));
    }
}

void Content::AddModule() {
    m_Groups.push_back({.name = "module", .labels = {k_UpdateLabel}, .inPackage = true});
    for (AssetFile& file : ModuleFiles(m_Options.moduleFile, m_Options.privateKeyFile)) {
        const std::string key(AssetKinds::KeyOf(file.path));
        Add(key, std::move(file), m_Groups.size() - 1);
    }
}

void Content::Add(const std::string& key, AssetFile file, size_t group) {
    if (const auto other = m_Items.find(key); other != m_Items.end()) {
        ThrowDuplicate(file.path, key, other->second.file.path);
    }
    if (AssetKey(key).part) {
        throw FormatError(fmt::format("{}: the key \"{}\" would mean a part of another asset", file.path, key));
    }
    m_Items.emplace(key, Item{std::move(file), group});
}

void Content::Check(const Keys& builtInNames) {
    KeyTypes keys;
    for (const auto& [key, item] : m_Items) {
        keys.emplace(key, TypeOfFile(item.file));
    }
    Findings findings;
    // The warnings come first, from every file, since one may explain the error: a misspelt "$type" makes a text of
    // what a field elsewhere takes for a sprite.
    std::exception_ptr firstError;
    size_t done = 0;
    for (auto& [key, item] : m_Items) {
        try {
            item.references = CheckFile(item.file, {keys, builtInNames, &m_SoundEvents}, findings);
        } catch (const FormatError&) {
            firstError = firstError ? firstError : std::current_exception();
        }
        Report("Checking", ++done, m_Items.size());
    }
    NoteFindings(findings, m_Options.onNote);
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

/// A label passes on to whatever its assets refer to, so that they load without the network once it is downloaded.
std::vector<std::set<std::string>> Content::LabelsByGroup() const {
    std::vector<std::pair<std::string, const Item*>> toVisit;
    for (const auto& [key, item] : m_Items) {
        for (const std::string& label : m_Groups[item.group].labels) {
            toVisit.emplace_back(label, &item);
        }
    }
    std::vector<std::set<std::string>> labels(m_Groups.size());
    std::set<std::pair<std::string, const Item*>> visited;
    for (size_t i = 0; i < toVisit.size(); ++i) {
        if (const auto [label, item] = toVisit[i]; visited.emplace(label, item).second) {
            labels[item->group].insert(label);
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
                catalogue.assets[key] = {static_cast<int>(catalogue.bundles.size()), item.file.path,
                                         std::vector(item.references.begin(), item.references.end())};
            }
        }
        if (catalogue.assets.size() > assetsBefore) {
            BundleInfo& bundle =
                catalogue.bundles.emplace_back(SaveBundle(zip, m_Groups[group].name, m_Options.serverFolder));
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
