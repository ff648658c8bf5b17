/*
 * Fills a scene with a green, a villager who walks to and fro across it, and a hall that can be
 * put up and taken away. OnSceneActive creates it all and OnSceneInactive releases it, while
 * m_HasHall and m_Errand last from one visit to the next. The hall changes the villager's way only
 * through the nav mesh, which Update asks for a path.
 */
#include "places/Town.h"

#include "core/app/OrrinTime.h"
#include "core/assets/AssetManager.h"
#include "core/containers/PooledOwners.h"
#include "core/objects/GameObjectPool.h"
#include "places/Soldiers.h"
#include "render/meshes/MeshRenderMapArtPrefabAsset.h"
#include "render/models/ModelObject.h"
#include "world/decorations/WorldDecorationManager.h"
#include "world/navigation/GameObjectNavMeshObstacle.h"
#include "world/navigation/Navgation.h"
#include "world/scenes/GameScene.h"
#include "world/scenes/GameSceneTransform.h"

namespace orrin::sample {
namespace {

constexpr float3 k_Middle{80, 0, 80};
constexpr uint32_t k_HallModel = 21;
constexpr float3 k_HallWalls{5.2f, 4, 4.8f};
constexpr float2 k_HallYard{6, 6};
constexpr float k_Speed = 5;

} // namespace

void Town::OnSceneActive(GameScene& scene) {
    m_Middle = scene.CreateTransform(0, "Green");
    m_Middle->SetPositionSS(k_Middle);
    m_GreenAsset = AssetManager::Instance().LoadAsset<MeshRenderMapArtPrefabAsset>(
        "City/Green", AssetType::MapScene, [this](const auto& green) {
            m_Green = green->mAsset()->CreateRenderObject(&m_Middle->Scene(), m_Middle->transform(), 0, false);
        });

    m_Villager = scene.CreateTransform(0, "People");
    m_Villager->SetName("Villager");
    // He starts at the mirrored end of his errand, so his first walk leads across the middle.
    m_Villager->SetPositionSS(k_Middle + m_Errand * float3(-1, 1, 1));
    m_VillagerModel = ModelObject::Create(Soldiers::k_Red, m_Villager->transform(), nullptr, true);
    m_VillagerModel->AnimPlayer()->Play("run", 0, true);

    // The choice outlasts the scene, so a hall that stood before a trip stands again after it.
    if (m_HasHall) {
        BuildHall();
    }
}

void Town::OnSceneInactive(GameScene&) {
    // Clears the hall but not m_HasHall, which the next OnSceneActive reads.
    ClearHall();
    ReleaseAndClear(m_VillagerModel);
    ReleaseAndClear(m_Villager);
    ReleaseAndClear(m_Green);
    ReleaseHandler(m_GreenAsset);
    // Goes last, because the green and the hall were created on its transform.
    ReleaseAndClear(m_Middle);
}

void Town::Update() {
    // City calls this during a trip to the map too, when there may be no villager.
    if (!m_Villager) {
        return;
    }
    m_VillagerModel->AnimPlayer()->AnimUpdate(OrrinTime::deltaTime);
    // Asked anew each frame, so he swerves as soon as the hall is there, and steps out of it if he was in the way.
    float3 here{};
    Navgation::SamplePosition(m_Villager->positionWS(), here, k_HallWalls.x);
    // Without a way he waits, and asks again at the next update.
    if (!Navgation::FindPath(here, m_Middle->positionWS() + m_Errand, m_Path) || m_Path.size() < 2) {
        return;
    }
    const float step = k_Speed * OrrinTime::deltaTime;
    // Takes the first point that is more than a step away, which passes over his own position and
    // corners already reached. At 5 per second, a frame of 0.02 seconds makes a step of 0.1.
    const auto corner =
        std::ranges::find_if(m_Path, [&](float3 point) { return Distance(XZ(point), XZ(here)) > step; });
    if (corner == m_Path.end()) {
        // No point is left beyond a step, so he has arrived; the other sign of x sends him back.
        m_Errand.x = -m_Errand.x;
        return;
    }
    const float2 heading = Normalize(XZ(*corner - here));
    m_Villager->SetPositionWS(FromXZ(XZ(here) + heading * step));
    m_Villager->SetRotation(LookRotation(FromXZ(heading)));
}

void Town::ToggleHall() {
    // The middle exists only while the scene is active, so a press at other times leaves the flag
    // as it is.
    if (m_Middle) {
        m_HasHall = !m_HasHall;
        m_HasHall ? BuildHall() : ClearHall();
    }
}

void Town::BuildHall() {
    const Ref<Transform> site = m_Middle->transform();
    m_Hall = ModelObject::Create(k_HallModel, site, nullptr, true);
    m_HallYard = WorldDecorationManager::Instance().AddObstacle(site, {}, k_HallYard);
    m_HallWalls =
        GameObjectPool::Instance()->GetObject<GameObjectNavMeshObstacle>(GameObjectType::NavMeshObstacle, site);
    m_HallWalls->SetSize(k_HallWalls);
}

void Town::ClearHall() {
    ReleaseAndClear(m_Hall);
    ReleaseAndClear(m_HallWalls);
    m_HallYard.Dispose();
}

} // namespace orrin::sample
