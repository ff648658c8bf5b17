/*
 * Packs bone matrices into bytes, a size and then half-float texels in the machine's byte order,
 * from which `Decode` makes a `Texture` under the same size limits.
 */
#include "render/skinning/PoseTexture.h"

#include <cstring>

#include <fmt/format.h>
#include <glm/gtc/packing.hpp>

#include "engine/gfx/resources/Texture.h"

namespace orrin::PoseTexture {
namespace {

constexpr int k_TexelsPerBone = 3;

template <class T>
void Append(Bytes& bytes, T value) {
    const auto* first = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
}

bool IsSupported(int2 size) {
    return size.x > 0 && size.y > 0 && size.x <= k_MaxSide && size.y <= k_MaxSide;
}

} // namespace

Bytes Encode(std::span<const float4x4> poses, int boneCount) {
    // 600 poses of 20 bones give 60 by 30 texels. No bones give a width of 0, which is refused.
    // The poses must fill whole frames, or `Decode` rejects the surplus bytes.
    const int2 size(boneCount * k_TexelsPerBone, poses.size() / std::max(boneCount, 1));
    if (!IsSupported(size)) {
        throw FormatError(fmt::format("{} frames of {} bones do not fit a texture of {} by {}", size.y, boneCount,
                                      k_MaxSide, k_MaxSide));
    }
    Bytes bytes;
    Append(bytes, size);
    for (const float4x4& pose : poses) {
        // glm stores columns, so the transpose makes `rows[row]` a row; the fourth is not stored.
        const float4x4 rows = glm::transpose(pose);
        for (int row = 0; row < k_TexelsPerBone; ++row) {
            Append(bytes, glm::packHalf4x16(rows[row]));
        }
    }
    return bytes;
}

AssetCreator Decode(AssetFile file) {
    int2 size{};
    if (file.bytes.size() >= sizeof size) {
        std::memcpy(&size, file.bytes.data(), sizeof size);
        file.bytes.erase(file.bytes.begin(), file.bytes.begin() + sizeof size);
    }
    // A file too short for a size leaves it at 0 and fails here.
    if (!IsSupported(size) || file.bytes.size() != BytesPerPixel(TextureFormat::RGBAHalf) * size.x * size.y) {
        throw FormatError(file.path + ": the poses are damaged");
    }
    // The pixels are moved out, so the creator is good for one call.
    return [size, pixels = std::move(file.bytes)](const AssetResolver&) mutable -> AssetRef<Asset> {
        return MakeAsset<Texture>(TextureLayout{size, TextureFormat::RGBAHalf}, std::move(pixels));
    };
}

} // namespace orrin::PoseTexture
