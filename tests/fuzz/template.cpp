// A template from a bundle, loaded as an asset and cloned into the scene as a game does, then destroyed. Its
// components may be any of the framework's, with any fields.
#include "engine/host/FrameLoop.h"
#include "engine/scene/SceneTemplate.h"
#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

constexpr std::string_view k_Path = "Units/Lamp.template.json";

AssetRef<SceneTemplate> Load(std::span<const uint8_t> input) {
    return dynamic_cast<SceneTemplate*>(LoadAsset(k_Path, input).get());
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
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
