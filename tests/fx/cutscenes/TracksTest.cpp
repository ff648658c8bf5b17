/*
 * Checks the custom timeline tracks by running a Director one second per frame and reading the
 * scene after each frame. Author builds a cutscene with a single track bound to the child "Actor",
 * Play clones it and starts its Director, and Trace samples a transform's local x. The first frame
 * after Play shows time 0, so the n-th value of a fresh trace belongs to second n - 1. The knight
 * asset is made in memory and handed to the templates by a key lookup.
 */
#include "core/util/LayerUtil.h"
#include "engine/anim/timeline/Director.h"
#include "engine/base/time/Clock.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/types/Describe.h"
#include "fx/cutscenes/TimeLineRenderObject.h"
#include "render/previews/GPUSkinningMeshObjectPreview.h"
#include "render/skinning/GPUSkinningMeshRenderAsset.h"
#include "support/FrameworkTest.h"
#include "support/Ground.h"
#include "support/Publish.h"
#include "world/camera/CameraManager.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

/// In both of the knight's clips, which last four seconds, his hand's x is the time.
class CutsceneTracks : public FrameworkTest {
protected:
    CutsceneTracks() {
        Clock::SetFixedStep(1);
        BindPointGroup hand;
        // Five samples, 0 to 4, spread over four seconds put sample n at second n, which is what
        // makes x equal the time.
        for (float frame = 0; frame <= 4; ++frame) {
            hand.transformArray.push_back({.position = {frame, 0, 0}});
        }
        knight->BindPoints = {"P_Hand"};
        // "P_Hand" has index 0 in "Knight" but index 1 in "Rider". The rebuilding test relies on
        // this shift.
        knight->datas = {{"Knight", {"P_Hand"}}, {"Rider", {"P_Saddle", "P_Hand"}}};
        knight->Clips = {{"walk", 4, false, 5, 0, {hand}}, {"wave", 4, false, 5, 5, {hand}}};
    }

    /// One track of a kind, bound to the child "Actor"; each clip is {start, duration, param}.
    AssetRef<SceneTemplate> Author(const std::string& kind,
                                   const std::vector<std::tuple<double, double, std::string>>& clips) const {
        // Doubled braces are literal ones for fmt. An empty param leaves the field out altogether,
        // so the clip keeps its defaults.
        std::string list;
        for (const auto& [start, duration, param] : clips) {
            list += fmt::format(R"({}{{"start": {}, "duration": {}, "asset": {{"$type": "{}Clip"{}}}}})",
                                list.empty() ? "" : ",", start, duration, kind,
                                param.empty() ? "" : R"(, "param": )" + param);
        }
        // The kind names both types, for example "ShadowDisable" gives ShadowDisableTrack and
        // ShadowDisableClip. The lookup at the end answers "Knight" with the fixture's asset and
        // loads any other key, such as a published template.
        return ParseTemplate(
            R"({"components": [{"$type": "Director", "bindings": [{"track": "T", "object": "Actor"}],
            "timeline": {"$type": "Timeline", "minDuration": 20, "tracks": [
                {"name": "T", "$type": ")" +
                kind + R"(Track", "clips": [)" + list + R"(]}]}}],
            "children": [{"name": "Actor", "children": [{"name": "P_Hand"}], "components": [
                {"$type": "TimeLineRenderObject", "m_RenderData": "Knight", "m_MeshName": "Knight", "m_IsAnim": true,
                 "m_BindPoints": ["Actor/P_Hand"]}]}]})",
            [this](const std::string& key) { return key == "Knight" ? knight.As<Asset>() : LoadNow<Asset>(key); });
    }

    static Ref<Director> Play(const AssetRef<SceneTemplate>& cutscene) {
        const auto director = cutscene->root()->Clone()->GetComponent<Director>();
        director->Play();
        return director;
    }

    static std::string Line(float fromX, float toX) {
        return fmt::format(
            R"({{"curve": {{"totalPoints": [{{"position": [{}, 0, 0]}}, {{"lengthStep": 1000, "position": [{}, 0, 0]}}]}}}})",
            fromX, toX);
    }

    /// Its local x in each of the next frames.
    static std::vector<float> Trace(Ref<Transform> moved, int frames) {
        std::vector<float> xs;
        while (frames-- > 0) {
            RunFrames();
            xs.push_back(moved->localPosition().x);
        }
        return xs;
    }

    const AssetRef<GPUSkinningMeshRenderAsset> knight = MakeAsset<GPUSkinningMeshRenderAsset>();
};

TEST_F(CutsceneTracks, CurveMoveHoldsItsPoseBetweenClipsAndSnapsAfterASeek) {
    const auto director = Play(Author(
        "CustomCurveMove", {{1.5, 2, Line(10, 14)}, {4.5, 1, "{}"}, {8, 2, Line(20, 22)}, {8, 2, Line(30, 32)}}));
    const Ref<Transform> actor = director->transform()->Find("Actor");
    // Before the first clip the actor already has its start pose, 10. At second 2 the clip is 0.5
    // of 2 s in, so x = 10 + 4 * 0.25 = 11, and at 3 it is 13. From 4 on it holds 14, and the clip
    // with an empty curve at 4.5 changes nothing.
    EXPECT_THAT(Trace(actor, 7), ElementsAre(10, 10, 11, 13, 14, 14, 14));
    director->SetTime(12);
    // Both clips that start at 8 are over at 12. The first one listed decides, so the result is 22
    // and not 32.
    EXPECT_THAT(Trace(actor, 1), ElementsAre(22));
    director->Pause();
    director->SetTime(0);
    // A seek takes effect on the next frame even while the director is paused.
    EXPECT_THAT(Trace(actor, 1), ElementsAre(10));
}

TEST_F(CutsceneTracks, InstancesOfOneTimelineMoveTheirOwnActorsAndSurviveTheirLoss) {
    const AssetRef<SceneTemplate> cutscene = Author("CustomCurveMove", {{0, 4, Line(0, 4)}});
    const auto first = Play(cutscene);
    RunFrames(2);
    const auto second = Play(cutscene);
    // The first director has shown seconds 0 and 1 and now shows 2, while the second one starts at
    // 0 in the same frame. State kept in the shared timeline asset instead of per instance would
    // mix the two up.
    EXPECT_THAT(Trace(first->transform()->Find("Actor"), 1), ElementsAre(2));
    first->transform()->Find("Actor")->sceneObject()->DestroyImmediately();
    EXPECT_THAT(Trace(second->transform()->Find("Actor"), 2), ElementsAre(1, 2));
    // No expectation follows: the point is that a director whose actor is gone can be restarted
    // and run past the clip's end at 4.
    first->Stop();
    first->Play();
    second->sceneObject()->DestroyImmediately();
    RunFrames(6);
}

TEST_F(CutsceneTracks, AnimationRunsOnThroughAPauseAndKeepsThatTimeUntilAnotherIsAskedFor) {
    const auto director = Play(Author("GPUSkinningAnim", {{0, 2.5, R"({"animName": "walk", "continueIfPaused": true})"},
                                                          {3, 1, R"({"animName": "wave"})"}}));
    const Ref<Transform> hand = director->transform()->Find("Actor/P_Hand");
    EXPECT_THAT(Trace(hand, 2), ElementsAre(0, 1));
    director->Pause();
    EXPECT_THAT(Trace(hand, 1), ElementsAre(2));
    director->Play();
    // The animation went on to 2 during the pause, so it shows 3 when the timeline is at 2. At 3
    // "wave" begins afresh from 0, reaches 1 when its clip ends, and stays there.
    EXPECT_THAT(Trace(hand, 4), ElementsAre(3, 0, 1, 1));
}

TEST_F(CutsceneTracks, ShadowIsOffStrictlyInsideAClipAlsoWithoutARenderObject) {
    const AssetRef<SceneTemplate> cutscene = Author("ShadowDisable", {{1, 2, ""}});
    const auto preview = MeshRenderObjectPreview::CreatePreviewObject(nullptr, knight, "Knight", 0);
    const auto actor = cutscene->root()->GetComponentBelow<TimeLineRenderObject>();
    const JsonDocument fields(R"({"m_PreViewObject": ".", "m_MeshName": "Unknown"})");
    // The preview is written into the template's own component, so the clone made by Play refers
    // to the same preview. The lookup ignores the path it is given. The mesh name matches no entry
    // of the knight's data.
    actor->type().Read(actor.get(), fields.root(),
                       {.findObject = [&](std::string_view) { return preview->sceneObject().get(); }});

    const auto director = Play(cutscene);
    // The clip covers 1 to 3 and the frames show seconds 0 to 4, so only second 2 lies strictly
    // inside.
    for (const bool isOff : {false, false, true, false, false}) {
        RunFrames();
        EXPECT_EQ(preview->sceneObject()->layer() == LayerUtil::Layer_ShadowDisable, isOff) << director->time();
    }
}

TEST_F(CutsceneTracks, TemplateCopyIsBoundToTheCameraAndGoesWithAPause) {
    CameraManager::Instance().mainCamera = AddCameraAbove({});
    Publish("Caption.template.json", R"({"transform": {"scale": [3, 3, 3]}, "children": [
        {"active": false, "components": [{"$type": "Canvas"}]}]})");
    const auto director =
        Play(Author("PrefabInstector", {{0, 1.5, R"({"prefab": "Caption", "BindCamera": "MainCamera"})"}}));
    const auto copy = [&] {
        RunFrames();
        return director->transform()->Find("Caption(Clone)");
    };
    const Ref<Transform> first = copy();
    EXPECT_TRUE(first->sceneObject()->activeInHierarchy());
    // The copy does not keep the template's scale of 3.
    EXPECT_EQ(first->localScale(), float3(1));
    // The canvas sits on an inactive child, which the search would pass over without Include.
    const auto canvas = first->GetComponentBelow<Canvas>(Inactive::Include);
    EXPECT_EQ(canvas->worldCamera(), CameraManager::Instance().mainCamera);
    EXPECT_FLOAT_EQ(canvas->planeDistance(), 0.4f);

    director->Pause();
    EXPECT_FALSE(copy());
    // The pause left the time at 0, so this frame shows second 1, inside the 1.5 s clip, and makes
    // a new copy. The next shows 2 and the copy is gone.
    director->Play();
    EXPECT_TRUE(copy());
    EXPECT_FALSE(copy());
}

TEST_F(CutsceneTracks, RebuildingAnActorKeepsTheBindPointsWhoseNamesRemain) {
    const auto preview = MeshRenderObjectPreview::CreatePreviewObject(nullptr, knight, "Rider", 0);
    const Ref<TimeLineRenderObject> actor = preview->CovertToTimeLineObj();
    EXPECT_EQ(actor->name(), "Rider");
    EXPECT_THAT(actor->GetAnimNames(), ElementsAre("walk", "wave"));
    const Ref<Transform> saddle = actor->GetBindPointTransform(0);
    const Ref<Transform> hand = actor->GetBindPointTransform("P_Hand");
    EXPECT_EQ(hand->siblingIndex(), 1);

    // "Knight" drops the saddle and moves the hand from index 1 to 0, keeping the same transform
    // so that whatever holds it stays valid. An unknown name then leaves the bind points as they
    // are.
    actor->SetMeshName("Knight");
    actor->SetMeshName("Unknown");
    actor->SetShadowEnable(false);
    RunFrames();
    EXPECT_FALSE(preview || saddle || actor->GetBindPointTransform(1));
    EXPECT_EQ(actor->GetBindPointTransform(0), hand);
    EXPECT_EQ(actor->transform()->childCount(), 1);

    actor->SetRenderData(MakeAsset<MeshRenderObjectAsset>());
    EXPECT_TRUE(actor->GetAnimNames().empty());
}

} // namespace
} // namespace orrin::test
