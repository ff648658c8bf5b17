#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/scene/DataAsset.h"
#include "startup/IGameMainLoop.h"
#include "startup/IPreLoading.h"

namespace orrin {

/// The record that carries the game-rules module.
class HotUpdateAssemblys final : public DataAsset {
public:
    static void Describe(TypeBuilder<HotUpdateAssemblys>& type);

    /// Only tells one build from another; it is `Signature` that vouches for the image.
    std::string MD5;
    /// The image. Its name is also that of the file in "HotDlls" that can stand in for it.
    AssetRef<TextAsset> HotUpdateDll;
    /// See `ModuleSignature`.
    std::string Signature;
    /// Kept in memory and never executed.
    std::vector<AssetRef<TextAsset>> AOTMetaDataDlls;
};

/// What loading throws for an image that must not or cannot run: its signature fails, the dynamic loader refuses it, or
/// it lacks the launcher's functions. Any other failure may pass, and leaves the image as it is.
struct ModuleRefused : Error {
    using Error::Error;
};

/// Loads the game-rules module, once in a process, and calls the functions of "startup/Launcher.h". Main thread only.
namespace HotUpdateDll {

/// False when a different module has been loaded before. Throws when the load fails, and can then be tried again:
/// `ModuleRefused` for the image itself.
bool Init(const HotUpdateAssemblys& record);

/// Nothing of an image runs unless its signature holds under the packaged public key.
void InitAssemblyInRuntime(const HotUpdateAssemblys& record);
/// For a module that is linked into the program: call it before the launch stage, which then loads nothing.
void InitAssemblyInEditor(const HotUpdateAssemblys& record);

/// Each call asks the module again. They throw when there is none.
std::vector<std::shared_ptr<IPreLoading>> GetPreLoading();
std::shared_ptr<IGameMainLoop> GetMainLoop();

} // namespace HotUpdateDll

} // namespace orrin
