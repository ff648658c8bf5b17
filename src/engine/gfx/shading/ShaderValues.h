#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/shading/PropertyId.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

class GraphicsBuffer;
class Texture;

/// Named values for shaders: what a material, a property block and the globals have in common. A value that was never
/// set reads as zero or none. Setting again and assigning reuse the memory. Main thread only.
class ShaderValues {
public:
    enum class Kind : uint8_t { Float, Vector, Color, Matrix, Texture, Buffer };

    /// A constant window: the bytes of a buffer from `offset` on.
    struct Window {
        GraphicsBuffer* buffer = nullptr;
        size_t offset = 0;
    };

    void SetFloat(PropertyId id, float value);
    /// Held as a float.
    void SetInt(PropertyId id, int32_t value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, float4 value);
    /// Takes a gamma value; the shader gets red, green and blue as linear ones.
    void SetColor(PropertyId id, Color value);
    void SetMatrix(PropertyId id, const float4x4& value) { SetMatrixArray(id, {&value, 1}); }
    void SetVectorArray(PropertyId id, std::span<const float4> values);
    void SetMatrixArray(PropertyId id, std::span<const float4x4> values);
    /// In place of none or a destroyed one, a shader samples the default that it declares.
    void SetTexture(PropertyId id, const AssetRef<Texture>& texture);
    /// Feeds the uniform block of that name. `offset` is a multiple of the device's `constantOffsetAlignment`.
    void SetBuffer(PropertyId id, const AssetRef<GraphicsBuffer>& buffer, size_t offset = 0);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int32_t GetInt(PropertyId id) const { return ToInt(GetFloat(id)); }
    /// A colour or a vector reads back as it was set, through either getter.
    float4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const { return ToColor(GetVector(id)); }
    float4x4 GetMatrix(PropertyId id) const;
    /// What the shader gets, a matrix as four vectors. Valid until the next change.
    std::span<const float4> GetVectorArray(PropertyId id) const;
    AssetRef<Texture> GetTexture(PropertyId id) const;
    Window GetBuffer(PropertyId id) const;

    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    /// Nothing when it was never set.
    std::optional<Kind> KindOf(PropertyId id) const;
    bool isEmpty() const { return m_Entries.empty(); }

    /// Equal stamps mean equal values: every change takes a new one, and a copy keeps it.
    uint64_t stamp() const { return m_Stamp; }

protected:
    void Clear();
    void Touch();

private:
    struct Entry {
        PropertyId id;
        Kind kind = Kind::Float;
        /// Its room in `m_Vectors`. A colour is its linear value followed by the gamma one.
        uint32_t first = 0;
        uint32_t count = 0;
        uint32_t capacity = 0;
        AssetRef<Asset> asset;
        size_t bufferOffset = 0;
    };

    const Entry* Find(PropertyId id) const;
    Entry& Store(PropertyId id, Kind kind, std::span<const float4> vectors);

    std::vector<Entry> m_Entries;
    std::vector<float4> m_Vectors;
    uint64_t m_Stamp = 0;
};

/// Values that override a material's for one renderer or one draw. Whoever keeps one copies it.
class PropertyBlock final : public ShaderValues {
public:
    using ShaderValues::Clear;
};

/// Values with keywords, which choose among a shader's variants.
class ShaderInputs : public ShaderValues {
public:
    void SetKeyword(PropertyId keyword, bool isEnabled);
    void EnableKeyword(PropertyId keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(PropertyId keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(PropertyId keyword) const;
    const std::vector<PropertyId>& keywords() const { return m_Keywords; }

private:
    std::vector<PropertyId> m_Keywords;
};

/// What a shader gets where neither the block nor the material has a value, and the keywords that are on for all.
ShaderInputs& ShaderGlobals();

} // namespace orrin::engine
