#include "engine/gfx/decoders/GltfFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#include <fmt/format.h>
#include <tiny_gltf.h>

#include "engine/base/files/ByteStream.h"
#include "engine/base/json/JsonDepth.h"
#include "engine/base/strings/Text.h"
#include "engine/gfx/decoders/GltfBounds.h"
#include "engine/io/InputLimits.h"

namespace orrin::engine {
namespace {

/// With "KHR_mesh_quantization", any of the component types that it allows is read as it is, and the nodes' transforms
/// place what they quantize. "KHR_texture_transform" places the base colour texture, the one texture that is drawn.
constexpr std::string_view k_AppliedExtensions[] = {"KHR_mesh_quantization", "KHR_texture_transform"};

constexpr std::string_view k_NotWholeBinary =
    "this is not a whole glTF binary file (was it copied as text, or cut short?)";

bool IsBinary(std::span<const uint8_t> file) {
    return AsText(file).starts_with("glTF");
}

/// Why the bytes are neither form of glTF file, as when a web page is saved under a file's name: the loader would say
/// only that its JSON does not parse.
std::optional<std::string> FormProblem(std::span<const uint8_t> file) {
    constexpr std::string_view k_ByteOrderMark = "\xEF\xBB\xBF";
    constexpr size_t k_BytesShown = 16;
    if (IsBinary(file)) {
        return std::nullopt;
    }
    std::string_view text = AsText(file);
    if (text.starts_with(k_ByteOrderMark)) {
        text.remove_prefix(k_ByteOrderMark.size());
    }
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) {
        return "the file is empty";
    }
    if (text[first] == '{') {
        return std::nullopt;
    }
    return fmt::format(R"(it is no glTF file: it begins with {:?}, and a glTF file with "glTF" or "{{")",
                       AsText(file).substr(0, k_BytesShown));
}

uint32_t WordAt(std::span<const uint8_t> file, size_t offset) {
    uint32_t word = 0;
    std::memcpy(&word, &file[offset], sizeof word);
    return word;
}

/// Where a binary file's header and chunks do not add up to its size, which the loader takes on trust in part.
std::optional<std::string> DamageOf(std::span<const uint8_t> file) {
    constexpr size_t k_HeaderSize = 12;
    constexpr size_t k_LengthOffset = 8;
    constexpr size_t k_ChunkHeaderSize = 8;
    if (file.size() < k_HeaderSize) {
        return "it ends within its header";
    }
    if (WordAt(file, k_LengthOffset) != file.size()) {
        return fmt::format("its header gives a length of {} bytes, and it has {}", WordAt(file, k_LengthOffset),
                           file.size());
    }
    size_t chunk = k_HeaderSize;
    while (chunk < file.size() && file.size() - chunk >= k_ChunkHeaderSize &&
           WordAt(file, chunk) <= file.size() - chunk - k_ChunkHeaderSize) {
        chunk += k_ChunkHeaderSize + WordAt(file, chunk);
    }
    if (chunk != file.size()) {
        return fmt::format("its chunk at byte {} does not end where the next one begins", chunk);
    }
    return std::nullopt;
}

/// The loader reads which extensions a file requires before anything that could fail for want of them.
void CheckRequiredExtensions(const tinygltf::Model& model) {
    for (const std::string& extension : model.extensionsRequired) {
        if (!GltfFile::Applies(extension)) {
            throw FormatError(fmt::format(R"(it requires the extension "{}", which is not supported)", extension));
        }
    }
}

/// The scene that a file names must be one that it has. One without "scene" shows its first, as viewers take it.
void CheckScene(const tinygltf::Model& model) {
    constexpr int k_NoneNamed = -1;
    const auto count = std::ssize(model.scenes);
    if (model.defaultScene < k_NoneNamed || model.defaultScene >= count) {
        throw FormatError(count == 0 ? fmt::format(R"("scene" is {}, and the file has no scene)", model.defaultScene)
                                     : fmt::format(R"("scene" is {}, and the file has {} {}, counted from 0)",
                                                   model.defaultScene, count, count == 1 ? "scene" : "scenes"));
    }
}

/// As much of it as the file really holds.
std::string_view JsonOf(std::span<const uint8_t> file) {
    constexpr size_t k_LengthOffset = 12;
    constexpr size_t k_JsonOffset = 20;
    if (!IsBinary(file) || file.size() < k_JsonOffset) {
        return AsText(file);
    }
    return AsText(file).substr(k_JsonOffset, WordAt(file, k_LengthOffset));
}

bool Fits(size_t offset, size_t length, size_t size) {
    return offset <= size && length <= size - offset;
}

std::span<const uint8_t> BytesOf(const tinygltf::Model& model, const tinygltf::BufferView& view) {
    const Bytes& buffer = At(model.buffers, view.buffer).data;
    if (!Fits(view.byteOffset, view.byteLength, buffer.size())) {
        throw FormatError("a buffer view does not lie in its buffer");
    }
    return std::span(buffer).subspan(view.byteOffset, view.byteLength);
}

void CopyImagesFromViews(tinygltf::Model& model) {
    for (tinygltf::Image& image : model.images) {
        if (image.bufferView >= 0) {
            const std::span<const uint8_t> bytes = BytesOf(model, At(model.bufferViews, image.bufferView));
            image.image.assign(bytes.begin(), bytes.end());
        }
    }
}

/// What the loader's file callbacks share. The loader passes over an image that it cannot read, so the first problem is
/// kept for the file's constructor to decide.
struct Outside {
    const GltfFile::OutsideFiles& read;
    uint64_t bytesRead = 0;
    std::optional<std::string> problem;
};

bool ReadOutside(Bytes* bytes, std::string*, const std::string& uri, void* context) {
    Outside& outside = *static_cast<Outside*>(context);
    try {
        if (!outside.read) {
            throw FormatError(fmt::format(
                R"("{}" is a file of its own, and a mesh must hold its buffers inside, as a ".glb" file does)", uri));
        }
        const uint64_t mostBytes = k_MaxGltfOutsideBytes - outside.bytesRead;
        *bytes = outside.read(uri, mostBytes);
        if (bytes->size() > mostBytes) {
            throw FormatError(
                fmt::format(R"(with "{}", the files beside it hold more than the {} bytes that are taken)", uri,
                            k_MaxGltfOutsideBytes));
        }
        outside.bytesRead += bytes->size();
        return true;
    } catch (const Error& error) {
        outside.problem = outside.problem.value_or(error.what());
        bytes->clear();
        return false;
    }
}

void LoadImagesAsBytes(tinygltf::TinyGLTF& loader) {
    loader.SetImageLoader(
        [](tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
           void*) {
            // The loader hands over a buffer view without checking that it lies in its buffer.
            if (image->bufferView < 0) {
                image->image.assign(bytes, bytes + size);
            }
            return true;
        },
        nullptr);
}

/// Every URI reaches `ReadOutside` as it is, which decides.
void ReadOutsideThrough(tinygltf::TinyGLTF& loader, Outside& outside) {
    loader.SetFsCallbacks({[](const std::string&, void*) { return true; },
                           [](const std::string& path, void*) { return path; }, ReadOutside, nullptr, &outside});
}

/// The loader words JSON that does not parse as its library does, beginning with the library's number for the error,
/// and a file without "asset" as it checks for one, also where the JSON is too short to hold it, as "{}" is.
std::string InOurWords(std::string_view loaderError) {
    constexpr std::string_view k_LibraryError = "[json.exception.";
    constexpr std::string_view k_NoAsset[] = {"JSON string too short.", R"("asset" object not found)"};
    if (loaderError.starts_with(k_LibraryError)) {
        return fmt::format("its JSON cannot be read: {}", loaderError.substr(loaderError.find("] ") + 2));
    }
    if (std::ranges::any_of(k_NoAsset, [&](std::string_view said) { return loaderError.starts_with(said); })) {
        return R"(it has no "asset" with a "version", which every glTF file has)";
    }
    return std::string(loaderError);
}

/// Answers the first fault that the loader finds, or that it passes over with only a word, such as a broken primitive.
/// Without a reader of files beside it, an image in one stays empty.
std::optional<std::string> LoadModel(tinygltf::Model& model, std::span<const uint8_t> bytes, Outside& outside) {
    tinygltf::TinyGLTF loader;
    LoadImagesAsBytes(loader);
    ReadOutsideThrough(loader, outside);
    loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
    const auto size = static_cast<unsigned>(bytes.size());
    std::string error;
    std::string warning;
    bool isLoaded = false;
    if (IsBinary(bytes)) {
        // The loader forgets a chunk's header when it checks the chunk's length, and may read that far past the end.
        constexpr size_t k_ChunkHeaderSize = 8;
        Bytes padded(bytes.begin(), bytes.end());
        padded.resize(bytes.size() + k_ChunkHeaderSize);
        isLoaded = loader.LoadBinaryFromMemory(&model, &error, &warning, padded.data(), size);
    } else {
        isLoaded = loader.LoadASCIIFromString(&model, &error, &warning, AsText(bytes).data(), size, "");
    }
    if (!isLoaded || !error.empty()) {
        return outside.problem.value_or(InOurWords(Text::Trim(error)));
    }
    return outside.read ? outside.problem : std::nullopt;
}

template <class T>
double Load(const uint8_t* bytes, bool isNormalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return isNormalized && std::integral<T> ? Max(value / double{std::numeric_limits<T>::max()}, -1.0) : value;
}

/// The elements of an accessor, known to lie inside its buffer.
class Elements {
public:
    Elements(const tinygltf::Model& model, int index) : m_Accessor(At(model.accessors, index)) {
        if (m_Accessor.sparse.isSparse) {
            throw FormatError("sparse accessors are not supported");
        }
        const tinygltf::BufferView& view = At(model.bufferViews, m_Accessor.bufferView);
        const std::span<const uint8_t> bytes = BytesOf(model, view);
        const int stride = m_Accessor.ByteStride(view);
        m_ComponentSize = tinygltf::GetComponentSizeInBytes(m_Accessor.componentType);
        m_Width = tinygltf::GetNumComponentsInType(m_Accessor.type);
        m_Stride = stride;
        if (stride <= 0 || m_ComponentSize <= 0 || m_Width <= 0 || count() == 0 || count() > view.byteLength ||
            !Fits(m_Accessor.byteOffset, (count() - 1) * m_Stride + m_Width * m_ComponentSize, view.byteLength)) {
            throw FormatError("an accessor does not lie in its buffer");
        }
        m_First = &bytes[m_Accessor.byteOffset];
    }

    size_t count() const { return m_Accessor.count; }
    int width() const { return m_Width; }

    double Get(size_t element, int component) const {
        const uint8_t* bytes = m_First + element * m_Stride + component * m_ComponentSize;
        switch (m_Accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_BYTE:
                return Load<int8_t>(bytes, m_Accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return Load<uint8_t>(bytes, m_Accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_SHORT:
                return Load<int16_t>(bytes, m_Accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return Load<uint16_t>(bytes, m_Accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                return Load<uint32_t>(bytes, m_Accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                return Load<float>(bytes, false);
            default:
                throw FormatError("an accessor's component type is unknown");
        }
    }

private:
    const tinygltf::Accessor& m_Accessor;
    const uint8_t* m_First = nullptr;
    size_t m_Stride = 0;
    int m_ComponentSize = 0;
    int m_Width = 0;
};

/// `fallback` for a member that the file leaves out.
template <class T>
T FloatsOr(const std::vector<double>& numbers, T fallback) {
    std::array<float, sizeof(T) / sizeof(float)> floats{};
    for (size_t i = 0; i < floats.size() && !numbers.empty(); ++i) {
        floats[i] = static_cast<float>(At(numbers, i));
    }
    return numbers.empty() ? fallback : std::bit_cast<T>(floats);
}

} // namespace

GltfFile::GltfFile(std::span<const uint8_t> bytes, const OutsideFiles& readOutside)
    : m_Model(std::make_unique<tinygltf::Model>()) {
    if (const std::optional<std::string> problem = FormProblem(bytes)) {
        throw FormatError(*problem);
    }
    const std::string_view json = JsonOf(bytes);
    if (const std::optional<std::string> problem = JsonShapeProblem(json, k_MaxGltfJsonValues)) {
        throw FormatError(*problem);
    }
    if (const std::optional<std::string> problem = GltfBoundsProblem(json)) {
        throw FormatError(*problem);
    }
    Outside outside{readOutside};
    const std::optional<std::string> problem = LoadModel(*m_Model, bytes, outside);
    if (const std::optional<std::string> damage = IsBinary(bytes) ? DamageOf(bytes) : std::nullopt) {
        throw FormatError(fmt::format("{}: {}", k_NotWholeBinary, problem.value_or(*damage)));
    }
    CheckRequiredExtensions(*m_Model);
    if (problem) {
        throw FormatError(*problem);
    }
    CheckScene(*m_Model);
    CopyImagesFromViews(*m_Model);
}

GltfFile::~GltfFile() = default;

bool GltfFile::Applies(std::string_view extension) {
    return std::ranges::find(k_AppliedExtensions, extension) != std::end(k_AppliedExtensions);
}

const tinygltf::Scene* GltfFile::scene() const {
    if (m_Model->scenes.empty()) {
        return nullptr;
    }
    return &m_Model->scenes[Max(m_Model->defaultScene, 0)];
}

std::vector<float4> GltfFile::ReadVectors(int accessor) const {
    const Elements elements(*m_Model, accessor);
    std::vector<float4> vectors(elements.count(), float4(0, 0, 0, 1));
    for (size_t i = 0; i < vectors.size(); ++i) {
        for (int component = 0; component < Min(elements.width(), float4::length()); ++component) {
            vectors[i][component] = static_cast<float>(elements.Get(i, component));
        }
    }
    return vectors;
}

std::vector<uint32_t> GltfFile::ReadIndices(int accessor) const {
    const Elements elements(*m_Model, accessor);
    std::vector<uint32_t> indices(elements.count());
    for (size_t i = 0; i < indices.size(); ++i) {
        indices[i] = ToInt<uint32_t>(elements.Get(i, 0));
    }
    return indices;
}

std::vector<float4x4> GltfFile::ReadMatrices(int accessor) const {
    constexpr int k_Side = float4x4::length();
    const Elements elements(*m_Model, accessor);
    if (elements.width() != k_Side * k_Side) {
        throw FormatError("an accessor does not hold matrices");
    }
    std::vector<float4x4> matrices(elements.count());
    for (size_t i = 0; i < matrices.size(); ++i) {
        for (int component = 0; component < elements.width(); ++component) {
            matrices[i][component / k_Side][component % k_Side] = static_cast<float>(elements.Get(i, component));
        }
    }
    return matrices;
}

float4x4 GltfFile::LocalMatrixOf(int index) const {
    const tinygltf::Node& node = At(m_Model->nodes, index);
    return FloatsOr(node.matrix, TRS(FloatsOr(node.translation, float3(0)), FloatsOr(node.rotation, quaternion()),
                                     FloatsOr(node.scale, float3(1))));
}

} // namespace orrin::engine
