/*
 * Gives effect tests a world in which an effect is played by id and its visuals are then looked up
 * in the scene. The constructor publishes a template and hooks asset delivery and the effect
 * manager into the Tweens step of the frame. A test calls Start with its table records, which also
 * makes the player, and then Bind to play an effect. TearDown releases the effect manager ahead of
 * the base's own cleanup.
 */
#pragma once

#include "core/app/Core.h"
#include "core/assets/AssetManager.h"
#include "core/assets/CustomDatas.h"
#include "engine/base/app/FrameStep.h"
#include "engine/base/time/Clock.h"
#include "fx/effects/EffectManager.h"
#include "fx/effects/EffectPlayer.h"
#include "support/FrameworkTest.h"
#include "support/Publish.h"

namespace orrin::test {

/// Has the template "Spark", and drives the managers, 16 frames to the second.
class EffectsTest : public FrameworkTest {
protected:
    using Point = EffectPlayerPointInfo;

    EffectsTest() {
        Clock::SetFixedStep(1.0f / 16);
        AssetManager::Instance().Create();
        // Delivery runs before the manager's update, so an instance asked for in the last frame is
        // already there when the update looks for it.
        OnFrameStep(FrameStep::Tweens).Add([] {
            DeliverInstances();
            EffectManager::Instance().Update();
        });
        AddTemplate("Spark", R"({"components": [{"$type": "ParticleSystem"}]})");
    }

    void TearDown() override {
        EffectManager::Instance().Release();
        FrameworkTest::TearDown();
    }

    /// One pass queues a request, and the next serves it.
    static void DeliverInstances() {
        AssetManager::Instance().Update();
        AssetManager::Instance().Update();
    }

    /// An instance is held throughout, so the template stays loaded and any other instance takes one frame.
    void AddTemplate(const std::string& key, const std::string& json) {
        Publish(key + ".template.json", json);
        m_Held.push_back(AssetManager::Instance().Instantiate(key, AssetType::Effect));
        m_Held.back()->ServeNow();
        m_Held.back()->mAsset()->SetActive(false);
    }

    /// Takes the records of the two tables as JSON.
    void Start(const std::string& bindRecords, const std::string& flyRecords = {}) {
        // Both arguments are the insides of JSON arrays, with records parted by commas, so an
        // empty string gives an empty table.
        Publish("Effects.json", R"({"$type": "EffectDataSet", "totalBindData": [)" + bindRecords +
                                    R"(], "totalFlyData": [)" + flyRecords + "]}");
        CustomDatas::Instance().Init({"Effects"});
        // A failed assertion leaves only this function; the player is then still null when the
        // test goes on.
        ASSERT_TRUE(RunUntil([] { return CustomDatas::Instance().LoadDone(); }));
        EffectManager::Instance().Create();
        player = EffectPlayer::Create(Point::Create(owner));
    }

    EffectHandle Bind(uint32_t id, std::string_view bindPoint = {}) {
        EffectHandle handle;
        EXPECT_TRUE(player->PlayBindEffectOneshot(id, handle, bindPoint));
        return handle;
    }

    static Ref<Transform> MakePoint(float3 position, Ref<Transform> parent = nullptr) {
        const Ref<Transform> point = SceneObject::Create("Point", parent)->transform();
        point->SetPosition(position);
        return point;
    }

    /// The active visuals under the shared roots.
    static std::vector<Ref<Transform>> Shown() {
        std::vector<Ref<Transform>> shown;
        const Ref<Transform> root = Core::GetRoot("EffectRoot");
        for (const char* name : {"EffectRoot_BindEffect", "EffectRoot_FlyEffect"}) {
            const Ref<Transform> kind = root->Find(name);
            // A root that was not found counts as having no children. Bound effects come before
            // flying ones in the result.
            for (int i = 0; kind && i < kind->childCount(); ++i) {
                if (kind->GetChild(i)->sceneObject()->activeSelf()) {
                    shown.push_back(kind->GetChild(i));
                }
            }
        }
        return shown;
    }

    const Ref<Transform> owner = MakePoint({1, 0, 0});
    std::shared_ptr<EffectPlayer> player;

private:
    std::vector<InstanceHandlerPtr> m_Held;
};

} // namespace orrin::test
