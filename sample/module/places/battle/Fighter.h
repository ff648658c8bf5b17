#pragma once

#include "render/models/AnimState.h"
#include "render/models/ModelObject.h"
#include "sim/battle/PveBattleJobSystem.h"

namespace orrin::sample {

class Fighter;
using Fighters = HeapNonSequenceSet<std::shared_ptr<Fighter>>;

/// One soldier of a melee. The battle's jobs find his nearest enemy, steer him and move his transform; he only decides
/// whether to run or to strike.
class Fighter final : public IAnimStateHandle, public IAnimatioEventCallBack, NonCopyable {
public:
    explicit Fighter(const Fighters& fighters) : m_Fighters(fighters) {}
    ~Fighter();

    /// `id` is his own among the fighters, and `camp` is 0 or 1.
    void Enlist(PveBattleStatic::PveBattleJobSystem& battle, NonSequenceSetId id, int32_t camp, Ref<Transform> body);
    /// Not while the jobs run.
    void Decide();
    void Animate() { m_Anim.Update(); }

private:
    /// His blow lands.
    void OnAnimEvent(int32_t flag) override;
    void OnAnimStateEnd() override {}

    /// Null when there is none alive.
    Fighter* enemy() const;
    void TakeHit();

    const Fighters& m_Fighters;
    int32_t m_Health = 2;
    std::shared_ptr<ModelObject> m_Model;
    AnimState m_Anim;
    ORCA::AgentHandle m_Agent;
    PveBattleStatic::PveBattleTransformHandle m_Pose;
    PveBattleStatic::PveBattleSceneObjectHandle m_Entity;
    PveBattleStatic::PveBattleObjectFindRequestHandle m_Search;
};

} // namespace orrin::sample
