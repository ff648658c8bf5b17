// The baked poses of a skinned figure from a bundle, loaded as their texture as a load does, then destroyed. What loads
// is a texture of half-float texels that a phone can hold, of exactly the file's size.
#include "engine/gfx/resources/Texture.h"
#include "engine/host/FrameLoop.h"
#include "fuzz/Harness.h"
#include "render/skinning/PoseTexture.h"

namespace orrin::fuzz {
namespace {

constexpr std::string_view k_Path = "Art/Soldier_Poses.poses";

void CheckTexture(const Texture& texture, size_t fileSize) {
    Check(texture.format() == TextureFormat::RGBAHalf, "poses are half floats");
    Check(texture.width() > 0 && texture.height() > 0 && texture.width() <= PoseTexture::k_MaxSide &&
              texture.height() <= PoseTexture::k_MaxSide,
          "poses fit a texture that every phone supports");
    Check(sizeof(int2) + BytesPerPixel(texture.format()) * texture.width() * texture.height() == fileSize,
          "the poses are the whole file");
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    AssetRef<Asset> loaded;
    if (!Parses<FormatError>([&] { loaded = LoadAsset(k_Path, input); })) {
        return;
    }
    const AssetRef<Texture> texture = dynamic_cast<Texture*>(loaded.get());
    Check(static_cast<bool>(texture), "poses give a texture");
    CheckTexture(*texture, input.size());
    texture->Destroy();
    FrameLoop::RunFrame();
}

} // namespace orrin::fuzz
