#pragma once

#include <functional>

#include "core/containers/KeyValueContainer.h"
#include "core/containers/NonSequenceSetId.h"
#include "engine/base/WeakPointer.h"
#include "render/materials/IMaterialPropObject.h"

namespace orrin::engine {
class PropertyBlock;
}

namespace orrin {

/// Gets true when a material animation has run to its end, and false when it is stopped, even after that.
using MaterialAnimCallback = std::function<void(bool hasEnded)>;

/// The shader values in which one object differs from its shared material. It is a member of its owner, who hears of
/// every change; others keep a `WeakPointer` to it. Setting a value that it has already tells nobody. Main thread only.
///
///     MaterialPropSet m_PropertySet{this};
///     m_PropertySet.SetFloat(StaticShaderID::ID_AdjustAlpha, 0.5F);
class MaterialPropSet final : public WeakTarget {
public:
    explicit MaterialPropSet(IMaterialPropObject* owner = nullptr) : m_Owner(owner) {}

    void SetFloat(PropertyId nameId, float value);
    /// For colours too, which are not converted.
    void SetVector(PropertyId nameId, float4 value);
    void SetTexture(PropertyId nameId, const AssetRef<Texture>& value);

    void ResetFloat(PropertyId nameId);
    void ResetVector(PropertyId nameId);
    void ResetTexture(PropertyId nameId);

    /// `value` is zero when there is no such override.
    bool GetFloat(PropertyId nameId, float& value) const { return m_FloatPropCache.TryGetValue(nameId, value); }
    bool GetVector(PropertyId nameId, float4& value) const { return m_VectorPropCache.TryGetValue(nameId, value); }

    /// In the order in which they were first set; valid until the next change.
    std::span<const KeyValueInfo<PropertyId, float>> GetTotalFloatValue() const { return m_FloatPropCache.AsSpan(); }
    std::span<const KeyValueInfo<PropertyId, float4>> GetTotalVectorValue() const { return m_VectorPropCache.AsSpan(); }

    /// Adds and overwrites; it never removes.
    void MergeFrom(const MaterialPropSet& other);
    /// Stops the animations that were started here, and removes every override.
    void Clear();

    /// Plays a clip of the `MaterialAnimData`, stopping an earlier run of it first. An unknown one calls back with
    /// false.
    void PlayMaterialPropAnim(uint32_t clipId, MaterialAnimCallback callBack = {});
    /// Also removes the overrides that the clip has written.
    void StopMaterialPropAnim(uint32_t clipId);

    /// Takes a block from the pool for the first override, and returns it after the last.
    void RefreshProperticesState();
    /// Writes the block anew; there must be one.
    void ResetPropertyBlock();

    /// The overrides as renderers take them; null while there are none.
    std::shared_ptr<engine::PropertyBlock> PropertyBlock;
    bool HasPropertices = false;

private:
    struct MaterialPropAnimInfo {
        NonSequenceSetId animId;
        uint32_t clipId = 0;
    };

    /// A destroyed texture equals none.
    struct TextureCache {
        bool operator==(const TextureCache& other) const { return texture.get() == other.texture.get(); }

        AssetRef<Texture> texture;
    };

    engine::PropertyBlock& BlockForNewValue();
    void OnSetChanged();
    std::vector<MaterialPropAnimInfo>::iterator FindAnim(uint32_t clipId);

    KeyValueContainer<PropertyId, float> m_FloatPropCache;
    KeyValueContainer<PropertyId, float4> m_VectorPropCache;
    KeyValueContainer<PropertyId, TextureCache> m_TexturePropCache;
    IMaterialPropObject* const m_Owner;
    std::vector<MaterialPropAnimInfo> m_TotalAnimInfo;
};

} // namespace orrin
