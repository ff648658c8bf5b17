/*
 * Sets up two mirrored crowds in one battle and steps them together each frame. The fighters
 * decide first, from the results of earlier jobs; then the jobs run while the models animate, and
 * the update waits for their end.
 */
#include "places/battle/Melee.h"

#include "core/assets/AssetManager.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "sim/crowd/ORCAObstacleMonoBase.h"

namespace orrin::sample {
namespace {

constexpr int k_Ranks = 5;
constexpr int k_Files = 9;

/// Through this, the obstacles below the root find the battle's crowd.
struct Arena final : ORCA::ORCASceneMonoBase {
    // Shares ownership of the whole orca system while pointing at the scene inside it, so the
    // scene can't go before its users.
    std::shared_ptr<ORCA::ORCAScene> ORCAScene() const override { return {crowd, &crowd->ORCAScene}; }

    std::shared_ptr<PveBattleStatic::PveBattleOrcaSystem> crowd;
};

} // namespace

Melee::Melee() : m_Root(SceneObject::Create("Melee")->transform()) {
    m_Battle.Init();
    // This comes before the rocks are made, so that their obstacles find the crowd set.
    m_Root->sceneObject()->AddComponent<Arena>()->crowd = m_Battle.ORCASystem;
    m_Rocks = AssetManager::Instance().Instantiate("Battle/Rocks", AssetType::MapScene, nullptr,
                                                   InstantiationMode::Imediate, m_Root);
    AddCrowd(0);
    AddCrowd(1);
}

Melee::~Melee() {
    // The fighters go first, as their bodies hang below the root that is destroyed last.
    m_Fighters.Clear();
    ReleaseHandler(m_Rocks, true);
    m_Root->sceneObject()->Destroy();
}

void Melee::Update() {
    for (const auto& [id, fighter] : m_Fighters) {
        fighter->Decide();
    }
    m_Battle.BeginJobSystem();
    for (const auto& [id, fighter] : m_Fighters) {
        fighter->Animate();
    }
    m_Battle.EndJobSystem();
}

void Melee::AddCrowd(int32_t camp) {
    const float side = camp == 0 ? -1 : 1;
    Random random(camp + 1);
    for (int i = 0; i < k_Ranks * k_Files; ++i) {
        // Integer division picks the rank and the remainder the file: i = 10 gives rank 1, file 1,
        // so (7.6, -2.4) before up to 0.5 of scatter on each axis.
        const float2 place = float2(6.5f, -3.5f) + float2(i / k_Files, i % k_Files) * 1.1f +
                             float2{random.NextFloat(0, 0.5f), random.NextFloat(0, 0.5f)};
        const Ref<Transform> body = SceneObject::Create("Fighter", m_Root)->transform();
        body->SetPositionAndRotation({side * place.x, 0, place.y}, LookRotation(-side * k_Right));
        const auto fighter = std::make_shared<Fighter>(m_Fighters);
        // The id from the set is the one that searches report and Fighter::enemy looks up.
        fighter->Enlist(m_Battle, m_Fighters.Add(fighter), camp, body);
    }
}

} // namespace orrin::sample
