/*
 * Takes a zombie from spawning to its disappearance. `Create` fills the fields and lets `Init`
 * build the model, then the crowd agent. From then on `Update` drives one of three stages: `Run`
 * until arrival, attacking with only the animation advancing, or `Perish` after `Kill`. `Kill`
 * gives up the agent but keeps the model for its death clip, while `Release` gives up both.
 */
#include "sim/hordes/ZombieObject.h"

#include "core/logging/LOG.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneTemplate.h"
#include "render/StaticShaderID.h"
#include "render/meshes/MeshRenderObject.h"
#include "render/skinning/GPUSkinningMeshRenderAsset.h"
#include "render/skinning/GPUSkinningPlayer.h"
#include "sim/crowd/ORCAScene.h"
#include "sim/hordes/ZombieManager.h"

namespace orrin {
namespace {

constexpr std::string_view k_DeathClip = "dead";
// Squared, so the test needs no root: a move under 0.00001 between two updates is a standstill.
constexpr float k_StuckDistanceSquared = 1e-10f;
constexpr float k_SidestepLength = 20;
/// Along the world's z alone.
constexpr float k_ArrivedDistance = 1;

// The result's `y` holds the world's z, which is why `Run` compares it with `m_TargetPos.z`.
float2 OnGround(float3 point) {
    return {point.x, point.z};
}

} // namespace

std::shared_ptr<ZombieObject> ZombieObject::Create(Ref<ZombieManager> zombieManager, int32_t index,
                                                   Ref<Transform> parent, const ZombieCreater::Data& data,
                                                   const ORCA::AgentSchema& scp, float3 position, float targetDis,
                                                   float Scale, const ZombieKill::Data& killData,
                                                   AssetRef<SceneTemplate> effPrefab) {
    auto zombie = std::make_shared<ZombieObject>();
    // `Init` reads the manager, the parent and the data from these fields, so they are filled
    // before it runs.
    zombie->m_ZombieManager = zombieManager;
    zombie->m_Index = index;
    zombie->m_Parent = parent;
    zombie->m_Data = data;
    zombie->effPrefab = std::move(effPrefab);
    if (!zombie->Init(data.model, scp, position, targetDis, Scale, killData)) {
        LOG::ERROR("A zombie of the spawner " + parent->name() + " has no model.");
        return nullptr;
    }
    return zombie;
}

bool ZombieObject::Init(const AssetRef<GPUSkinningMeshRenderAsset>& model, const ORCA::AgentSchema& scp,
                        float3 position, float targetDis, float Scale, const ZombieKill::Data& killData) {
    m_MeshObject =
        model ? std::dynamic_pointer_cast<MeshRenderObjectBase>(model->CreateRenderObject(m_Parent->parent(), 0, true))
              : nullptr;
    // Tested before `CreateAgent`, so a zombie without a model leaves no agent in the crowd.
    if (!m_MeshObject) {
        return false;
    }
    // Straight ahead of the spawner: from (2, 0, 5) with forward (0, 0, 1) and a `targetDis` of 50
    // the target is (2, 0, 55).
    m_TargetPos = position + m_Parent->forward() * targetDis;
    m_AgentHandle = m_ZombieManager->ORCAScene()->CreateAgent(scp, OnGround(position), OnGround(m_TargetPos));
    transform()->SetPosition(position);
    transform()->SetLocalScale(float3(Scale));
    if (const auto player = std::dynamic_pointer_cast<GPUSkinningPlayer>(m_MeshObject->animPlayer())) {
        player->SetMaterialPropSet(&m_MaterialPropSet);
    }
    Play("run", true);
    m_ZombieKill = {transform(), killData};
    if (Color tint; model->GetAdjustColor(m_Data.Color, tint)) {
        m_MaterialPropSet.SetVector(StaticShaderID::ID_AdjustColor, ToFloat4(tint));
    }
    return true;
}

void ZombieObject::Update(float deltaTime) {
    if (!m_MeshObject) {
        return;
    }
    Deref(m_MeshObject->animPlayer()).AnimUpdate(deltaTime);
    // Tested before `isOk`, because a zombie that dies on arrival has both flags set and must
    // still reach `Perish`.
    if (m_IsKill) {
        Perish(deltaTime);
    } else if (!isOk) {
        Run();
    }
}

void ZombieObject::Kill() {
    // The exchange lets one call through, so a repeated kill neither restarts the clip nor changes
    // the delay.
    if (!m_MeshObject || std::exchange(m_IsKill, true)) {
        return;
    }
    m_AgentHandle.Dispose();
    Play(k_DeathClip, false);
    m_DelayDieTime = m_Data.model->GetClipLength(k_DeathClip) + m_Data.DieDelay;
}

void ZombieObject::Release() {
    if (effObj) {
        effObj->DestroyImmediately();
    }
    if (m_MeshObject) {
        // Its material animation would go on writing to a model that is someone else's by then.
        m_MaterialPropSet.Clear();
        // With the member emptied, a second call skips the model, and `Update` and `Kill` return
        // at once.
        std::exchange(m_MeshObject, nullptr)->Release();
    }
    m_AgentHandle.Dispose();
}

Ref<Transform> ZombieObject::transform() const {
    return m_MeshObject ? m_MeshObject->rootTransform() : nullptr;
}

// Merges the zombie's whole property set into the model's, where the three setters below pass on
// one value each.
void ZombieObject::MaterialPropChanged() {
    Deref(m_MeshObject).materialPropSet().MergeFrom(m_MaterialPropSet);
}

void ZombieObject::OnMaterialPropertyFloatValueSet(PropertyId nameId, float value) {
    Deref(m_MeshObject).materialPropSet().SetFloat(nameId, value);
}

void ZombieObject::OnMaterialPropertyVectorValueSet(PropertyId nameId, float4 value) {
    Deref(m_MeshObject).materialPropSet().SetVector(nameId, value);
}

void ZombieObject::OnMaterialPropertyTextureValueSet(PropertyId nameId, const AssetRef<Texture>& value) {
    Deref(m_MeshObject).materialPropSet().SetTexture(nameId, value);
}

void ZombieObject::Play(std::string_view clip, bool isLooping) const {
    Deref(m_MeshObject->animPlayer()).Play(clip, 0, isLooping);
}

void ZombieObject::Run() {
    const float2 position = m_AgentHandle.position();
    // A zero `lastAgentPos` stands for no earlier position, so the first update does not count as
    // stuck. `isPause` is used up only by a standstill, which it excuses once.
    const bool isStill = lastAgentPos != float2(0) && DistanceSquared(position, lastAgentPos) < k_StuckDistanceSquared;
    if (isStill && !std::exchange(isPause, false)) {
        Sidestep();
    }
    lastAgentPos = position;

    // With a target z of 50 an agent at z 49.2 has arrived, however far off its x is.
    isOk = std::abs(position.y - m_TargetPos.z) <= k_ArrivedDistance;
    if (isOk && m_Data.isDie) {
        Kill();
    } else if (isOk) {
        Play("attack01", true);
    }
}

void ZombieObject::Sidestep() {
    m_TargetPos += m_Parent->right() * (Random::Shared().NextInt(2) == 0 ? k_SidestepLength : -k_SidestepLength);
    // The horde's target array, which turns the models, and the agent both need the new target, or
    // the zombie would face one way and run another.
    m_ZombieManager->UpdateTargetPos(*this);
    m_AgentHandle.SetTargetPosition(OnGround(m_TargetPos));
}

void ZombieObject::Perish(float deltaTime) {
    // `Perish` runs at each update after the kill, so the exchange with 0 starts the animation
    // once. The effect below is taken out the same way.
    if (m_Data.matID != 0) {
        m_MaterialPropSet.PlayMaterialPropAnim(std::exchange(m_Data.matID, 0));
    }
    if (const AssetRef<SceneTemplate> effect = std::exchange(effPrefab, nullptr)) {
        effObj = effect->root()->Clone(transform());
        effObj->transform()->SetPosition(transform()->position());
    }
    m_ZombieKill.Update();
    m_DieTimer += deltaTime;
    // With a clip of 2 s, a `DieDelay` of 1 and a `totalTime` of 0.5, the model is hidden once the
    // timer reaches 3.5.
    if (m_DieTimer >= m_DelayDieTime + m_ZombieKill.totalTime) {
        transform()->sceneObject()->SetActive(false);
    }
}

} // namespace orrin
