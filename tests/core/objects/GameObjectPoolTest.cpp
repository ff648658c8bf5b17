/*
 * Takes wrappers from the pool, uses and releases them, and looks at what the next user would
 * find. Idle empties hang under the pool's child Empty, so counting that child's children tells
 * how many are kept. Frames are run where the destruction of an object has to take effect before
 * the check.
 */
#include "core/objects/GameObjectPool.h"

#include "core/util/LayerUtil.h"
#include "engine/gfx/resources/Material.h"
#include "render/objects/GameObjectLineRenderer.h"
#include "render/objects/GameObjectSpriteRenderer.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

/// A kind from outside the core, whose layer does not follow the parent.
struct Probe : GameObjectBase {
    static constexpr GameObjectType k_Type = GameObjectType::BoxCollider;

    Probe(Ref<Transform> root, int layer) : GameObjectBase(k_Type, root, layer) {}

    void Init() override { calls.push_back("init"); }
    void OnLayerChanged() override { calls.push_back("layer"); }
    void OnRelease() override { calls.push_back("release"); }

    std::vector<std::string> calls;
};

class Wrappers : public FrameworkTest {
protected:
    Wrappers() { parent->sceneObject()->SetLayer(LayerUtil::Layer_UIModel); }

    template <class T = GameObjectEmpty>
    std::shared_ptr<T> Get() {
        return GameObjectPool::Instance()->GetObject<T>(T::k_Type, parent);
    }

    int idleEmpties() const { return GameObjectPool::Instance()->transform()->Find("Empty")->childCount(); }

    const Ref<Transform> parent = SceneObject::Create("Parent")->transform();
};

TEST_F(Wrappers, TheLastReturnedComesBackFirstAndReset) {
    const auto first = Get();
    const auto second = Get();
    // The pool starts with 100 idle empties, so two taken leave 98.
    EXPECT_EQ(idleEmpties(), 98);
    EXPECT_EQ(first->gameObject->layer(), LayerUtil::Layer_UIModel);
    first->transform->SetLocalPosition({1, 2, 3});
    second->Release();
    first->Release();
    // A second release must do nothing. If it stored first again, the second Get below would
    // return first and not second.
    first->Release();
    EXPECT_FALSE(first->gameObject->activeInHierarchy());
    EXPECT_EQ(first->gameObject->layer(), LayerUtil::Layer_Default);

    EXPECT_EQ(Get(), first);
    EXPECT_EQ(Get(), second);
    EXPECT_TRUE(first->gameObject->activeInHierarchy());
    EXPECT_EQ(first->transform->localPosition(), float3(0));
}

TEST_F(Wrappers, ARegisteredKindGetsItsHooksAndItsLayer) {
    GameObjectPool::RegisterKind<Probe>();
    const auto probe = Get<Probe>();
    // The layer comes from the kind, although the parent is on Layer_UIModel. Giving it at the
    // start calls no layer hook, and neither does the repeated SetLayer, so "layer" is noted once.
    EXPECT_EQ(probe->gameObject->layer(), LayerUtil::Layer_Collider);
    probe->SetLayer(LayerUtil::Layer_Terrain);
    probe->SetLayer(LayerUtil::Layer_Terrain);
    probe->Release();
    EXPECT_THAT(probe->calls, ElementsAre("init", "layer", "release"));

    EXPECT_THROW(GameObjectPool::Instance()->GetObject<Probe>(GameObjectType::Empty, parent), InvalidCastError);
    EXPECT_THROW(GameObjectPool::Instance()->GetObject<Probe>(GameObjectType::TypeMax, parent), IndexOutOfRangeError);
    EXPECT_EQ(idleEmpties(), 100);
}

TEST_F(Wrappers, ALineComesBackBlank) {
    const auto line = Get<GameObjectLineRenderer>();
    line->LineRenderer->SetPositionCount(3);
    line->LineRenderer->widthMultiplier = 2;
    line->SetColor(k_Black);
    line->Release();
    // Getting the same object back is required, since a fresh one would be blank anyway and prove
    // nothing.
    ASSERT_EQ(Get<GameObjectLineRenderer>(), line);
    EXPECT_EQ(line->LineRenderer->positionCount(), 0);
    EXPECT_EQ(line->LineRenderer->widthMultiplier, 1);
    EXPECT_EQ(line->LineRenderer->endColor, k_White);
}

TEST_F(Wrappers, ASpriteKeepsItsColourButNotItsOwnMaterial) {
    const auto sprite = Get<GameObjectSpriteRenderer>();
    const Ref<SpriteRenderer> renderer = sprite->gameObject->GetComponent<SpriteRenderer>();
    const AssetRef<Material> shared = renderer->sharedMaterial;
    sprite->SetColor(k_Black);
    // The queue is set on a material of the sprite's own, so the shared one keeps its value for
    // other users; Release puts the shared one back. The colour stays as it was, so the next user
    // has to set it.
    sprite->SetRenderQueue(1234);
    EXPECT_EQ(renderer->sharedMaterial->renderQueue(), 1234);
    sprite->Release();
    EXPECT_EQ(renderer->sharedMaterial, shared);
    EXPECT_NE(shared->renderQueue(), 1234);
    EXPECT_EQ(renderer->color, k_Black);
}

TEST_F(Wrappers, OneWithChildrenIsRefused) {
    const auto wrapper = Get();
    wrapper->SetName("Cell");
    SceneObject::Create("Child", wrapper->transform);
    // The refusal leaves the wrapper with its caller, still under its parent, rather than half
    // returned.
    EXPECT_THROW(wrapper->Release(), InvalidOperationError);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(testing::HasSubstr(" Cell  子节点未清理，无法回收!!")));
    EXPECT_EQ(wrapper->transform->parent(), parent);
}

TEST_F(Wrappers, DestroyedAndSurplusOnesAreNotKept) {
    const auto gone = Get();
    const auto doomed = Get();
    gone->gameObject->DestroyImmediately();
    gone->Release();
    // Unlike gone, doomed is only marked here and its object still exists when it is released.
    // Neither may be handed out among the 1005 below.
    doomed->gameObject->Destroy();
    doomed->Release();
    RunFrames();

    std::vector<std::shared_ptr<GameObjectEmpty>> many(1005);
    std::ranges::generate(many, [&] { return Get(); });
    EXPECT_EQ(parent->childCount(), 1005);
    std::ranges::for_each(many, &GameObjectEmpty::Release);
    RunFrames();
    // At most 1000 idle empties are kept; the five beyond that are destroyed, which the frame
    // before this check completes.
    EXPECT_EQ(idleEmpties(), 1000);
}

TEST_F(Wrappers, AReleaseAfterThePoolDoesNotBringItBack) {
    const auto wrapper = Get();
    GameObjectPool::Instance()->Release();
    RunFrames();
    // With the pool gone the wrapper has to get rid of its own object. Going through Instance
    // could create the pool anew, so the last check asks InstanceOrNone.
    wrapper->Release();
    RunFrames();
    EXPECT_FALSE(wrapper->gameObject);
    EXPECT_FALSE(GameObjectPool::InstanceOrNone());
}

} // namespace
} // namespace orrin::test
