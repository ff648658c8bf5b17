/*
 * Draws registered objects in batches grouped by shader. Each late frame uploads the previous
 * update, collects commands and object data into one snapshot per group, and starts jobs that fill
 * the windows. The culling callback completes that update if it is still pending, then builds draw
 * commands from the same snapshots. An object's id.Index addresses both its info and its
 * transform, and its GroupId is an index into m_TotalGroup.
 */
#include "render/batched/BRGRenderManager.h"

#include "engine/gfx/resources/Material.h"
#include "engine/scene/types/Describe.h"

namespace orrin::BRGRender {
namespace {

constexpr size_t k_Kibibyte = 1 << 10;
constexpr size_t k_Mebibyte = 1 << 20;
constexpr int k_WindowsPerBatch = 4;
constexpr int k_RecordsPerBatch = 8;

// A negative count becomes 0 instead of wrapping to a huge size_t; 16 kibibytes give 16384.
size_t ToBytes(int32_t count, size_t unit) {
    return std::max(count, 0) * unit;
}

std::span<const Plane> PlanesOf(const BatchCullingContext& context) {
    // With offset and count both 0, all the planes are used. An offset of 6 with a count of 0
    // gives an empty span.
    const bool hasReceiverPlanes = context.receiverPlaneOffset > 0 || context.receiverPlaneCount > 0;
    return hasReceiverPlanes ? context.cullingPlanes.subspan(context.receiverPlaneOffset, context.receiverPlaneCount)
                             : context.cullingPlanes;
}

/// In a pass of its own, because between writes to the snapshot, whose memory the workers had last, it keeps stalling.
void ComputeWorldPoses(std::span<const Ref<Transform>> transforms) {
    for (const Ref<Transform> transform : transforms) {
        // Slots of removed objects, and those not yet assigned, are null.
        if (transform) {
            transform->localToWorldMatrix();
        }
    }
}

} // namespace

void BRGRenderManager::Describe(TypeBuilder<BRGRenderManager>& type) {
    type.Field("m_Schema", &BRGRenderManager::m_Schema);
}

void BRGRenderManager::Init(const AssetRef<BRGRenderProperticesSchema>& schema) {
    // A repeated call does nothing until Clear has reset the pool. Without a schema or instancing
    // no group is made, so AddRenderObject returns false for every shader.
    if (m_BufferPool || !schema || !Gpu::device().capabilities.supportsInstancing) {
        return;
    }
    m_Schema = schema;
    m_BufferPool = std::make_unique<BRGRenderBufferPool>(ToBytes(schema->GraphicBufferSize_MB, k_Mebibyte),
                                                         ToBytes(schema->bufferSizePerWindowConstant_KB, k_Kibibyte),
                                                         ToBytes(schema->bufferSizePerWindowRaw_KB, k_Kibibyte),
                                                         std::bind_front(&BRGRenderManager::OnPerformCulling, this));
    for (const BRGShaderInfo& info : schema->ShaderPropertices) {
        // A shader whose group is null still gets an entry, so that a group's id stays equal to
        // its position in the list.
        m_TotalGroup.push_back({info.shader, MakeGroup(static_cast<int32_t>(m_TotalGroup.size()), info)});
    }
}

std::unique_ptr<BRGRenderWindowGroup> BRGRenderManager::MakeGroup(int32_t id, const BRGShaderInfo& info) const {
    std::vector<BRGRenderProperty> properties;
    for (const BRGPropertyInfo& property : info.Propertices) {
        // The first empty name ends the list; properties after it are ignored.
        if (property.Name.empty()) {
            break;
        }
        properties.push_back({property.Name, property.Type});
    }
    BRGRenderWindowDescriptor descriptor(m_BufferPool->BufferSizePerWindow(), std::move(properties));
    // A count of 0 means that not even one instance fits in a window.
    if (info.DisableBRGRender || descriptor.InstanceCountPerWindow == 0) {
        return nullptr;
    }
    return std::make_unique<BRGRenderWindowGroup>(id, *m_BufferPool, std::move(descriptor));
}

void BRGRenderManager::Clear() {
    // The jobs hold pointers to the snapshots in m_TotalGroup, so they must finish before it is
    // cleared. The groups in turn were built on a reference to the pool, which therefore goes
    // last.
    m_ProertyUpdateHandle.Complete();
    m_ProperticesUpdateRunning = false;
    m_CommandsList.clear();
    m_BatchDrawRangeList.clear();
    m_TotalObjects.Clear();
    m_TotalObjectTransform.clear();
    m_TotalGroup.clear();
    m_BufferPool.reset();
}

bool BRGRenderManager::SupportBRGRender(const AssetRef<Shader>& shader) const {
    BRGRenderWindowGroup* group = nullptr;
    return FindWindowGroup(shader, group);
}

bool BRGRenderManager::FindWindowGroup(const AssetRef<Shader>& shader, BRGRenderWindowGroup*& group) const {
    const auto entry = std::ranges::find(m_TotalGroup, shader, &GroupEntry::shader);
    group = entry == m_TotalGroup.end() ? nullptr : entry->group.get();
    // A shader that is listed but has no group counts as not found.
    return group != nullptr;
}

bool BRGRenderManager::AddRenderObject(const AssetRef<Mesh>& mesh, const AssetRef<Material>& material,
                                       const Bounds& bounds, Ref<Transform> parentTransform, int32_t renderLayer,
                                       BRGRenderObjectHandle& handle) {
    handle = {};
    BRGRenderWindowGroup* group = nullptr;
    // The material is dereferenced without a check, so it must not be null. An unsupported shader
    // returns before anything is stored, with the handle already reset.
    if (!FindWindowGroup(material->shader(), group)) {
        return false;
    }
    const NonSequenceSetId id =
        m_TotalObjects.Add({.localBounds = bounds, .renderLayer = renderLayer, .enabled = true});
    // Follows the capacity of the object set, so that every id.Index it gives out is valid here
    // too.
    m_TotalObjectTransform.resize(m_TotalObjects.Capacity());
    m_TotalObjectTransform[id.Index] = parentTransform;
    group->AddObject(mesh, material, id, m_TotalObjects[id]);
    handle = {this, id};
    return true;
}

void BRGRenderManager::RemoveRenderObject(NonSequenceSetId id) {
    // Remove also hands back the info, which is still needed to find the group. If it reports
    // failure, nothing else is touched.
    if (BRGRenderObjectInfo info; m_TotalObjects.Remove(id, info)) {
        m_TotalObjectTransform[id.Index] = nullptr;
        GroupOf(info).RemoveObject(info);
    }
}

void BRGRenderManager::OnLateFrame() {
    // The running jobs use the snapshots that the next line refills, so they have to be completed
    // and uploaded first.
    EndProperticesUpdate();
    BeginProperticesUpdate();
}

void BRGRenderManager::BeginProperticesUpdate() {
    CollectCommands();
    ComputeWorldPoses(m_TotalObjectTransform);
    for (const auto& [id, info] : m_TotalObjects) {
        // Disabled objects and those whose transform is gone are left out of this frame's data.
        if (const Transform* transform = info.enabled ? m_TotalObjectTransform[id.Index].get() : nullptr) {
            GroupEntry& entry = m_TotalGroup[info.GroupId];
            entry.group->CollectObject(entry.snapshot, info, *transform);
        }
    }
    // With no commands the flag stays false, and EndProperticesUpdate skips the upload.
    m_ProperticesUpdateRunning = !m_CommandsList.empty();
    for (GroupEntry& entry : m_TotalGroup) {
        if (const auto windowCount = static_cast<int>(entry.snapshot.WindowArray.size())) {
            // Keeps a pointer into m_TotalGroup, so that list must not grow while jobs run. It
            // grows only in Init, which returns early as long as the pool exists.
            const auto update = [snapshot = &entry.snapshot](int window) { snapshot->UpdateWindow(window); };
            // Chains the groups' jobs into one handle, so that a single Complete waits for them
            // all.
            m_ProertyUpdateHandle =
                Jobs::Combine(m_ProertyUpdateHandle, Jobs::ScheduleParallelFor(windowCount, k_WindowsPerBatch, update));
        }
    }
}

void BRGRenderManager::CollectCommands() {
    m_CommandsList.clear();
    m_BatchDrawRangeList.clear();
    m_SnapshotObjectCount = 0;
    for (GroupEntry& entry : m_TotalGroup) {
        // Each range covers the commands that one group appended: groups adding 3 and 2 commands
        // give ranges starting at 0 and 3. The object count runs on across the groups in the same
        // way.
        const auto first = static_cast<uint32_t>(m_CommandsList.size());
        if (entry.group && entry.group->CollectCommandInfo(entry.snapshot, m_CommandsList, m_SnapshotObjectCount)) {
            const auto count = static_cast<uint32_t>(m_CommandsList.size() - first);
            m_BatchDrawRangeList.push_back({first, count, BRGRenderWindowGroup::GetFilterSetting()});
        }
    }
}

void BRGRenderManager::EndProperticesUpdate() {
    // Clearing the flag on entry makes further calls in the same frame return at once, so several
    // culling passes upload only once.
    if (!std::exchange(m_ProperticesUpdateRunning, false)) {
        return;
    }
    std::exchange(m_ProertyUpdateHandle, {}).Complete();
    for (const GroupEntry& entry : m_TotalGroup) {
        if (entry.group) {
            entry.group->UploadGraphicsBuffer(entry.snapshot);
        }
    }
}

JobHandle BRGRenderManager::OnPerformCulling(const BatchCullingContext& context, BatchCullingOutput& output) {
    if (m_CommandsList.empty()) {
        return {};
    }
    // The instance data has to be uploaded before the commands that draw from it are handed over.
    EndProperticesUpdate();
    output.drawCommands.resize(m_CommandsList.size());
    output.drawRanges = m_BatchDrawRangeList;
    // Has room for every collected object, as if all were visible. Both arrays get their full size
    // here because the parallel jobs write into them and can't let them grow.
    output.visibleInstances.resize(m_SnapshotObjectCount);
    // The output is captured by reference and the planes as a span, so the memory behind both must
    // last until the returned handle completes.
    const auto createCommand = [this, &output, planes = PlanesOf(context), mask = context.cullingLayerMask](int index) {
        const BRGRenderCommandInfo& record = m_CommandsList[index];
        output.drawCommands[index] =
            m_TotalGroup[record.GroupId].snapshot.CreateCommand(record, planes, mask, output.visibleInstances);
    };
    return Jobs::ScheduleParallelFor(static_cast<int>(m_CommandsList.size()), k_RecordsPerBatch, createCommand);
}

} // namespace orrin::BRGRender
