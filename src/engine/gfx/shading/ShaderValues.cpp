/*
 * Stores named shader values of every kind in two arrays, entries and the vectors they point into.
 * The setters turn their value into a run of vectors and pass through `Store`, which finds or adds
 * the entry, copies the run and takes a new stamp; textures and buffers store no vectors and fill
 * in the entry afterwards. Lookups are linear, by id. The stamp lets a reader skip values that it
 * has already seen.
 */
#include "engine/gfx/shading/ShaderValues.h"

#include <algorithm>

#include "engine/gfx/resources/GraphicsBuffer.h"
#include "engine/gfx/resources/Texture.h"

namespace orrin::engine {

void ShaderValues::SetFloat(PropertyId id, float value) {
    Store(id, Kind::Float, std::array{float4(value, 0, 0, 0)});
}

void ShaderValues::SetVector(PropertyId id, float4 value) {
    Store(id, Kind::Vector, {&value, 1});
}

void ShaderValues::SetColor(PropertyId id, Color value) {
    // Two vectors, linear first: `GetVectorArray` passes the first to the shader, while
    // `GetVector` reads the second and so returns the colour as it was set, without rounding from
    // a conversion back.
    Store(id, Kind::Color, std::array{ToFloat4(GammaToLinear(value)), ToFloat4(value)});
}

void ShaderValues::SetVectorArray(PropertyId id, std::span<const float4> values) {
    Store(id, Kind::Vector, values);
}

void ShaderValues::SetMatrixArray(PropertyId id, std::span<const float4x4> values) {
    // Each matrix is taken as its four columns, so two matrices make eight vectors.
    Store(id, Kind::Matrix, {reinterpret_cast<const float4*>(values.data()), values.size() * 4});
}

void ShaderValues::SetTexture(PropertyId id, const AssetRef<Texture>& texture) {
    Store(id, Kind::Texture, {}).asset = texture;
}

void ShaderValues::SetBuffer(PropertyId id, const AssetRef<GraphicsBuffer>& buffer, size_t offset) {
    Entry& entry = Store(id, Kind::Buffer, {});
    entry.asset = buffer;
    entry.bufferOffset = offset;
}

float4 ShaderValues::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    // Textures and buffers have a count of 0 and read as zero here, as does an id that was never
    // set.
    return entry && entry->count > 0 ? m_Vectors[entry->first + (entry->kind == Kind::Color ? 1 : 0)] : float4{};
}

float4x4 ShaderValues::GetMatrix(PropertyId id) const {
    const std::span<const float4> columns = GetVectorArray(id);
    return columns.size() < 4 ? float4x4{} : float4x4(columns[0], columns[1], columns[2], columns[3]);
}

std::span<const float4> ShaderValues::GetVectorArray(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? std::span(m_Vectors).subspan(entry->first, entry->kind == Kind::Color ? 1 : entry->count)
                 : std::span<const float4>();
}

AssetRef<Texture> ShaderValues::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    // One `asset` field serves textures and buffers, so the kind has to be checked before the
    // cast.
    return entry && entry->kind == Kind::Texture ? static_cast<Texture*>(entry->asset.get()) : nullptr;
}

ShaderValues::Window ShaderValues::GetBuffer(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry && entry->kind == Kind::Buffer
               ? Window{static_cast<GraphicsBuffer*>(entry->asset.get()), entry->bufferOffset}
               : Window{};
}

std::optional<ShaderValues::Kind> ShaderValues::KindOf(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? std::optional(entry->kind) : std::nullopt;
}

void ShaderValues::Clear() {
    m_Entries.clear();
    m_Vectors.clear();
    // `Touch` counts up before it assigns, so 0 is never the stamp of a change and stands for no
    // values.
    m_Stamp = 0;
}

void ShaderValues::Touch() {
    // Shared by all objects: with a counter for each, two different sets of values could show the
    // same stamp.
    static uint64_t lastStamp = 0;
    m_Stamp = ++lastStamp;
}

const ShaderValues::Entry* ShaderValues::Find(PropertyId id) const {
    const auto entry = std::ranges::find(m_Entries, id, &Entry::id);
    return entry == m_Entries.end() ? nullptr : &*entry;
}

ShaderValues::Entry& ShaderValues::Store(PropertyId id, Kind kind, std::span<const float4> vectors) {
    const auto found = std::ranges::find(m_Entries, id, &Entry::id);
    Entry& entry = found != m_Entries.end() ? *found : m_Entries.emplace_back(Entry{id});
    entry.kind = kind;
    entry.count = static_cast<uint32_t>(vectors.size());
    // `vectors` may be one of our own arrays, so the old memory lasts until they have been copied.
    std::vector<float4> outgrown;
    // An entry that outgrows its room moves to the end of `m_Vectors`, with at least twice the
    // capacity: going from 3 vectors to 4 reserves Max(4, 6) = 6. A shorter value keeps the room,
    // so setting it again needs no memory.
    if (entry.count > entry.capacity) {
        entry.first = static_cast<uint32_t>(m_Vectors.size());
        entry.capacity = Max(entry.count, 2 * entry.capacity);
        const size_t size = entry.first + entry.capacity;
        if (size > m_Vectors.capacity()) {
            outgrown.reserve(2 * size);
            // After the swap `outgrown` holds the old memory until the function returns, and
            // `vectors` stays readable. The new memory has room for 2 * size, so the `resize`
            // below does not move it again.
            outgrown.assign(m_Vectors.begin(), m_Vectors.end());
            outgrown.swap(m_Vectors);
        }
        m_Vectors.resize(size);
    }
    std::ranges::copy(vectors, m_Vectors.begin() + entry.first);
    Touch();
    return entry;
}

void ShaderInputs::SetKeyword(PropertyId keyword, bool isEnabled) {
    // Setting what is already set keeps the stamp, and keeps each keyword in the list at most
    // once.
    if (isEnabled == IsKeywordEnabled(keyword)) {
        return;
    }
    if (isEnabled) {
        m_Keywords.push_back(keyword);
    } else {
        std::erase(m_Keywords, keyword);
    }
    Touch();
}

bool ShaderInputs::IsKeywordEnabled(PropertyId keyword) const {
    return std::ranges::find(m_Keywords, keyword) != m_Keywords.end();
}

ShaderInputs& ShaderGlobals() {
    static Immortal<ShaderInputs> globals;
    return *globals;
}

} // namespace orrin::engine
