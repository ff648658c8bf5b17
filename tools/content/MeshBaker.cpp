#include "content/MeshBaker.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "content/FilesBeside.h"
#include "engine/base/json/Json.h"
#include "engine/io/Base64.h"

namespace orrin::content {
namespace {

constexpr std::string_view k_DataUri = "data:";

bool IsBeside(const tinygltf::Buffer& buffer) {
    return !buffer.uri.empty() && !buffer.uri.starts_with(k_DataUri);
}

/// Looked at before the file is loaded, since the loader would read the images that it names beside it too: a mesh does
/// without them, so one that holds its buffers ships as it is, even with such an image gone.
bool HasBuffersBeside(const AssetFile& source) {
    const JsonDocument gltf(AsText(source.bytes), source.path);
    const std::optional<JsonValue> buffers = gltf.root().Find("buffers");
    for (size_t i = 0; buffers && i < buffers->size(); ++i) {
        if (const std::optional<JsonValue> uri = (*buffers)[i].Find("uri")) {
            if (!uri->AsText().starts_with(k_DataUri)) {
                return true;
            }
        }
    }
    return false;
}

/// The same file, with the bytes that the loader read from each buffer's file in place of its URI.
Bytes WithBuffersInside(std::span<const uint8_t> text, const tinygltf::Model& model) {
    nlohmann::ordered_json gltf = nlohmann::ordered_json::parse(AsText(text));
    nlohmann::ordered_json& buffers = gltf.at("buffers");
    for (size_t i = 0; i < buffers.size(); ++i) {
        if (IsBeside(At(model.buffers, i))) {
            buffers[i]["uri"] = fmt::format("{}application/octet-stream;base64,{}", k_DataUri,
                                            Base64::Encode(At(model.buffers, i).data));
        }
    }
    const std::string inside = gltf.dump();
    return {inside.begin(), inside.end()};
}

} // namespace

Baked BakeMesh(const AssetFile& source, const std::string& assetsFolder, const NoteSink& /*onNote*/) {
    try {
        if (!HasBuffersBeside(source)) {
            return {{source}};
        }
        std::vector<std::string> read;
        const GltfFile file(source.bytes, FilesBeside(source.path, assetsFolder, read));
        // The loader reads the buffers' files first, in their order, and the images' after them.
        const auto buffersBeside = std::ranges::count_if(file.model().buffers, IsBeside);
        return {{{source.path, WithBuffersInside(source.bytes, file.model())}},
                {read.begin(), read.begin() + buffersBeside}};
    } catch (const Error& error) {
        throw FormatError(fmt::format("{}: {}", source.path, error.what()));
    }
}

} // namespace orrin::content
