#include "content/MeshBaker.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "content/FilesBeside.h"
#include "content/SkinBaker.h"
#include "content/UnappliedExtensions.h"
#include "engine/base/json/Json.h"
#include "engine/io/Base64.h"
#include "engine/io/InputLimits.h"

namespace orrin::content {
namespace {

constexpr std::string_view k_DataUri = "data:";
constexpr std::string_view k_BufferInside = "data:application/octet-stream;base64,";

bool IsBeside(const tinygltf::Buffer& buffer) {
    return !buffer.uri.empty() && !buffer.uri.starts_with(k_DataUri);
}

/// Read before the file is loaded, which then reads only these: a mesh does without the images that it names beside it.
/// A file whose JSON cannot be read has none, and loading it says what is wrong, in the words of every glTF file.
size_t BuffersBeside(const AssetFile& source) {
    try {
        const JsonDocument gltf(AsText(source.bytes), source.path);
        const std::optional<JsonValue> buffers = gltf.root().Find("buffers");
        size_t count = 0;
        for (size_t i = 0; buffers && i < buffers->size(); ++i) {
            const std::optional<JsonValue> uri = (*buffers)[i].Find("uri");
            count += uri && !uri->AsText().starts_with(k_DataUri) ? 1 : 0;
        }
        return count;
    } catch (const FormatError&) {
        return 0;
    }
}

/// Of the buffers beside the file, together: as much as still lets the file that holds them ship whole in a bundle,
/// where base64 takes 4 bytes for each 3, and each buffer its URI's prefix and up to 4 more for its last bytes.
uint64_t MostBytesInside(const AssetFile& source, size_t buffersBeside) {
    constexpr uint64_t k_LastBytes = 4;
    const uint64_t around = source.bytes.size() + buffersBeside * (k_BufferInside.size() + k_LastBytes);
    return around < k_MaxEntryBytes ? (k_MaxEntryBytes - around) / 4 * 3 : 0;
}

/// The same file, with the bytes that the loader read from each buffer's file in place of its URI.
Bytes WithBuffersInside(std::span<const uint8_t> text, const tinygltf::Model& model) {
    nlohmann::ordered_json gltf = nlohmann::ordered_json::parse(AsText(text));
    nlohmann::ordered_json& buffers = gltf.at("buffers");
    for (size_t i = 0; i < buffers.size(); ++i) {
        if (IsBeside(At(model.buffers, i))) {
            buffers[i]["uri"] = fmt::format("{}{}", k_BufferInside, Base64::Encode(At(model.buffers, i).data));
        }
    }
    const std::string inside = gltf.dump();
    return {inside.begin(), inside.end()};
}

/// "Art/Hero.glb" as "Art/Hero.skin.glb".
std::string SkinNameOf(std::string_view path) {
    const size_t ending = path.rfind('.');
    return fmt::format("{}{}", path.substr(0, ending),
                       path.substr(ending) == k_MeshBinaryEnding ? k_SkinBinaryEnding : k_SkinTextEnding);
}

void NoteLeftOut(const GltfFile& file, std::string_view path, const NoteSink& onNote) {
    NoteUnappliedExtensions(file, path, onNote);
    if (onNote && !file.model().skins.empty() && !file.model().animations.empty()) {
        onNote(
            fmt::format("warning: {}: it has a skin and animations, and is taken as a plain mesh without them unless "
                        "it is named {}",
                        path, SkinNameOf(path)));
    }
}

} // namespace

Baked BakeMesh(const AssetFile& source, const std::string& assetsFolder, const NoteSink& onNote) {
    try {
        const size_t buffersBeside = source.path.ends_with(k_MeshBinaryEnding) ? 0 : BuffersBeside(source);
        if (buffersBeside == 0) {
            NoteLeftOut(GltfFile(source.bytes), source.path, onNote);
            return {{source}};
        }
        Baked baked;
        const GltfFile::OutsideFiles readBuffer = FilesBeside(source.path, assetsFolder, baked.takenIn);
        uint64_t mostInside = MostBytesInside(source, buffersBeside);
        // The loader reads the buffers' files first, in their order, and the images' after them.
        const GltfFile file(source.bytes, [&](const std::string& uri, uint64_t mostBytes) {
            if (baked.takenIn.size() >= buffersBeside) {
                return Bytes();
            }
            Bytes buffer = readBuffer(uri, std::min(mostBytes, mostInside));
            mostInside -= buffer.size();
            return buffer;
        });
        NoteLeftOut(file, source.path, onNote);
        baked.files.push_back({source.path, WithBuffersInside(source.bytes, file.model())});
        return baked;
    } catch (const Error& error) {
        throw FormatError(fmt::format("{}: {}", source.path, error.what()));
    }
}

} // namespace orrin::content
