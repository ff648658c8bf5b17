// A template from a bundle, loaded as an asset and cloned into the scene as a game does, then destroyed. Its
// components may be any of the framework's, with any fields.
#include "engine/assets/AssetKinds.h"
#include "engine/host/FrameLoop.h"
#include "engine/scene/SceneTemplate.h"
#include "fuzz/Harness.h"
#include "startup/Framework.h"

namespace orrin::fuzz {
namespace {

constexpr std::string_view k_Path = "Units/Lamp.template.json";

AssetRef<SceneTemplate> Load(std::span<const uint8_t> input) {
    const std::string path(k_Path);
    const AssetCreator create = AssetKinds::DecoderFor(path)({path, {input.begin(), input.end()}});
    const AssetRef<Asset> asset = AssetKinds::Create(path, create, [](const std::string&) { return nullptr; });
    return dynamic_cast<SceneTemplate*>(asset.get());
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    static const bool isRegistered = (RegisterFrameworkTypes(), true);
    static_cast<void>(isRegistered);
    AssetRef<SceneTemplate> loaded;
    if (!Parses<FormatError>([&] { loaded = Load(input); })) {
        return;
    }
    Check(static_cast<bool>(loaded), "a template file gives a template");
    loaded->root()->Clone()->Destroy();
    loaded->Destroy();
    FrameLoop::RunFrame();
}

} // namespace orrin::fuzz
