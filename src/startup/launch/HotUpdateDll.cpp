/*
 * Loads the game-rules module into the process and calls its launcher functions. Init loads it at
 * most once and remembers the MD5 to recognise a different record later. The load keeps the
 * metadata blobs in memory, prefers a verified file from the cache folder over the record's own
 * image, and passes the chosen bytes through a sealed memory file to the dynamic loader. Adopt
 * stores the handle in the shared State, which GetPreLoading and GetMainLoop then use.
 */
#include "startup/launch/HotUpdateDll.h"

#include <map>
#include <optional>

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include "core/io/FileUtils.h"
#include "core/logging/LOG.h"
#include "engine/assets/ModuleSignature.h"
#include "engine/base/files/Files.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void HotUpdateAssemblys::Describe(TypeBuilder<HotUpdateAssemblys>& type) {
    type.Field("MD5", &HotUpdateAssemblys::MD5)
        .Field("HotUpdateDll", &HotUpdateAssemblys::HotUpdateDll)
        .Field("Signature", &HotUpdateAssemblys::Signature)
        .Field("AOTMetaDataDlls", &HotUpdateAssemblys::AOTMetaDataDlls);
}

namespace HotUpdateDll {
namespace {

// Names the memory file and appears in its error messages; no lookup depends on it.
constexpr const char* k_ModuleName = "Custom.HotUpdate";
constexpr const char* k_GetPreLoading = "Launcher_GetPreLoading";
constexpr const char* k_GetMainLoop = "Launcher_GetMainLoop";
constexpr std::string_view k_CacheFolder = "HotDlls";
constexpr std::string_view k_MetadataFolder = "HotDlls/AOTMetaDataDlls";

struct State {
    std::string m_AssemblyMd5;
    /// An optional, because the handle of the program itself is null.
    std::optional<void*> m_HotUpdateAssembly;
    std::map<std::string, Bytes> metadata;
};

State& TheState() {
    static Immortal<State> state;
    return *state;
}

void LoadMetadata(std::string_view source, const std::string& name, Bytes bytes) {
    TheState().metadata[name] = std::move(bytes);
    LOG::INFO(fmt::format("LoadMetadataForAOTAssembly From {}:{}. ret:0", source, name));
}

void LoadAllMetadata(const HotUpdateAssemblys& record) {
    // A load that failed part way can be tried again, so blobs from the earlier attempt are
    // dropped first.
    TheState().metadata.clear();
    if (const std::string folder = FileUtils::GetCachePath(k_MetadataFolder); Files::FolderExists(folder)) {
        for (const std::string& path : Files::ListFiles(folder)) {
            if (path.ends_with(".dll")) {
                LoadMetadata("File", std::string(Paths::FileName(path)), Files::ReadBytes(path));
            }
        }
    }
    for (const AssetRef<TextAsset>& blob : record.AOTMetaDataDlls) {
        // Files were read first, so a file in the cache folder takes precedence over a bundled
        // blob of the same name.
        if (!TheState().metadata.contains(blob->name())) {
            LoadMetadata("Bundle", blob->name(), blob->bytes());
        }
    }
}

void Verify(std::span<const uint8_t> image, std::string_view signature) {
    const std::string publicKey = Files::ReadText(FileUtils::GetStreamingAssetsPath(ModuleSignature::k_PublicKeyFile));
    if (!ModuleSignature::Verify(publicKey, image, signature)) {
        throw ModuleRefused("The module is damaged, or was not signed for this package.");
    }
}

// Empty means that the record's own image is to be used. That covers a missing file, an unreadable
// one and a bad signature, so a damaged cache file never causes the update to be set aside.
std::optional<Bytes> ReadVerifiedCacheFile(const std::string& name) {
    const std::string path = FileUtils::GetCachePath(Paths::Join(k_CacheFolder, name));
    // The name must be a bare file name: "a/b.dll" is turned down because its last part, "b.dll",
    // differs from the whole.
    if (!Paths::StaysInside(name) || Paths::FileName(name) != name || !Files::Exists(path)) {
        return std::nullopt;
    }
    try {
        Bytes image = Files::ReadBytes(path);
        Verify(image, Files::ReadText(path + std::string(ModuleSignature::k_SignatureEnding)));
        LOG::INFO(fmt::format("{} runs in place of the packaged module.", path));
        return image;
    } catch (const Error& error) {
        LOG::ERROR(fmt::format("{} is passed over. {}", path, error.what()));
        return std::nullopt;
    }
}

/// A copy in memory that nobody can change, so that the bytes that run are the ones that were verified. Its descriptor
/// stays open for good: the dynamic loader knows a library by its path, and would take a reused number for this one.
std::string MakeSealedCopy(std::span<const uint8_t> image) {
    // Without MFD_ALLOW_SEALING the seals added below would be refused.
    const int file = memfd_create(k_ModuleName, MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (file < 0) {
        throw IoError("create", k_ModuleName, errno);
    }
    while (!image.empty()) {
        const ssize_t count = write(file, image.data(), image.size());
        if (count < 0) {
            throw IoError("write", k_ModuleName, errno);
        }
        // A write may take fewer bytes than it was given: if 6 of 10 are taken, the loop goes
        // round again with the last 4.
        image = image.subspan(static_cast<size_t>(count));
    }
    // The seals come after the writing, which they would block. Shrink and grow fix the length,
    // write fixes the contents, and the last one prevents any change to the set of seals.
    if (fcntl(file, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        throw IoError("seal", k_ModuleName, errno);
    }
    return fmt::format("/proc/self/fd/{}", file);
}

void* Open(std::span<const uint8_t> verifiedImage) {
    // RTLD_NOW makes unresolved functions fail here instead of at their first call, and RTLD_LOCAL
    // keeps the module's symbols from libraries loaded later.
    void* module = dlopen(MakeSealedCopy(verifiedImage).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        throw ModuleRefused(fmt::format("The module cannot be loaded: {}", dlerror()));
    }
    return module;
}

// The handle is stored only after both functions are found, so a module that lacks one leaves the
// state unloaded and Init can try again.
void Adopt(void* module) {
    for (const char* name : {k_GetPreLoading, k_GetMainLoop}) {
        if (!dlsym(module, name)) {
            throw ModuleRefused(fmt::format("The module has no {}.", name));
        }
    }
    TheState().m_HotUpdateAssembly = module;
}

template <class Result>
Result Invoke(const char* name) {
    Result result;
    // The result is passed by reference for the module to fill. A symbol lookup checks no types,
    // so Result must match what the module's function declares.
    reinterpret_cast<void (*)(Result&)>(dlsym(Deref(TheState().m_HotUpdateAssembly), name))(result);
    return result;
}

} // namespace

// After a load with MD5 "a", a record with "a" gives true and one with "b" gives false, with
// nothing reloaded. A module adopted beforehand by InitAssemblyInEditor skips the load and just
// takes on the record's MD5.
bool Init(const HotUpdateAssemblys& record) {
    State& state = TheState();
    if (!state.m_AssemblyMd5.empty()) {
        return record.MD5 == state.m_AssemblyMd5;
    }
    if (!state.m_HotUpdateAssembly) {
        InitAssemblyInRuntime(record);
    }
    // Reached only if loading did not throw, so a failed attempt leaves the MD5 empty and the next
    // call starts over.
    state.m_AssemblyMd5 = record.MD5;
    return true;
}

void InitAssemblyInRuntime(const HotUpdateAssemblys& record) {
    LOG::INFO("InitAssemblyInRuntime");
    LoadAllMetadata(record);
    if (const std::optional<Bytes> cached = ReadVerifiedCacheFile(record.HotUpdateDll->name())) {
        Adopt(Open(*cached));
        return;
    }
    // Verification has to precede Open, because opening a library already runs its initialisers.
    Verify(record.HotUpdateDll->bytes(), record.Signature);
    Adopt(Open(record.HotUpdateDll->bytes()));
}

void InitAssemblyInEditor(const HotUpdateAssemblys&) {
    // With RTLD_DEFAULT the lookups search the symbols already loaded in the program, so no image
    // is opened or verified here.
    Adopt(RTLD_DEFAULT);
}

std::vector<std::shared_ptr<IPreLoading>> GetPreLoading() {
    return Invoke<std::vector<std::shared_ptr<IPreLoading>>>(k_GetPreLoading);
}

std::shared_ptr<IGameMainLoop> GetMainLoop() {
    return Invoke<std::shared_ptr<IGameMainLoop>>(k_GetMainLoop);
}

} // namespace HotUpdateDll

} // namespace orrin
