/*
 * Checks a set of material overrides and the animations that write into it. The first fixture is
 * itself the owner of the set and notes each notification as a letter, so a test can compare the
 * whole sequence as one string. The second adds two published clips and a hand-set game time that
 * starts at 10, and collects what the end callbacks report: true for a clip that ran out, false
 * for one that was stopped or never found.
 */
#include "render/materials/MaterialPropSet.h"

#include "core/app/OrrinTime.h"
#include "core/assets/CustomDatas.h"
#include "engine/gfx/resources/Texture.h"
#include "engine/gfx/shading/ShaderValues.h"
#include "render/StaticShaderID.h"
#include "render/materials/MaterialPropAnimManager.h"
#include "support/FrameworkTest.h"
#include "support/Publish.h"

namespace orrin::test {
namespace {

using namespace StaticShaderID;
using testing::ElementsAre;

class Overrides : public FrameworkTest, public IMaterialPropObject {
protected:
    MaterialPropSet& materialPropSet() override { return set; }
    void MaterialPropChanged() override { heard += 'S'; }
    void OnMaterialPropertyFloatValueSet(PropertyId, float) override { heard += 'f'; }
    void OnMaterialPropertyVectorValueSet(PropertyId, float4) override { heard += 'v'; }
    void OnMaterialPropertyTextureValueSet(PropertyId, const AssetRef<Texture>&) override { heard += 't'; }

    // The set gets this object as its listener, so its changes arrive in the overrides above.
    MaterialPropSet set{this};
    std::string heard;
};

TEST_F(Overrides, OnlyChangesAreToldAndTheBlockMirrorsThem) {
    // Clearing an empty set and resetting an absent value are no changes, so nothing is noted.
    set.Clear();
    set.ResetFloat("_A");
    for (int i = 0; i < 2; ++i) {
        // NaN never equals itself, so a plain comparison would report the second round as a
        // change. The expected string has just one f.
        set.SetFloat("_A", NAN);
        set.SetVector("_B", float4(2));
        set.SetTexture("_C", Texture::White());
    }
    EXPECT_EQ(heard, "fvt");

    // Holding the block shows that resets edit this same object. With the last value gone the set
    // lets go of its pointer, and the block held here is left empty.
    const std::shared_ptr<PropertyBlock> block = set.PropertyBlock;
    set.ResetFloat("_A");
    EXPECT_FALSE(block->Has("_A"));
    EXPECT_EQ(block->GetVector("_B"), float4(2));
    set.ResetVector("_B");
    EXPECT_EQ(set.PropertyBlock->GetTexture("_C"), Texture::White());
    set.ResetTexture("_C");
    EXPECT_FALSE(set.HasPropertices || set.PropertyBlock);
    EXPECT_TRUE(block->isEmpty());
    EXPECT_EQ(heard, "fvtSSS");
}

TEST_F(Overrides, AMergeAddsAndNeverRemoves) {
    MaterialPropSet other;
    other.SetFloat("_A", 1);
    set.SetFloat("_B", 2);
    // The first merge brings in _A and is told once as a whole, not per value. The second finds
    // nothing new and stays silent. _B survives, so the sum is 1 + 2 = 3.
    set.MergeFrom(other);
    set.MergeFrom(other);
    EXPECT_EQ(heard, "fS");
    EXPECT_EQ(set.PropertyBlock->GetFloat("_A") + set.PropertyBlock->GetFloat("_B"), 3);
}

class MaterialAnims : public Overrides {
protected:
    // These must match the ids of the clips in the JSON below.
    static constexpr uint32_t k_Fade = 1;
    static constexpr uint32_t k_Flash = 2;

    MaterialAnims() {
        // The fade waits 0.5 s and runs for 2 s along a line from 0 to 1.5, with a target of 2.
        // The flash makes three passes of 1 s, and its first animation is not active.
        Publish("Anims.json", R"({"$type": "MaterialAnimData", "animClips": [
            {"id": 1, "animTime": 2, "delayTime": 0.5, "anims": [{"active": true, "type": "AdjustAlpha",
                "curve": {"keys": [[0, 0, 1.5, 1.5], [1, 1.5, 1.5, 1.5]]}, "targetValue": {"floatValue": 2}}]},
            {"id": 2, "animTime": 1, "isLoop": true, "loopCount": 3, "anims": [{"type": "VertexShake"},
                {"active": true, "type": "RimLight", "curve": {"keys": [[0, 4, 0, 0]]},
                 "targetValue": {"vectorValue": [1, 1, 1, 1]}}]}]})");
        CustomDatas::Instance().Init({"Anims"});
        // The clips load in the background, so frames must run until they have arrived.
        EXPECT_TRUE(RunUntil([] { return CustomDatas::Instance().LoadDone(); }));
        manager.Create();
        OrrinTime::time = 10;
    }

    // The manager is driven by hand. The same time may be given twice, which lets a test update
    // without time passing.
    void UpdateAt(float time) {
        OrrinTime::time = time;
        manager.Update();
    }

    MaterialPropAnimManager& manager = MaterialPropAnimManager::Instance();
    std::vector<bool> ends;
    MaterialAnimCallback noteEnd = [this](bool hasEnded) { ends.push_back(hasEnded); };
};

TEST_F(MaterialAnims, AClipWaitsRunsAndKeepsItsLastValueUntilStopped) {
    set.PlayMaterialPropAnim(k_Fade, noteEnd);
    // The delay has just run out at 10.5, and still nothing is written.
    UpdateAt(10.5);
    EXPECT_FALSE(set.HasPropertices);
    UpdateAt(11.5);
    // One of the two seconds has passed, so the curve is read at 0.5 and gives 0.75; times the
    // target of 2 that is 1.5.
    EXPECT_FLOAT_EQ(set.PropertyBlock->GetFloat(ID_AdjustAlpha), 1.5);
    // The clip ran out at 12.5 and holds 1.5 * 2 = 3. The second update shows that the end is told
    // just once.
    UpdateAt(20);
    UpdateAt(21);
    EXPECT_FLOAT_EQ(set.PropertyBlock->GetFloat(ID_AdjustAlpha), 3);
    // Playing the clip anew stops the one still holding its value: the value goes and its callback
    // hears false. The new one is still in its delay, so the set is empty.
    set.PlayMaterialPropAnim(k_Fade);
    EXPECT_FALSE(set.HasPropertices);
    EXPECT_THAT(ends, ElementsAre(true, false));
}

TEST_F(MaterialAnims, ALoopEndsAfterItsPassesEvenWhenTheyWerePaused) {
    NonSequenceSetId id;
    ASSERT_TRUE(manager.PlayAnim(k_Flash, &set, id, noteEnd));
    UpdateAt(12.9);
    // The curve stands at 4, yet the colour arrives as 1 and not as 4.
    EXPECT_EQ(set.PropertyBlock->GetVector(ID_RimLightColor), float4(1));
    manager.PauseAnim(id);
    // The three passes end at 13, but a paused clip does not report it. After going on it ends at
    // the same time of 13, so the pause was not added to its length.
    UpdateAt(13);
    EXPECT_THAT(ends, ElementsAre());
    manager.ContinueAnim(id);
    UpdateAt(13);
    EXPECT_THAT(ends, ElementsAre(true));
}

TEST_F(MaterialAnims, AnUnknownClipWarnsAndCallsBack) {
    set.PlayMaterialPropAnim(9, noteEnd);
    EXPECT_THAT(ends, ElementsAre(false));
    EXPECT_THAT(console.TakeWarnings(), ElementsAre(testing::HasSubstr("Not Found MaterialPropAnimClip id=9")));
}

TEST_F(MaterialAnims, CallbacksMayClearPlayAndDestroy) {
    // The fade ends first, at 12.5, and its callback clears the set. That stops the flash, whose
    // callback starts a new fade in the middle of the clearing.
    set.PlayMaterialPropAnim(k_Fade, [&](bool) { set.Clear(); });
    set.PlayMaterialPropAnim(k_Flash, [&](bool) { set.PlayMaterialPropAnim(k_Fade, noteEnd); });
    auto doomed = std::make_unique<MaterialPropSet>();
    // This callback destroys the set that is being updated. Its flash is still running then and
    // must vanish without a call.
    doomed->PlayMaterialPropAnim(k_Fade, [&](bool) { doomed.reset(); });
    doomed->PlayMaterialPropAnim(k_Flash, [](bool) { ADD_FAILURE(); });
    UpdateAt(12.75);
    UpdateAt(30);
    EXPECT_FALSE(doomed);
    set.Clear();
    // The new fade starts at 12.75 and has run out by 30, which gives true. The last Clear drops
    // the value it was holding, which gives false.
    EXPECT_THAT(ends, ElementsAre(true, false));
    EXPECT_FALSE(set.HasPropertices);
}

} // namespace
} // namespace orrin::test
