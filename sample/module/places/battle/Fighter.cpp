/*
 * Ties one soldier's model and animation to his handles in the battle's systems. Enlist creates
 * the handles, Decide turns the last search result into a goal and an animation, and a blow
 * reaches the enemy through an animation event. When his health runs out he gives the handles
 * back, while his model stays to play the death.
 */
#include "places/battle/Fighter.h"

#include "places/Soldiers.h"

namespace orrin::sample {
namespace {

using namespace Soldiers;

constexpr int32_t k_AnyType = ~0;
constexpr float k_Reach = 1.15f;
constexpr float k_TurnSpeed = 540;
constexpr ORCA::AgentSchema k_Walker{.weight = 1,
                                     .speed = 3.5f,
                                     .radius = 0.4f,
                                     .maxNeighbors = 8,
                                     .neighborDist = 2,
                                     .timeHorizon = 0.3f,
                                     .timeHorizonObst = 0.3f,
                                     .objectTypeMask = k_AnyType,
                                     .m_ObstacleFlag = 1};

} // namespace

Fighter::~Fighter() {
    // The animation state uses the model's player, so it lets go before the model is released.
    m_Anim.Clear();
    ReleaseModel(m_Model);
}

void Fighter::Enlist(PveBattleStatic::PveBattleJobSystem& battle, NonSequenceSetId id, int32_t camp,
                     Ref<Transform> body) {
    m_Model = ModelObject::Create(camp == 0 ? k_Blue : k_Red, body, nullptr, true);
    m_Model->AddBindModel(k_Sword);
    m_Anim.SetAnimPlayer(m_Model->AnimPlayer(), false);
    m_Anim.BindAnimStateHandle(this);

    const float3 position = body->position();
    m_Agent = battle.ORCASystem->ORCAScene.CreateAgent(k_Walker, XZ(position), XZ(position));
    // The pose comes before the entity and the search, which are both created from it.
    m_Pose = battle.TransformSystem->CreateTransformInfo(position, body->rotation(), body);
    m_Entity = battle.CombatEntitySystem->CreateObject(id, m_Pose.transformId(), {0, camp, k_Walker.radius});
    m_Entity.SetAgentIndex(m_Agent.ArrayId().Index);
    // The mask leaves out his own camp's bit: camp 0 searches with ~1, camp 1 with ~2.
    m_Search = battle.NearFindSystem->CreateNearTargetFindRequest(k_AnyType, ~(1 << camp), m_Pose);
}

void Fighter::Decide() {
    // The dead have disposed of their handles, which the rest of this method uses.
    if (m_Health == 0) {
        return;
    }
    const Fighter* target = enemy();
    const bool isRunning = target && m_Search.Result().nearTargetObjDistance > k_Reach;
    // With his own position as the goal he stays where he is, to strike or to idle.
    m_Agent.SetTargetPosition((isRunning ? target : this)->m_Agent.position());
    m_Anim.PlayAnim(isRunning ? k_Run : target ? k_Fight : k_Idle);
    if (target) {
        m_Pose.LookAt(target->m_Pose.position(), k_TurnSpeed);
    }
}

void Fighter::OnAnimEvent(int32_t) {
    // The target is looked up anew as the blow lands, so it can be another than at the start of
    // the swing, or none.
    if (Fighter* target = enemy()) {
        target->TakeHit();
    }
}

Fighter* Fighter::enemy() const {
    std::shared_ptr<Fighter> nearest;
    m_Fighters.TryGetValue(m_Search.Result().nearTargetObjId, nearest);
    // The search may still name someone who has died since. The plain pointer outlives `nearest`
    // because the set of fighters also owns him.
    return nearest && nearest->m_Health > 0 ? nearest.get() : nullptr;
}

void Fighter::TakeHit() {
    m_Model->materialPropSet().PlayMaterialPropAnim(k_Hit);
    if (--m_Health == 0) {
        m_Anim.PlayAnim(k_Die);
        m_Model->materialPropSet().PlayMaterialPropAnim(k_LateFade);
        m_Search.Dispose();
        m_Entity.Release();
        m_Pose.Dispose();
        m_Agent.Dispose();
    }
}

} // namespace orrin::sample
