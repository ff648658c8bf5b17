/*
 * Checks the audio levels of a lake and of the background music while the camera moves about a
 * small map. The constructor creates the managers and hangs the sound points on `plain`, before
 * the test enters a layer built from that scene. Each stop waits until loading is quiet and then
 * compares both levels.
 */
#include "WorldTest.h"
#include "core/settings/LocalSaveDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "fx/audio/SonraAudioManager.h"
#include "support/GameData.h"
#include "world/ambience/WorldAudioManager.h"

namespace orrin::test {
namespace {

class Ambience : public WorldTest {
protected:
    Ambience() {
        SupplyEmptyGameData();
        LocalSaveDataManager::Instance().Create();
        SonraAudioManager::Instance().Create();

        const std::vector<float3> square = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
        const AssetRef<SceneAudioData> sounds = MakeAsset<SceneAudioData>();
        sounds->SetName("Plain_Default_Audio");
        sounds->sceneAudioData = {{{20, 0, 50}, 20, 10, "Lake", true, square},
                                  {{80, 0, 50}, 99, 0, "Lake", true, {}},
                                  {{20, 0, 20}, 0, 30, "Mill_3D", true, square}};
        // The null and the empty entry come before the real one, so loading has to get past both.
        plain->audioData = {nullptr, MakeAsset<SceneAudioData>(), sounds};
    }
};

TEST_F(Ambience, RisesTowardsItsAreaAsTheMusicFalls) {
    eye.position = {20, 10, 50};
    Enter("Map", MapOf("Plain", 1));
    WorldAudioManager::Instance().SwitchBGM("", "Music");
    EXPECT_TRUE(world.GetOrCreateScene({0, 0})->SceneAudioRoot().transform->Find("Mill_3D"));

    // The second point has the first one's outline and radius, and the mill has no fall-off.
    const struct {
        double x, z;
        float lake, music;
    } stops[] = {{20, 50, 100, 0}, {35, 50, 50, 50}, {50, 50, 0, 100},
                 {60, 50, 25, 75}, {20, 26, 5, 95},  {20, 22, 0, 0}};
    // At x = 35 the camera is 10 from the lake's edge at 25, half of its reach of 20, which gives
    // 50 for the lake and leaves 50 for the music. At z = 22 it is inside the mill's outline, 15
    // to 25, so the music is silent.
    for (const auto& stop : stops) {
        LookAt(stop.x, stop.z);
        EXPECT_NEAR(AudioEngine::GetParameter("Rtpc_Lake"), stop.lake, 0.1) << stop.x << ", " << stop.z;
        EXPECT_NEAR(AudioEngine::GetParameter("Music"), stop.music, 0.1) << stop.x << ", " << stop.z;
    }

    LookAt(900, 900);
    EXPECT_EQ(AudioEngine::GetParameter("Rtpc_Lake"), 100);
    EXPECT_EQ(AudioEngine::GetParameter("Music"), 100);
    WorldAudioManager::Instance().Clear();
    EXPECT_EQ(AudioEngine::GetParameter("Music"), 0);
}

} // namespace
} // namespace orrin::test
