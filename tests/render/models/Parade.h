/*
 * Makes a crowd through the record tables and keeps it for as long as the object lives. The
 * constructor starts the loads and animations, then runs frames until the last soldier plays, and
 * the destructor releases the models.
 */
#pragma once

#include <deque>

#include "core/assets/AssetManager.h"
#include "engine/host/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "render/models/AnimState.h"
#include "render/models/ModelObject.h"
#include "render/models/Records.h"
#include "support/BakedSoldier.h"

namespace orrin::test {

/// The sample's soldiers, made by record id, running on the spot out of step in ranks along x from the origin.
class Parade : NonCopyable {
public:
    static constexpr uint32_t k_Soldier = 1;
    static constexpr uint32_t k_Run = 1;
    static constexpr int k_RankLength = 25;

    explicit Parade(int count) {
        static const Immortal<AssetRef<GPUSkinningMeshRenderAsset>> soldier(LoadSoldier());
        SetRecords<ScpModel>({{k_Soldier, 0, "Art/Soldier", "Soldier", 1, {}, {{0, 2}, {1, 1}}}});
        SetRecords<ScpAnimation>({{k_Run, "run", 0, 0, 0, {}, {0, 1}}});
        SetRecords<ScpAnimationSet>({{k_Run, {k_Run}, 0, {}, true}});
        AssetManager::Instance().Create();
        for (int i = 0; i < count; ++i) {
            // The index is copied because the callback may run after the loop has moved on.
            // Soldier 30 stands at x = 5, z = 1.
            const auto place = [i](ModelObject& model) {
                model.transform->SetPosition({i % k_RankLength, 0, i / k_RankLength});
            };
            models.push_back(ModelObject::Create(k_Soldier, nullptr, place, true));
            m_Anims.emplace_back().SetAnimPlayer(models.back()->AnimPlayer(), false);
            m_Anims.back().PlayAnim(k_Run);
        }
        // Needs a count of at least 1, for back() of an empty deque is undefined.
        while (m_Anims.back().state() != AnimPlayState::Playing) {
            AssetManager::Instance().Update();
            RunFrame();
        }
    }

    ~Parade() {
        for (std::shared_ptr<ModelObject>& model : models) {
            ReleaseModel(model);
        }
    }

    void RunFrame() {
        for (AnimState& anim : m_Anims) {
            anim.Update();
        }
        FrameLoop::RunFrame();
    }

    std::vector<std::shared_ptr<ModelObject>> models;

private:
    // A deque, because its elements stay where they are while more are added at the end.
    std::deque<AnimState> m_Anims;
};

} // namespace orrin::test
