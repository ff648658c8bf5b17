/*
 * Searches the JSON text of a glTF document for two faults, a buffer of length zero and an image
 * whose data would start outside its buffer, and describes the first it finds. An image is
 * followed by index to its buffer view and from there to the buffer. Wherever a link or number is
 * absent or of the wrong type the check passes, so an empty result means only that neither fault
 * was found.
 */
#include "engine/gfx/decoders/GltfBounds.h"

#include <nlohmann/json.hpp>

namespace orrin::engine {
namespace {

using Json = nlohmann::json;

/// An index as the loader reads it: any integer, cut to an `int`.
std::optional<int> IndexOf(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    // The cut keeps the low 32 bits, so 4294967296 names element 0.
    return static_cast<int>(found->get<int64_t>());
}

/// A size or an offset as the loader reads it: only an integer of no sign.
std::optional<uint64_t> SizeOf(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_unsigned()) {
        return std::nullopt;
    }
    return found->get<uint64_t>();
}

/// The element of the document's array `key` that the index names, if there is one.
const Json* Element(const Json& document, std::string_view key, std::optional<int> index) {
    const auto array = document.find(key);
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (!index || array == document.end() || !array->is_array() || *index < 0 ||
        static_cast<size_t>(*index) >= array->size()) {
        return nullptr;
    }
    return &(*array)[static_cast<size_t>(*index)];
}

bool HasAnEmptyBuffer(const Json& document) {
    const auto buffers = document.find("buffers");
    return buffers != document.end() && buffers->is_array() && std::ranges::any_of(*buffers, [](const Json& buffer) {
               return buffer.is_object() && SizeOf(buffer, "byteLength") == 0;
           });
}

bool BeginsInItsBuffer(const Json& document, const Json& image) {
    const Json* view = image.is_object() ? Element(document, "bufferViews", IndexOf(image, "bufferView")) : nullptr;
    const Json* buffer = view && view->is_object() ? Element(document, "buffers", IndexOf(*view, "buffer")) : nullptr;
    const std::optional<uint64_t> length = buffer && buffer->is_object() ? SizeOf(*buffer, "byteLength") : std::nullopt;
    // With a length of 100 an offset of 99 passes and 100 does not; a missing offset counts as 0.
    // Only the start is compared, not the view's length.
    return !length || SizeOf(*view, "byteOffset").value_or(0) < *length;
}

} // namespace

std::optional<std::string> GltfBoundsProblem(std::string_view json) {
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
    // in no problem.
    const Json document = Json::parse(json, nullptr, false);
    if (!document.is_object()) {
        return std::nullopt;
    }
    // Comes first because in an empty buffer every image would also begin past the end, and this
    // message names the cause.
    if (HasAnEmptyBuffer(document)) {
        return "a buffer has no bytes";
    }
    const auto images = document.find("images");
    if (images != document.end() && images->is_array() &&
        !std::ranges::all_of(*images, [&](const Json& image) { return BeginsInItsBuffer(document, image); })) {
        return "an image's buffer view begins past the end of its buffer";
    }
    return std::nullopt;
}

} // namespace orrin::engine
