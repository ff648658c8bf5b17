#pragma once

#include "core/app/SingletonMono.h"
#include "render/batched/BRGRenderObjectHandle.h"
#include "render/batched/BRGRenderProperticesSchema.h"
#include "render/batched/BRGRenderWindowGroup.h"

namespace orrin::BRGRender {

/// Draws the world's meshes instanced, from values that stay on the GPU. Nothing is batched until the game-rules module
/// has called `Init`; objects come in through `BRGRenderer`.
///
/// Each late update takes a snapshot and starts a job that writes what has changed into the windows. The first camera
/// waits for it and uploads those windows, and every camera culls in a job of its own. Main thread only.
class BRGRenderManager : public SingletonMono<BRGRenderManager> {
public:
    static void Describe(TypeBuilder<BRGRenderManager>& type);

    /// Does nothing when it is set up already, without a schema, or on a device without instancing.
    void Init(const AssetRef<BRGRenderProperticesSchema>& schema);
    /// Removes every object, and frees all that it holds on the GPU. Disabling does it too.
    void Clear();

    bool SupportBRGRender(const AssetRef<Shader>& shader) const;
    /// `group` is null on a miss, and otherwise lives until `Clear`.
    bool FindWindowGroup(const AssetRef<Shader>& shader, BRGRenderWindowGroup*& group) const;
    /// Null until `Init`.
    BRGRenderBufferPool* BufferPool() const { return m_BufferPool.get(); }

    /// False, with the empty handle, when the material's shader is not batched. The object follows `parentTransform`,
    /// and is no longer drawn once that is destroyed.
    bool AddRenderObject(const AssetRef<Mesh>& mesh, const AssetRef<Material>& material, const Bounds& bounds,
                         Ref<Transform> parentTransform, int32_t renderLayer, BRGRenderObjectHandle& handle);
    void RemoveRenderObject(NonSequenceSetId id);

    bool ContainsObject(NonSequenceSetId id) const { return m_TotalObjects.Contains(id); }
    bool TryGetObject(NonSequenceSetId id, BRGRenderObjectInfo& info) const {
        return m_TotalObjects.TryGetValue(id, info);
    }
    /// For writing in place, until the next object is added. Throws for a stale id.
    BRGRenderObjectInfo& GetObjectInfo(NonSequenceSetId id) { return m_TotalObjects.GetValueRefrence(id); }
    BRGRenderWindowGroup& GroupOf(const BRGRenderObjectInfo& info) const {
        return Deref(At(m_TotalGroup, info.GroupId).group);
    }

private:
    static constexpr int32_t k_FirstCapacity = 100;

    /// One for each entry of the schema.
    struct GroupEntry {
        AssetRef<Shader> shader;
        /// Null for a shader that is not batched.
        std::unique_ptr<BRGRenderWindowGroup> group;
        BRGRenderWindowGroupInfo snapshot;
    };

    void OnAwake() override {}
    void OnDestroyd() override { Clear(); }
    void OnEnabled() override { Init(m_Schema); }
    void OnDisabled() override { Clear(); }
    void OnLateFrame() override;

    std::unique_ptr<BRGRenderWindowGroup> MakeGroup(int32_t id, const BRGShaderInfo& info) const;
    void BeginProperticesUpdate();
    void CollectCommands();
    void EndProperticesUpdate();
    JobHandle OnPerformCulling(const BatchCullingContext& context, BatchCullingOutput& output);

    AssetRef<BRGRenderProperticesSchema> m_Schema;
    std::unique_ptr<BRGRenderBufferPool> m_BufferPool;
    std::vector<GroupEntry> m_TotalGroup;
    NativeNonSequenceSet<BRGRenderObjectInfo> m_TotalObjects{k_FirstCapacity};
    /// By the index of an object's id.
    std::vector<Ref<Transform>> m_TotalObjectTransform;

    std::vector<BRGRenderCommandInfo> m_CommandsList;
    std::vector<BatchDrawRange> m_BatchDrawRangeList;
    int32_t m_SnapshotObjectCount = 0;
    bool m_ProperticesUpdateRunning = false;
    JobHandle m_ProertyUpdateHandle;
};

} // namespace orrin::BRGRender
