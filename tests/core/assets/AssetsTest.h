#pragma once

#include "core/app/OrrinTime.h"
#include "core/assets/AssetManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/time/Clock.h"
#include "support/FrameworkTest.h"
#include "support/Publish.h"

namespace orrin::test {

/// Has the texts "A" and "B" and the templates "Box" and "Ball". Only the test runs the manager's update.
class AssetsTest : public FrameworkTest {
protected:
    static constexpr AssetType k_Group = AssetType::Effect;
    static constexpr int32_t k_Mask = AssetTypeMask(k_Group);

    AssetsTest() {
        Publish({{"A.txt", "alpha"},
                 {"B.txt", "beta"},
                 {"Box.template.json", R"({"name": "Box", "transform": {"position": [1, 2, 3]}})"},
                 {"Ball.template.json", R"({"name": "Ball"})"}});
        Clock::SetRealtime(0);
        assets.Create();
        RunFrames();
    }

    void TearDown() override {
        assets.Release();
        EXPECT_EQ(Operation::openCount(), 0);
        FrameworkTest::TearDown();
    }

    /// Frames, each with a pass.
    void Play(float seconds) {
        const float end = OrrinTime::realtimeSinceStartup + seconds;
        while (OrrinTime::realtimeSinceStartup < end) {
            RunFrames();
            assets.Update();
        }
    }

    AssetGroup& group() { return assets.group(k_Group); }
    bool IsCached(const std::string& key) { return group().mProvider.GetAssetDic().contains(key); }

    AssetManager& assets = AssetManager::Instance();
    std::vector<std::string> heard;
};

} // namespace orrin::test
