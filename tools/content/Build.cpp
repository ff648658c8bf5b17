/*
 * Checks a source folder's content and turns it into bundles on the server folder, then fills a
 * package from them or publishes a newer catalogue for a package that exists. A package build
 * checks the loose files, the authored content and the packs before it writes any output; the
 * bundles come first, because the package's copies, the packs and both copies of the catalogue are
 * made from them. An update takes its base version and load path from the version file that the
 * package build left, so the members written there are a contract between the two. Both end by
 * publishing the catalogue.
 */
#include "content/Build.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/Content.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/assets/Locations.h"
#include "engine/assets/ModuleSignature.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/Zip.h"
#include "engine/scene/types/JsonMapper.h"

namespace orrin::content {
namespace {

/// In the source folder: what is copied into the package as it is.
constexpr std::string_view k_LooseFolder = "package";

// BuildUpdate reads "bundleVersion" and "remoteLoadPath" back from this file, so WriteVersion must
// keep writing both.
constexpr std::string_view k_VersionFile = "version.json";
constexpr std::string_view k_InPackFile = "inpack.json";
// Below the runtime folder, whereas k_InPackFile, which lists what is in it, lies at the top of
// the package.
constexpr std::string_view k_InPackFolder = "inpack";
constexpr std::string_view k_PackListFile = "DLCListConfig.json";
constexpr std::string_view k_FirstUpdateFile = "DLCForFirstUpdateConfig.json";
constexpr std::string_view k_StartSceneFile = "StartScene.json";

// Written to the pack list as "dlcType": FirstUpdate for the one pack that also gets a file of its
// own, Label for those in the manifest's list.
enum class PackType { FirstUpdate = 1, Label = 2 };

/// One member of the small objects that the start-up files are made of.
template <class V>
void Put(JsonWriter& writer, std::string_view key, const V& value) {
    writer.Key(key);
    Codec<V>::Write(value, writer);
}

// The callback writes the members and the braces come from here. Nothing reaches the disk until it
// has returned, so one that throws leaves no half-written file, and one may write other files
// meanwhile, as WritePacks does.
template <class WriteMembers>
void WriteObjectFile(const std::string& path, WriteMembers writeMembers) {
    JsonWriter writer;
    writer.BeginObject();
    writeMembers(writer);
    writer.EndObject();
    Files::WriteText(path, writer.text() + '\n');
}

void CopyFile(const std::string& from, const std::string& to) {
    Files::WriteBytes(to, Files::ReadBytes(from));
}

/// Ranked as the client ranks them: 1.2 is below 1.2.0.
std::vector<uint32_t> ParseVersion(const std::string& version) {
    constexpr size_t k_FewestNumbers = 2;
    constexpr size_t k_MostNumbers = 4;
    const std::vector<std::string_view> parts = Text::Split(version, '.');
    std::vector<uint32_t> numbers;
    for (const std::string_view part : parts) {
        // The digits are tested as well because the number is parsed as a signed one: "-2" must
        // not count as a part of a version.
        if (const auto number = Text::Parse<int32_t>(part);
            number && part.find_first_not_of("0123456789") == part.npos) {
            numbers.push_back(*number);
        }
    }
    // A part that is not a number was skipped above, which leaves the counts unequal: "1.x.0" has
    // three parts but two numbers. A single number and more than four are refused too.
    if (numbers.size() != parts.size() || parts.size() < k_FewestNumbers || parts.size() > k_MostNumbers) {
        throw FormatError(fmt::format("\"{}\" is not a version such as 1.0.0", version));
    }
    return numbers;
}

// Empty when there is no module. The line end belongs to the result, since WritePublicKey writes
// this text as it is and CheckSigningKey compares it with the whole file.
std::string PublicKeyOf(const BuildOptions& options) {
    if (options.moduleFile.empty()) {
        return {};
    }
    return ModuleSignature::PublicKeyOf(Files::ReadText(options.privateKeyFile)) + '\n';
}

/// A downloaded file wins by its name and outlives the package, so each package version has a catalogue of its own.
std::string CatalogueAddress(const std::string& remoteLoadPath, const std::string& baseVersion) {
    return Paths::Join(remoteLoadPath, Catalogue::FileNameFor(baseVersion));
}

/// The zip comes last: a client that can get it finds every bundle that it lists.
void PublishCatalogue(const Catalogue& catalogue, const BuildOptions& options) {
    // Made once, so that the digest is of the very text that is written.
    const std::string text = ToJson(catalogue);
    const std::string name(Paths::FileName(catalogue.address));
    const std::pair<std::string, std::string> files[] = {
        {name, text},
        {Catalogue::HashFileOf(name), Digest::Of(Digest::Kind::Sha256, AsBytes(text))},
    };
    ZipWriter zip;
    for (const auto& [file, content] : files) {
        const std::string path = Paths::Join(options.serverFolder, file);
        Files::WriteText(path, content);
        zip.AddFile(file, path);
    }
    // The zip is named for the version being built, the files in it for the package's: an update
    // of package 1.0.0 to 1.2.0 saves catalog_1_2_0.zip, with the catalogue named for 1.0.0
    // inside.
    zip.Save(fmt::format("{}/catalog_{}.zip", options.serverFolder, Text::Replace(options.version, ".", "_")));
}

// One run of BuildPackage. It refers to the caller's options and must not outlive them. m_Bundles
// is empty until Run has written the bundles, so the methods that read it depend on the order
// there.
class PackageBuild {
public:
    explicit PackageBuild(const BuildOptions& options)
        : m_Options(options),
          m_Manifest(Manifest::Read(Paths::Join(options.sourceFolder, k_ManifestFile))),
          m_LooseFolder(Paths::Join(options.sourceFolder, k_LooseFolder)) {}

    void Run() {
        // Called for its exception alone, so that a malformed version stops the build before
        // anything is written.
        ParseVersion(m_Options.version);
        // Taken from the source, because the package folder gets its built-in resources only
        // further down.
        const Keys builtInNames = BuiltInNamesOf(m_LooseFolder);
        ErrorLog errors;
        CheckLooseFiles(builtInNames, errors);
        const Content content(m_Options, m_Manifest, builtInNames, errors);
        // Throws for the loose files and the content together. What follows relies on it: the
        // labels can be worked out only when each item has a group.
        errors.ThrowIfAny();
        CheckPacks(content.LabelsOutsideThePackage());
        m_Bundles = content.WriteBundles(m_Manifest.remoteLoadPath);
        // Must be set before the catalogue is written anywhere: the packaged copy includes it, and
        // PublishCatalogue takes its file name from it.
        m_Bundles.catalogue.address = CatalogueAddress(m_Manifest.remoteLoadPath, m_Options.version);

        // The loose files go first, so a file that the build writes itself replaces a loose one of
        // the same name.
        for (const std::string& file : FilesBelow(m_LooseFolder)) {
            CopyFile(Paths::Join(m_LooseFolder, file), InPackage(file));
        }
        WriteRuntimeFolder();
        WritePacks();
        WriteVersion();
        WritePublicKey();
        PublishCatalogue(m_Bundles.catalogue, m_Options);
    }

private:
    std::string InPackage(std::string_view file) const { return Paths::Join(m_Options.packageFolder, file); }
    std::string OnServer(std::string_view file) const { return Paths::Join(m_Options.serverFolder, file); }

    /// Packages of several versions can share a server, and their packs have the same names.
    std::string packFolder() const { return "packs/" + m_Options.version; }

    /// They are loaded before any catalogue and before the module, so they can refer to built-in resources only, and
    /// have the framework's types only.
    void CheckLooseFiles(const Keys& builtInNames, ErrorLog& errors) const {
        const KnownAssets noAssets;
        Findings findings;
        const std::vector<std::string> files = FilesBelow(m_LooseFolder);
        NoteNamesAlike(files, m_Options.onNote);
        for (const std::string& file : files) {
            // The start scene and the built-in resources are checked; other loose files are copied
            // as they are.
            if (file == k_StartSceneFile || !Paths::Below(BuiltInResources::k_Folder, file).empty()) {
                errors.Keep([&] {
                    CheckFile({file, Files::ReadBytes(Paths::Join(m_LooseFolder, file))}, {noAssets, builtInNames},
                              findings);
                });
            }
        }
        // The warnings alone are passed on as notes, since the unknown types become errors just
        // below.
        NoteFindings({.warnings = findings.warnings}, m_Options.onNote);
        for (const auto& [name, place] : findings.unknownTypes) {
            errors.Add(fmt::format(R"({}: there is no type "{}" before the module is loaded)", place, name));
        }
    }

    /// What a pack holds follows from the references of every file, so it is known only once they all have been read.
    void CheckPacks(const Keys& labelsOutside) const {
        // A copy, to which the first-update pack is added so that it falls under the same rule. A
        // log of its own lets one exception name all the packs that would be empty.
        std::vector<std::string> packs = m_Manifest.packs;
        if (!m_Manifest.firstUpdatePack.empty()) {
            packs.push_back(m_Manifest.firstUpdatePack);
        }
        ErrorLog errors;
        for (const std::string& label : packs) {
            if (!labelsOutside.contains(label)) {
                errors.Add(
                    fmt::format(R"({}: the pack "{}" has nothing that is not in the package)", k_ManifestFile, label));
            }
        }
        errors.ThrowIfAny();
    }

    void WriteRuntimeFolder() const {
        const std::string folder = InPackage(Locations::k_RuntimeFolder);
        // Bundle names contain a digest, so a new build does not overwrite the old ones; without
        // this the package would keep the bundles of earlier builds.
        Files::Delete(folder);
        Files::WriteText(Paths::Join(folder, Locations::k_PackagedCatalogue), ToJson(m_Bundles.catalogue));
        WriteObjectFile(InPackage(k_InPackFile), [&](JsonWriter& writer) {
            writer.Key("allInPackBundle");
            writer.BeginArray();
            for (const BundleInfo& bundle : BundlesWhere(true)) {
                const std::string path = Paths::Join(k_InPackFolder, bundle.name);
                // Copies what WriteBundles saved in the server folder. The path that goes into the
                // list is relative to the runtime folder.
                CopyFile(OnServer(bundle.name), Paths::Join(folder, path));
                writer.BeginObject();
                Put(writer, "BundlePath", path);
                Put(writer, "BundleName", bundle.name);
                writer.EndObject();
            }
            writer.EndArray();
        });
    }

    std::vector<BundleInfo> BundlesWhere(bool isInPackage) const {
        std::vector<BundleInfo> bundles;
        // Entry i of isInPackage belongs to bundle i of the catalogue; WriteBundles adds to both
        // together.
        for (size_t i = 0; i < m_Bundles.isInPackage.size(); ++i) {
            if (m_Bundles.isInPackage[i] == isInPackage) {
                bundles.push_back(m_Bundles.catalogue.bundles[i]);
            }
        }
        return bundles;
    }

    void WritePacks() const {
        // An earlier build may have left one, and it is written again only if the manifest names a
        // first-update pack.
        Files::Delete(InPackage(k_FirstUpdateFile));
        WriteObjectFile(InPackage(k_PackListFile), [&](JsonWriter& list) {
            Put(list, "RemoteDLCLoadPath", Paths::Join(m_Manifest.remoteLoadPath, packFolder()));
            list.Key("allDLC");
            list.BeginArray();
            if (const std::string& name = m_Manifest.firstUpdatePack; !name.empty()) {
                // Adds the pack's entry to the list that is still open, and its size goes into the
                // separate file as well.
                const int64_t size = WritePack(name, PackType::FirstUpdate, list);
                WriteObjectFile(InPackage(k_FirstUpdateFile), [&](JsonWriter& writer) {
                    Put(writer, "name", name);
                    Put(writer, "size", size);
                });
            }
            for (const std::string& name : m_Manifest.packs) {
                WritePack(name, PackType::Label, list);
            }
            list.EndArray();
        });
    }

    /// Adds its entry to the list, and answers its size.
    int64_t WritePack(const std::string& label, PackType type, JsonWriter& list) const {
        ZipWriter zip;
        int64_t contentLength = 0;
        // Bundles in the package are left out, as the client has them already. A bundle with
        // several labels goes into the pack of each.
        for (const BundleInfo& bundle : BundlesWhere(false)) {
            if (std::ranges::count(bundle.labels, label) > 0) {
                zip.AddFile(bundle.name, OnServer(bundle.name));
                contentLength += bundle.size;
            }
        }
        const std::string path = OnServer(fmt::format("{}/{}.zip", packFolder(), label));
        zip.Save(path);
        // Size and digest are those of the saved zip, while contentLength adds up the bundles in
        // it: two of 100 and 250 bytes give 350, whatever the zip's own length.
        const int64_t length = Files::Size(path);

        list.BeginObject();
        Put(list, "name", label);
        Put(list, "length", length);
        Put(list, "dlcType", type);
        Put(list, "contentLength", contentLength);
        Put(list, "sha256", Digest::OfFile(Digest::Kind::Sha256, path));
        list.EndObject();
        return length;
    }

    void WriteVersion() const {
        WriteObjectFile(InPackage(k_VersionFile), [&](JsonWriter& writer) {
            Put(writer, "version", m_Options.version);
            Put(writer, "bundleVersion", m_Options.version);
            Put(writer, "remoteLoadPath", m_Manifest.remoteLoadPath);
            Put(writer, "channel", m_Manifest.channel);
        });
    }

    void WritePublicKey() const {
        const std::string path = InPackage(ModuleSignature::k_PublicKeyFile);
        const std::string key = PublicKeyOf(m_Options);
        // Without a module, a key left by an earlier build must go, or CheckSigningKey would ask
        // later updates for a module.
        key.empty() ? Files::Delete(path) : Files::WriteText(path, key);
    }

    const BuildOptions& m_Options;
    Manifest m_Manifest;
    std::string m_LooseFolder;
    Bundles m_Bundles;
};

/// An update that every install would refuse, or that has no module, must not get as far as the server.
void CheckSigningKey(const BuildOptions& options) {
    const std::string path = Paths::Join(options.packageFolder, ModuleSignature::k_PublicKeyFile);
    // A missing file counts as empty text, which is also what PublicKeyOf gives without a module.
    // So neither having a key passes, while a key on one side only, or two different ones, throws.
    if (PublicKeyOf(options) != (Files::Exists(path) ? Files::ReadText(path) : "")) {
        throw Error(
            fmt::format("{}: an update needs a module when the package has one, signed with the same key", path));
    }
}

} // namespace

void BuildPackage(const BuildOptions& options) {
    PackageBuild(options).Run();
}

void BuildUpdate(const BuildOptions& options) {
    const std::string versionFile = Paths::Join(options.packageFolder, k_VersionFile);
    const JsonDocument base(Files::ReadText(versionFile), versionFile);
    const std::string& baseVersion = base.root().Get("bundleVersion").AsText();
    const std::string& remoteLoadPath = base.root().Get("remoteLoadPath").AsText();
    // Compared number by number, so 1.10.0 is newer than 1.9.0. The same version again is refused.
    if (ParseVersion(options.version) <= ParseVersion(baseVersion)) {
        throw Error(
            fmt::format("{}: {} is not newer than the package's {}", versionFile, options.version, baseVersion));
    }
    CheckSigningKey(options);

    // Gives the groups and keys; the load path comes from the package, whose installs already use
    // it.
    const Manifest manifest = Manifest::Read(Paths::Join(options.sourceFolder, k_ManifestFile));
    // No update changes the built-in resources, so it is the package's that count.
    ErrorLog errors;
    const Content content(options, manifest, BuiltInNamesOf(options.packageFolder), errors);
    errors.ThrowIfAny();
    // Bundles of groups marked as in the package are written to the server too, since an update
    // leaves the package folder as it is.
    Catalogue catalogue = content.WriteBundles(remoteLoadPath).catalogue;
    // Named for the package's version, not the update's, so that installs find the new catalogue
    // at the address they know.
    catalogue.address = CatalogueAddress(remoteLoadPath, baseVersion);
    PublishCatalogue(catalogue, options);
}

} // namespace orrin::content
