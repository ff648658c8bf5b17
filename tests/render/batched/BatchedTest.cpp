/*
 * Tests the batched renderer from its window pool up to the scene components, judging it by the
 * counts of a recording device and by bytes read back from the first window. The fixture leaves
 * the manager without a schema, so a test can first change the schema or the device capabilities,
 * then call Init, place objects and run frames. Changes reach the windows and the counters when a
 * frame runs, which is why the helpers run frames before they report. The pool tests build small
 * pools of their own instead.
 */
#include "engine/gfx/device/RecordingDevice.h"
#include "engine/gfx/resources/GraphicsBuffer.h"
#include "render/batched/Props.h"

namespace orrin::test {
namespace {

using enum BRGRenderPropertyType;

// Bytes in one window when batches use constant buffers. The upload test divides by it, so it has
// to match the size that the manager picks.
constexpr size_t k_Window = 16384;

class BatchedTest : public FrameworkTest {
protected:
    void Init() { manager->Init(schema); }

    // Zeroes the counters first, so the result covers just the frames run here, including uploads
    // left pending by earlier setters.
    RecordingDevice::Counts CountFrame() {
        device.counts = {};
        RunFrames();
        return device.counts;
    }

    /// An object's value in the first window.
    float UploadedFloat(PropertyId id, int slot = 0) {
        // Sends pending values to the buffer; without it the bytes read below could be those of an
        // earlier upload.
        RunFrames();
        BRGRenderWindowGroup* group = nullptr;
        manager->FindWindowGroup(material->shader(), group);
        const BRGRenderWindowDescriptor& layout = Deref(group).Desciptor;
        AssetRef<GraphicsBuffer> buffer;
        std::byte* window = nullptr;
        // Looks at window 0 alone, so the object has to sit in the first window, and slot counts
        // within it.
        manager->BufferPool()->GetBufferInfo(0, buffer, window);
        const auto property = std::ranges::find(layout.CustomProperticesDesc, id, &BRGRenderProperty::NameID);
        float value = 0;
        // Values of one property lie side by side, so the slots of a float are 4 bytes apart: with
        // a start of 15792, slot 2 is read at 15800. The id has to name a float of the layout,
        // because the stride is fixed and the search result is dereferenced directly.
        std::memcpy(&value, &Deref(window) + layout.StartOf(*property) + slot * sizeof(value), sizeof(value));
        return value;
    }

    RecordingDevice& device = RecordingDevice::Current();
    Ref<Camera> camera = MakeCamera();
    Ref<BRGRenderManager> manager = BRGRenderManager::Instance();
    AssetRef<BRGRenderProperticesSchema> schema = BRGRenderProperticesSchema::ForWorldShader();
    AssetRef<Material> material = WorldMaterial();
    MaterialPropSet overrides;
};

TEST_F(BatchedTest, WindowsAreUnpaddedArrays) {
    const auto startsOf = [](const BRGRenderWindowDescriptor& layout) {
        std::vector<uint32_t> starts;
        for (const BatchMetadata& entry : layout.GraphicsMetaDatas) {
            // XOR takes the per-instance bit out. An entry that lacked the bit would gain it here,
            // and its start would no longer match.
            starts.push_back(entry.value ^ BatchMetadata::k_PerInstance);
        }
        return starts;
    };
    // Each object takes two 48-byte values, so 16384 / 96 gives 170 objects and the second array
    // starts at 170 * 48 = 8160.
    EXPECT_THAT(startsOf({k_Window, {}}), testing::ElementsAre(0, 8160));
    // The 16 and 4 bytes of _A and _B raise an object to 116 bytes, which leaves room for 141. The
    // arrays start at 141 * 48 = 6768, at twice that, and at 13536 + 141 * 16 = 15792; the last
    // one ends at 16356, inside the window.
    EXPECT_THAT(startsOf({k_Window, {{"_A", Float4}, {"_B", Float}}}), testing::ElementsAre(0, 6768, 13536, 15792));
}

TEST_F(BatchedTest, AWindowIsGivenBackOnlyOnce) {
    BRGRenderBufferPool pool(2 * k_Window, k_Window, 0, [](auto&, auto&) { return JobHandle(); });
    const BRGWindowBufferHandle first = pool.CreateWindowBuffer({});
    // Index and batch id have to agree: index 1 with the id of window 0 is refused.
    EXPECT_FALSE(pool.RecycleWindowBuffer(1, first.BatchId));
    EXPECT_TRUE(pool.RecycleWindowBuffer(0, first.BatchId));
    EXPECT_FALSE(pool.RecycleWindowBuffer(0, first.BatchId));
    // Had the second recycle freed index 0 twice, two of these windows would share it and the
    // check of index 1 would fail. Three windows need two buffers of two, hence the capacity of 4.
    for (int i = 0; i < 3; ++i) {
        pool.CreateWindowBuffer({});
        EXPECT_TRUE(pool.BufferUsing(i));
    }
    EXPECT_EQ(pool.WindowCapacity(), 4);
}

TEST_F(BatchedTest, AHandleOfAWindowGivenBackOrOfAGonePoolDoesNothing) {
    auto pool =
        std::make_unique<BRGRenderBufferPool>(2 * k_Window, k_Window, 0, [](auto&, auto&) { return JobHandle(); });
    BRGWindowBufferHandle stale = pool->CreateWindowBuffer({});
    BRGWindowBufferHandle copy = stale;
    copy.Release();
    // Takes over window 0 under a new batch id, so stale still has the right index but no longer
    // the right id.
    BRGWindowBufferHandle holder = pool->CreateWindowBuffer({});
    BRGWindowBufferHandle orphan = pool->CreateWindowBuffer({});
    ASSERT_TRUE(pool->BufferUsing(0));

    // The stale one names the window that the holder has now.
    const auto isInert = [](BRGWindowBufferHandle& handle) {
        AssetRef<GraphicsBuffer> buffer;
        std::byte unchanged{};
        // Starts non-null, so the final !window proves that GetBufferInfo clears its output on
        // failure.
        std::byte* window = &unchanged;
        const bool hasInfo = handle.GetBufferInfo(buffer, window);
        handle.UploadBufferData();
        handle.Release();
        return !handle.IsVaild() && !hasInfo && !buffer && !window;
    };
    EXPECT_TRUE(isInert(stale));
    EXPECT_TRUE(holder.IsVaild());
    EXPECT_FALSE(pool->RecycleWindowBuffer(0, stale.BatchId));
    EXPECT_TRUE(pool->BufferUsing(0));

    const auto group = std::make_unique<BRGRenderWindowGroup>(0, *pool, BRGRenderWindowDescriptor(k_Window, {}));
    BRGRenderObjectInfo object;
    group->AddObject(Mesh::Quad(), material, {}, object);
    // The group outlives its pool while it still has an object. Collecting and adding then throw,
    // but removing has to work, so that teardown in this order can finish.
    pool.reset();
    EXPECT_TRUE(isInert(orphan));
    BRGRenderWindowGroupInfo snapshot;
    std::vector<BRGRenderCommandInfo> commands;
    int32_t offset = 0;
    EXPECT_THROW(group->CollectCommandInfo(snapshot, commands, offset), NullReferenceError);
    BRGRenderObjectInfo another;
    EXPECT_THROW(group->AddObject(Mesh::Quad(), material, {}, another), NullReferenceError);
    group->RemoveObject(object);
    EXPECT_FALSE(group->CollectCommandInfo(snapshot, commands, offset)) << "it has no objects left";
}

TEST_F(BatchedTest, OnlyUsableEntriesOfTheSchemaAreBatched) {
    const AssetRef<Shader> disabled = Shader::Find("World/Terrain");
    const AssetRef<Shader> oversized = Shader::Find("Unlit/Opaque");
    // The second entry asks for 300 values of 64 bytes, or 19200 bytes per object, which is more
    // than a whole window of 16384.
    schema->ShaderPropertices = {{disabled, true},
                                 {oversized, false, std::vector<BRGPropertyInfo>(300, {"_Huge", Float4x4})},
                                 {material->shader(), false, {{"_A", Float}, {""}, {"_B", Float}}}};
    device.capabilities.supportsInstancing = false;
    Init();
    EXPECT_FALSE(manager->SupportBRGRender(material->shader()));

    device.capabilities.supportsInstancing = true;
    // Runs again so that the changed capability takes effect.
    Init();
    EXPECT_FALSE(manager->SupportBRGRender(disabled));
    EXPECT_FALSE(manager->SupportBRGRender(oversized));
    BRGRenderWindowGroup* group = nullptr;
    ASSERT_TRUE(manager->FindWindowGroup(material->shader(), group));
    EXPECT_EQ(group->Desciptor.CustomProperticesSizePerObj, 4);
    MakeProp(material);
    EXPECT_EQ(CountFrame().instances, 1);
}

TEST_F(BatchedTest, OnlyWindowsThatChangedAreUploaded) {
    Init();
    std::vector<Ref<CustomMeshRenderer>> props;
    std::generate_n(std::back_inserter(props), 200, [&] { return MakeProp(material); });
    // The parent lets a later step move this object without touching its own transform.
    props[0]->transform()->SetParent(SceneObject::Create()->transform());
    const RecordingDevice::Counts first = CountFrame();
    EXPECT_EQ(first.draws, 3);
    EXPECT_EQ(first.instances, 200);

    // Every draw sends its list of instances.
    const int64_t listBytes = CountFrame().uploadedBytes;
    EXPECT_EQ(listBytes, 200 * sizeof(float4));
    // Dividing as a double keeps a partial upload visible: 8192 extra bytes would give 0.5.
    const auto windowsUploaded = [&] { return (CountFrame().uploadedBytes - listBytes) / double{k_Window}; };

    overrides.SetFloat(ID_AdjustAlpha, 0.5f);
    props[100]->SetMaterialProperty(&overrides);
    EXPECT_EQ(windowsUploaded(), 1);
    // Neither call may mark the window: 0.5 is stored already, and ID_AdjustColor takes a vector,
    // not a single float.
    props[100]->SetMaterialPropertyFloatValue(&overrides, ID_AdjustAlpha, 0.5f);
    props[100]->SetMaterialPropertyFloatValue(&overrides, ID_AdjustColor, 3);
    EXPECT_EQ(windowsUploaded(), 0);
    // Objects 0 and 199 lie in different windows, so the moved parent and the moved object cost
    // one upload each. The 0 after that shows that the marks are gone once uploaded.
    props[0]->transform()->parent()->SetPosition({1, 0, 0});
    props[199]->transform()->SetPosition({1, 0, 0});
    EXPECT_EQ(windowsUploaded(), 2);
    EXPECT_EQ(windowsUploaded(), 0);
}

TEST_F(BatchedTest, RawBuffersHoldOneLargeWindowEach) {
    device.capabilities.usesConstantBatchBuffers = false;
    Init();
    for (int i = 0; i < 200; ++i) {
        MakeProp(material);
    }
    // The same 200 objects take three draws with 16384-byte windows; one window of 1 << 20 bytes
    // holds them all.
    EXPECT_EQ(CountFrame().draws, 1);
    EXPECT_EQ(manager->BufferPool()->BufferSizePerWindow(), 1 << 20);
    EXPECT_EQ(manager->BufferPool()->WindowCapacity(), 1);
}

TEST_F(BatchedTest, CullsByFrustumLayerAndState) {
    Init();
    const Ref<CustomMeshRenderer> prop = MakeProp(material, {0, 40, 0});
    // Stays out of view throughout, so a count of 1 below can only be prop.
    MakeProp(WorldMaterial(), {0, 99, 0});
    EXPECT_EQ(CountFrame().instances, 0);
    prop->transform()->SetLocalScale({-20, 1, 1});
    EXPECT_EQ(CountFrame().instances, 0) << "The radius takes the largest signed scale.";
    // The largest of 1, 20 and 1 widens the radius twentyfold, enough to reach the view from y =
    // 40; the largest of -20, 1 and 1 left it as it was.
    prop->transform()->SetLocalScale({1, 20, 1});
    EXPECT_EQ(CountFrame().instances, 1);

    camera->cullingMask = Layers::MaskOf(3);
    EXPECT_EQ(CountFrame().instances, 0);
    prop->sceneObject()->SetLayer(3);
    prop->OnLayerChanged();
    EXPECT_EQ(CountFrame().instances, 1);

    prop->sceneObject()->SetActive(false);
    EXPECT_EQ(CountFrame().instances, 0);
    prop->transform()->SetPosition({99, 0, 0});
    // This frame passes while the object is inactive, so activation has to pick up the current
    // pose rather than the last one seen.
    RunFrames();
    prop->sceneObject()->SetActive(true);
    EXPECT_EQ(CountFrame().instances, 0) << "It has moved away while it was hidden.";
}

TEST_F(BatchedTest, AReusedSlotStartsFromItsOwnPoseAndMaterial) {
    Init();
    // Placed out of view: a successor that inherited this pose would be culled, and the last count
    // would be 0.
    const Ref<CustomMeshRenderer> old = MakeProp(material, {99, 0, 0});
    overrides.SetFloat(ID_AdjustAlpha, 0.5f);
    old->SetMaterialProperty(&overrides);
    EXPECT_EQ(UploadedFloat(ID_AdjustAlpha), 0.5f);
    // Frees slot 0 for the next object, whose alpha of 1 has to come from its material and not
    // from the 0.5 left behind.
    old->Clear();
    MakeProp(material);
    EXPECT_EQ(UploadedFloat(ID_AdjustAlpha), 1);
    EXPECT_EQ(CountFrame().instances, 1);
}

TEST_F(BatchedTest, ExactlyOnePathDrawsAndOverridesFollow) {
    Init();
    const Ref<CustomMeshRenderer> prop = MakeProp(material);
    const Ref<MeshRenderer> plain = prop->GetComponent<MeshRenderer>();
    // The draw count and the enabled flag together name the path: both paths at once would give 2
    // draws, neither would give 0.
    const auto expectPath = [&](bool isPlain) {
        EXPECT_EQ(CountFrame().draws, 1);
        EXPECT_EQ(plain->enabled(), isPlain);
    };
    expectPath(false);
    overrides.SetFloat(ID_AdjustAlpha, 0.5f);
    prop->SetMaterialPropertyFloatValue(&overrides, ID_AdjustAlpha, 0.5f);
    // Any order but 0 used here moves the object to the plain renderer, and the alpha set while it
    // was batched has to follow into the property block.
    prop->SetSortingOrder(5);
    expectPath(true);
    EXPECT_EQ(plain->propertyBlock().GetFloat(ID_AdjustAlpha), 0.5f);
    prop->SetSortingOrder(0);
    expectPath(false);

    prop->SetBRGRenderVaild(false);
    overrides.SetFloat(ID_AdjustAlpha, 0.25f);
    // Set while the plain path draws, yet expected in the window after the return to the batch.
    prop->SetMaterialPropertyFloatValue(&overrides, ID_AdjustAlpha, 0.25f);
    expectPath(true);
    EXPECT_EQ(plain->propertyBlock().GetFloat(ID_AdjustAlpha), 0.25f);
    prop->SetBRGRenderVaild(true);
    expectPath(false);
    EXPECT_EQ(UploadedFloat(ID_AdjustAlpha), 0.25f);
    prop->SetMaterialProperty(nullptr);
    EXPECT_EQ(UploadedFloat(ID_AdjustAlpha), 1);

    prop->SetSortingOrder(5);
    // Called while the plain path is active, so it has to reset that renderer's sorting order as
    // well as stop the drawing.
    prop->Clear();
    EXPECT_EQ(CountFrame().draws, 0);
    EXPECT_EQ(plain->sortingOrder, 0);
}

TEST_F(BatchedTest, ValuesSetOneAtATimeAllReachTheWindow) {
    Init();
    const Ref<CustomMeshRenderer> prop = MakeProp(material);
    const auto set = [&](PropertyId id, float value) {
        overrides.SetFloat(id, value);
        prop->SetMaterialPropertyFloatValue(&overrides, id, value);
    };
    set(ID_AdjustAlpha, 0.5f);
    EXPECT_EQ(UploadedFloat(ID_AdjustAlpha), 0.5f);
    set(ID_FrameProperty, 7);
    set(ID_ShadowStrength, 0.25f);
    // Two values set between frames both arrive, and the alpha uploaded earlier survives them.
    EXPECT_EQ(UploadedFloat(ID_FrameProperty), 7);
    EXPECT_EQ(UploadedFloat(ID_ShadowStrength), 0.25f);
    EXPECT_EQ(UploadedFloat(ID_AdjustAlpha), 0.5f);
    // A whole set replaces every value at once.
    set(ID_FrameProperty, 8);
    // Overrules the 8 that has not been uploaded yet, so the window gets the material's own 0.
    prop->SetMaterialProperty(nullptr);
    EXPECT_EQ(UploadedFloat(ID_FrameProperty), 0);
    EXPECT_EQ(UploadedFloat(ID_AdjustAlpha), 1);
}

TEST_F(BatchedTest, ReleaseLeavesNoRegistrationHandleOrGpuObject) {
    Init();
    const Ref<CustomMeshRenderer> first = MakeProp(material);
    RunFrames();
    manager->Clear();
    // Baseline for the last check: what the device still holds once the batches are cleared.
    const size_t objectsWithoutBatches = device.liveObjectCount();

    Init();
    const AssetRef<BatchGroup> group = manager->BufferPool()->batchGroup();
    BRGRenderObjectHandle handle;
    ASSERT_TRUE(manager->AddRenderObject(Mesh::Quad(), material, {}, first->transform(), 0, handle));
    const Ref<SceneObject> asleep = SceneObject::Create("Asleep", nullptr, false);
    asleep->AddComponent<CustomMeshRenderer>()->SetRenderInfo(Mesh::Quad(), WorldMaterial(), {}, true);
    const Ref<CustomMeshRenderer> second = MakeProp(WorldMaterial());
    RunFrames();
    // One shared quad, three materials and one window. The inactive object counts too, since its
    // material is registered although it has not been active.
    EXPECT_EQ(group->registrationCount(), 5);
    asleep->Destroy();
    second->sceneObject()->Destroy();
    RunFrames(2);
    EXPECT_EQ(group->registrationCount(), 3) << "One mesh, one material and one window.";

    manager->Release();
    RunFrames(2);
    EXPECT_FALSE(group);
    EXPECT_FALSE(handle.IsVaild());
    // The handle outlived the manager, so these calls have to do nothing.
    handle.SetFloat(ID_AdjustAlpha, 0);
    handle.Release();
    // Cleanup of a renderer after the release must not bring the manager back, which the next line
    // checks.
    first->sceneObject()->DestroyImmediately();
    EXPECT_FALSE(BRGRenderManager::InstanceOrNone());
    EXPECT_EQ(device.liveObjectCount(), objectsWithoutBatches);
}

} // namespace
} // namespace orrin::test
