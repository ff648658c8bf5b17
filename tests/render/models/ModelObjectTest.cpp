/*
 * Follows ModelObjects from a record id to a visual in the scene and back, with assets published
 * from short JSON texts. Counted raises pending and its callback lowers it, so FinishLoads can
 * wait for 0 and then give the bind models three more frames. A model takes a parent, properties
 * and bind models before its visual is there, and the tests check that these arrive with it. They
 * also check what a release leaves behind: reference counts, children of the owner, and settings
 * on reused objects.
 */
#include "render/models/ModelObject.h"

#include "core/util/LayerUtil.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "fx/effects/EffectsTest.h"
#include "render/StaticShaderID.h"
#include "render/models/ModelRenderDataAsset.h"
#include "render/models/ModelRenderDataManager.h"
#include "render/models/Records.h"

namespace orrin::test {
namespace {

using namespace StaticShaderID;

class ModelObjectTest : public EffectsTest {
protected:
    enum Model : uint32_t { Knight = 1, Sword, Tinted, Cart, Wagon, Lost, Strange, Missing, Misnamed };
    enum Bind : uint32_t { Weapon = 1, Aura, Nameless };

    ModelObjectTest() {
        ModelRenderDataManager::Instance().Create();
        Publish("Figures.json", R"({"$type": "MeshRenderObjectAsset", "AdjustColors": ["#FF0000", "#00FF00"],
            "datas": [{"fbxName": "Sword"}, {"fbxName": "Knight", "BindPoints": ["P_Hand"]}]})");
        Publish("Cart.template.json", R"({"components": [{"$type": "Animator"}],
            "children": [{"name": "Wheel", "components": [{"$type": "MeshRenderer"}]}]})");
        // Type 0 takes a mesh by name out of a shared asset, type 1 takes a template, and type 9
        // is neither. Tinted lists the bind ids 0 and 99, which have no record, around a real one.
        SetRecords<ScpModel>({{Knight, 0, "Figures", "Knight", 2, {}, {}},
                              {Sword, 0, "Figures", "Sword", 1, {}, {}},
                              {Tinted, 0, "Figures", "Knight", 1, {0, Weapon, 99}, {{0, 0}, {1, 5}}},
                              {Cart, 1, "Cart", "", 1, {}, {}},
                              {Wagon, 1, "Cart", "", 1, {Weapon}, {}},
                              {Lost, 0, "Nowhere", "Knight", 1, {}, {}},
                              {Strange, 9, "", "", 1, {}, {}},
                              {Misnamed, 0, "Figures", "Knigth", 1, {}, {}}});
        // The lists of a bind record are read by the same index: Sword is second in Weapon, so it
        // takes P_Hand and the offset (0, 1, 0), not the first row. Nameless has two models and
        // one name, so its second model has no row to read.
        SetRecords<ScpBindModel>({{Weapon, {Strange, Sword}, {}, {"", "P_Hand"}, {}, {{9, 9, 9}, {0, 1, 0}}, {}},
                                  {Aura, {}, {7}, {}, {}, {}, {}},
                                  {Nameless, {Sword, Sword}, {}, {""}, {}, {}, {}}});
    }

    std::shared_ptr<ModelObject> Begin(uint32_t id, bool shadows = true) {
        return ModelObject::Create(id, owner, Counted(), shadows);
    }

    // The count goes up as soon as the callback is made, so make one just for a load that will
    // call back; otherwise FinishLoads waits in vain.
    ModelObject::LoadCallBack Counted() {
        ++pending;
        return [this](ModelObject&) { --pending; };
    }

    /// Also for the bind models that the loads bring with them.
    void FinishLoads() {
        ASSERT_TRUE(RunUntil([&] { return pending == 0; }));
        RunFrames(3);
    }

    std::shared_ptr<ModelObject> Load(uint32_t id, bool shadows = true) {
        auto model = Begin(id, shadows);
        FinishLoads();
        return model;
    }

    int pending = 0;
};

TEST_F(ModelObjectTest, ModelsOfOneRecordShareOneLoad) {
    const auto data = ModelRenderDataManager::Instance().GetModelAsset(Knight);
    auto first = Begin(Knight);
    auto second = Begin(Knight);
    const Ref<Transform> elsewhere = MakePoint({0, 0, 5});
    second->SetParent(elsewhere, false);
    FinishLoads();
    EXPECT_EQ(first->transform->localScale(), float3(2));
    EXPECT_EQ(second->transform->position(), float3(0, 0, 5));
    EXPECT_TRUE(first->GetBindPointTransform("P_Hand"));

    // The asset is in by now, so the callback runs inside Create and nothing is pending
    // afterwards.
    auto third = Begin(Knight);
    EXPECT_EQ(pending, 0);
    // This release and the one in the loop must count once together, or RefCount wouldn't come out
    // as 0.
    third->Release();
    for (auto* model : {&first, &second, &third}) {
        ReleaseModel(*model);
    }
    EXPECT_EQ(data->RefCount(), 0);
    EXPECT_EQ(owner->childCount(), 0);
}

TEST_F(ModelObjectTest, BadRecordsGiveNoVisualAndAFailedLoadIsTriedAgain) {
    EXPECT_FALSE(ModelObject::Create(Strange, owner, {}, true));
    EXPECT_FALSE(Begin(Missing)->transform);
    EXPECT_EQ(pending, 0);
    auto misnamed = Load(Misnamed);
    EXPECT_THAT(
        console.TakeWarnings(),
        testing::ElementsAre(R"(ScpModel 9: MeshName "Knigth" names no mesh of Figures, which has "Sword", "Knight"; )"
                             "the model shows nothing"));
    ReleaseModel(misnamed);

    auto model = Load(Knight);
    // The change is accepted, since the failure shows later: the callback still comes, but the old
    // visual is gone and there is no new one.
    ASSERT_TRUE(model->SetScpId(Lost, Counted()));
    FinishLoads();
    EXPECT_FALSE(console.TakeErrors().empty());
    EXPECT_FALSE(model->transform);
    EXPECT_EQ(owner->childCount(), 0);
    ReleaseModel(model);

    AssetManager::Instance().UnloadUnusedAssets(-1, true);
    PublishAsset("Nowhere", LoadNow("Figures"));
    EXPECT_TRUE(Load(Lost)->GetBindPointTransform("P_Hand"));
}

TEST_F(ModelObjectTest, CallbacksMayReleaseOthersAndChangeTheModel) {
    std::shared_ptr<ModelObject> second;
    // Both models wait for one load. The first callback releases the second model, whose own
    // callback must then not run, and gives its own model another record while it is still being
    // told of this one.
    auto first = ModelObject::Create(
        Knight, owner,
        [&](ModelObject& model) {
            ReleaseModel(second);
            model.SetScpId(Sword, Counted());
        },
        true);
    second = ModelObject::Create(
        Knight, owner, [](ModelObject&) { FAIL(); }, true);
    ASSERT_TRUE(RunUntil([&] { return !second; }));
    FinishLoads();
    EXPECT_FALSE(first->GetBindPointTransform("P_Hand"));

    // A model made from a mesh asset can't turn into a template one. The refusal comes at once and
    // the callback isn't called, the second time as well.
    EXPECT_FALSE(first->SetScpId(Cart, [](ModelObject&) { FAIL(); }));
    EXPECT_FALSE(first->SetScpId(Cart, [](ModelObject&) { FAIL(); }));
    ModelRenderDataManager::Instance().Release();
    ReleaseModel(first);
    EXPECT_EQ(owner->childCount(), 0);
}

TEST_F(ModelObjectTest, BindModelsWaitForTheVisualAndTakeTheirOwnRow) {
    const auto sword = Load(Sword);
    auto model = Begin(Knight);
    model->RemoveBindModel(model->AddBindModel(Weapon));
    model->AddBindModel(99);
    const NonSequenceSetId weapon = model->AddBindModel(Weapon);
    model->materialPropSet().SetFloat(ID_AdjustAlpha, 0.5f);
    FinishLoads();
    const Ref<Transform> hand = model->GetBindPointTransform(0);
    ASSERT_EQ(hand->childCount(), 1);
    EXPECT_EQ(hand->GetChild(0)->localPosition(), float3(0, 1, 0));
    model->RemoveBindModel(weapon);
    EXPECT_EQ(hand->childCount(), 0);
    EXPECT_THROW(model->AddBindModel(Nameless), IndexOutOfRangeError);

    model->SetScpId(Tinted, Counted());
    // One Weapon comes from Tinted's record and one from this call, which makes 2 on the new hand.
    // The old hand gets neither.
    model->AddBindModel(Weapon);
    EXPECT_EQ(hand->childCount(), 0);
    FinishLoads();
    EXPECT_EQ(model->GetBindPointTransform(0)->childCount(), 2);
    float4 tint{};
    model->materialPropSet().GetVector(ID_AdjustColor, tint);
    EXPECT_EQ(tint, float4(0, 1, 0, 1));
    ReleaseModel(model);
}

TEST_F(ModelObjectTest, RecordsThatBindEachOtherAreRefused) {
    SetRecords<ScpModel>(
        {{Knight, 0, "Figures", "Knight", 1, {Weapon}, {}}, {Sword, 0, "Figures", "Sword", 1, {Aura}, {}}});
    SetRecords<ScpBindModel>({{Weapon, {Sword}, {}, {""}, {}, {}, {}}, {Aura, {Knight}, {}, {""}, {}, {}, {}}});
    // Knight binds Sword, which binds Knight again. The chain is broken with one error and nothing
    // is bound, where following it would have no end.
    auto model = Load(Knight);
    EXPECT_EQ(console.TakeErrors().size(), 1U);
    EXPECT_EQ(model->transform->childCount(), 0);
    ReleaseModel(model);
}

TEST_F(ModelObjectTest, TemplateModelGoesBackAsItCame) {
    const auto sword = Load(Sword);
    auto model = Begin(Wagon, false);
    model->materialPropSet().SetFloat(ID_AdjustAlpha, 0.5f);
    model->AnimPlayer()->SetSpeed(2);
    FinishLoads();
    const Ref<Renderer> wheel = model->transform->Find("Wheel")->GetComponent<Renderer>();
    // The template has no P_Hand, so the sword hangs on the root, after Wheel. It is a model of
    // its own, and the wagon's later change of alpha doesn't reach it.
    const Ref<Renderer> bound = model->transform->GetChild(1)->GetComponent<Renderer>();
    EXPECT_EQ(wheel->propertyBlock().GetFloat(ID_AdjustAlpha), 0.5f);
    EXPECT_EQ(wheel->sceneObject()->layer(), LayerUtil::Layer_ShadowDisable);
    EXPECT_TRUE(model->AnimPlayer()->Readly());
    model->materialPropSet().SetFloat(ID_AdjustAlpha, 0.25f);
    EXPECT_EQ(wheel->propertyBlock().GetFloat(ID_AdjustAlpha), 0.25f);
    EXPECT_NE(bound->propertyBlock().GetFloat(ID_AdjustAlpha), 0.25f);

    EXPECT_TRUE(model->SetScpId(Missing, Counted()));
    EXPECT_EQ(pending, 0);
    EXPECT_FALSE(model->transform);
    EXPECT_FALSE(model->AnimPlayer()->Readly());
    // The reference is still good after the model has given its visual up, so it shows the state
    // in which the object went back.
    EXPECT_TRUE(wheel->propertyBlock().isEmpty());
    EXPECT_EQ(wheel->sceneObject()->layer(), LayerUtil::Layer_Default);
}

TEST_F(ModelObjectTest, ModelsCarryEffectsAndEffectsShowModels) {
    Start(R"({"id": 7, "objInfo": {"type": "ModelId", "modelId": 2}})");
    const auto sword = Load(Sword);
    auto model = Load(Knight);
    model->AddBindModel(Aura);
    RunFrames(3);
    ASSERT_EQ(Shown().size(), 1U);
    EXPECT_THAT(Shown()[0]->position(), IsNear(owner->position()));
    ReleaseModel(model);
    RunFrames(20);
    EXPECT_TRUE(Shown().empty());
}

} // namespace
} // namespace orrin::test
