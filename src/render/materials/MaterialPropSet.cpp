/*
 * Keeps an object's shader overrides twice: in three caches, one for each kind of value, and in a
 * pooled property block that renderers take. A setter that changes a cache writes just that value
 * into the block and tells the owner which one it was. Resets, merges and clears go through
 * OnSetChanged, which rebuilds the block from the caches and sends one general notice. The set
 * also remembers the clips it started, so that they can be stopped by clip id.
 */
#include "render/materials/MaterialPropSet.h"

#include "core/containers/ObjectPool.h"
#include "engine/gfx/resources/Texture.h"
#include "engine/gfx/shading/ShaderValues.h"
#include "render/materials/MaterialPropAnimManager.h"

namespace orrin {

void MaterialPropSet::SetFloat(PropertyId nameId, float value) {
    // The cache must take the value first: BlockForNewValue counts the caches, and for a first
    // override it would otherwise find none and have no block to return.
    if (m_FloatPropCache.SetValue(nameId, value)) {
        BlockForNewValue().SetFloat(nameId, value);
        if (m_Owner) {
            m_Owner->OnMaterialPropertyFloatValueSet(nameId, value);
        }
    }
}

void MaterialPropSet::SetVector(PropertyId nameId, float4 value) {
    if (m_VectorPropCache.SetValue(nameId, value)) {
        BlockForNewValue().SetVector(nameId, value);
        if (m_Owner) {
            m_Owner->OnMaterialPropertyVectorValueSet(nameId, value);
        }
    }
}

void MaterialPropSet::SetTexture(PropertyId nameId, const AssetRef<Texture>& value) {
    if (m_TexturePropCache.SetValue(nameId, {value})) {
        BlockForNewValue().SetTexture(nameId, value);
        if (m_Owner) {
            m_Owner->OnMaterialPropertyTextureValueSet(nameId, value);
        }
    }
}

void MaterialPropSet::ResetFloat(PropertyId nameId) {
    if (m_FloatPropCache.RemoveValue(nameId)) {
        OnSetChanged();
    }
}

void MaterialPropSet::ResetVector(PropertyId nameId) {
    if (m_VectorPropCache.RemoveValue(nameId)) {
        OnSetChanged();
    }
}

void MaterialPropSet::ResetTexture(PropertyId nameId) {
    if (m_TexturePropCache.RemoveValue(nameId)) {
        OnSetChanged();
    }
}

void MaterialPropSet::MergeFrom(const MaterialPropSet& other) {
    bool hasChanged = m_FloatPropCache.MergeFrom(other.m_FloatPropCache);
    // The |= does not short-circuit, so the later caches are merged even when an earlier one has
    // already changed.
    hasChanged |= m_VectorPropCache.MergeFrom(other.m_VectorPropCache);
    hasChanged |= m_TexturePropCache.MergeFrom(other.m_TexturePropCache);
    if (hasChanged) {
        OnSetChanged();
    }
}

void MaterialPropSet::Clear() {
    // A stopped clip's callback may play or clear again, or destroy the owner.
    if (!m_TotalAnimInfo.empty()) {
        const WeakPointer self(this);
        // The list is moved out first, so a callback that plays a clip adds to a fresh list and
        // does not disturb this loop.
        for (const MaterialPropAnimInfo& anim : std::exchange(m_TotalAnimInfo, {})) {
            MaterialPropAnimManager::Instance().StopAnim(anim.animId);
        }
        if (!self) {
            return;
        }
    }
    if (HasPropertices) {
        m_VectorPropCache.Clear();
        m_FloatPropCache.Clear();
        m_TexturePropCache.Clear();
        OnSetChanged();
    }
}

void MaterialPropSet::PlayMaterialPropAnim(uint32_t clipId, MaterialAnimCallback callBack) {
    MaterialPropAnimManager& manager = MaterialPropAnimManager::Instance();
    const WeakPointer self(this);
    if (const auto earlier = FindAnim(clipId); earlier != m_TotalAnimInfo.end()) {
        // The id is copied and the entry erased before the stop, because the callback may change
        // the list and leave the iterator invalid.
        const NonSequenceSetId earlierId = earlier->animId;
        m_TotalAnimInfo.erase(earlier);
        manager.StopAnim(earlierId);
    }
    if (NonSequenceSetId id; manager.PlayAnim(clipId, self.get(), id, callBack)) {
        m_TotalAnimInfo.push_back({id, clipId});
    } else if (callBack) {
        callBack(false);
    }
}

void MaterialPropSet::StopMaterialPropAnim(uint32_t clipId) {
    if (const auto anim = FindAnim(clipId); anim != m_TotalAnimInfo.end()) {
        MaterialPropAnimManager::Instance().StopAnim(anim->animId);
    }
}

void MaterialPropSet::RefreshProperticesState() {
    HasPropertices = m_FloatPropCache.Count() + m_VectorPropCache.Count() + m_TexturePropCache.Count() > 0;
    if (HasPropertices && !PropertyBlock) {
        PropertyBlock = ObjectPool<engine::PropertyBlock>::Get();
    } else if (!HasPropertices && PropertyBlock) {
        // Emptied before it goes back to the pool, so that its next user does not inherit these
        // values.
        PropertyBlock->Clear();
        ObjectPool<engine::PropertyBlock>::Recycle(std::exchange(PropertyBlock, nullptr));
    }
}

void MaterialPropSet::ResetPropertyBlock() {
    engine::PropertyBlock& block = Deref(PropertyBlock);
    // Clearing and rewriting is how a removed value leaves the block: with floats A and B set,
    // resetting A ends with B alone.
    block.Clear();
    for (const auto& [id, value] : m_FloatPropCache) {
        block.SetFloat(id, value);
    }
    for (const auto& [id, value] : m_VectorPropCache) {
        block.SetVector(id, value);
    }
    for (const auto& [id, value] : m_TexturePropCache) {
        block.SetTexture(id, value.texture);
    }
}

engine::PropertyBlock& MaterialPropSet::BlockForNewValue() {
    RefreshProperticesState();
    return *PropertyBlock;
}

void MaterialPropSet::OnSetChanged() {
    RefreshProperticesState();
    // After the last removal there is no block, and ResetPropertyBlock needs one. The owner is
    // told afterwards, so it finds the block up to date.
    if (PropertyBlock) {
        ResetPropertyBlock();
    }
    if (m_Owner) {
        m_Owner->MaterialPropChanged();
    }
}

std::vector<MaterialPropSet::MaterialPropAnimInfo>::iterator MaterialPropSet::FindAnim(uint32_t clipId) {
    return std::ranges::find(m_TotalAnimInfo, clipId, &MaterialPropAnimInfo::clipId);
}

} // namespace orrin
