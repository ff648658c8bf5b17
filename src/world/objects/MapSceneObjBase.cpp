#include "world/objects/MapSceneObjBase.h"

#include "world/GameWorldManager.h"
#include "world/culling/FrustumCulling.h"
#include "world/scenes/GameScene.h"

namespace orrin {

void MapSceneObjBase::Init(GameScene& scene) {
    if (m_IndexInScene.IsVaild()) {
        throw InvalidOperationError("Owner Scene Has Setted!");
    }
    m_OwnerScene = scene.weak_from_this();
    m_Visible = m_Enabled = m_CullState = false;
    m_CullEnable = true;
    m_LocalPosition = {};
    m_LocalBound = BoundsBox();
    m_IndexInScene = scene.AddObjet(shared_from_this());
    SetEnable(true);
}

void MapSceneObjBase::Release() {
    const auto self = shared_from_this();
    SetEnable(false);
    const NonSequenceSetId index = std::exchange(m_IndexInScene, {});
    if (!index.IsVaild()) {
        return;
    }
    if (const auto scene = std::exchange(m_OwnerScene, {}).lock()) {
        scene->RemoveObject(index);
    }
    m_CullState = false;
    m_CullEnable = true;
    OnRelease();
}

void MapSceneObjBase::SetBounds(const BoundsSphere& sphere) {
    m_LocalBound = sphere;
    RefreshFrustumCull();
}

void MapSceneObjBase::SetBounds(const BoundsBox& box) {
    m_LocalBound = box;
    RefreshFrustumCull();
}

void MapSceneObjBase::ScaleBounds(float scale) {
    if (BoundsSphere* sphere = std::get_if<BoundsSphere>(&m_LocalBound)) {
        sphere->radius *= scale;
    } else {
        std::get<BoundsBox>(m_LocalBound).m_Extents *= scale;
    }
    RefreshFrustumCull();
}

void MapSceneObjBase::SetLocalPosition(float3 position) {
    m_LocalPosition = position;
    RefreshFrustumCull();
}

float3 MapSceneObjBase::worldPosition() const {
    return GameWorldManager::Instance().TransformSceneToWorld(m_LocalPosition, Scene().Index());
}

double3 MapSceneObjBase::gamePosition() const {
    return GameWorldManager::Instance().TransformSceneToGameSpace(m_LocalPosition, Scene().Index());
}

void MapSceneObjBase::SetEnable(bool enable) {
    if (std::exchange(m_Enabled, enable) == enable) {
        return;
    }
    RefreshFrustumCull();
    if (enable) {
        OnEnable();
        RefreshVisible();
    } else {
        OnDisable();
    }
}

void MapSceneObjBase::SetCullEnable(bool enable) {
    if (std::exchange(m_CullEnable, enable) != enable) {
        RefreshFrustumCull();
    }
}

void MapSceneObjBase::SetCullState(bool cullState) {
    if (std::exchange(m_CullState, cullState) != cullState) {
        RefreshVisible();
    }
}

void MapSceneObjBase::RefreshFrustumCull() {
    if (!m_Enabled || !m_CullEnable) {
        m_CullingHandle.Release();
        m_CullState = false;
        RefreshVisible();
        return;
    }
    std::visit(
        [this](const auto& bound) {
            if (m_CullingHandle.SetLocalBounds(bound)) {
                m_CullingHandle.SetPosition(m_LocalPosition);
            } else {
                m_CullingHandle =
                    GameWorldManager::FrustumCulling().AddCullObject(this, Scene(), m_LocalPosition, bound);
            }
        },
        m_LocalBound);
}

void MapSceneObjBase::RefreshVisible() {
    const bool isWanted = m_Enabled && (m_CullState || !m_CullEnable);
    if (std::exchange(m_Visible, isWanted) != isWanted) {
        isWanted ? OnVisible() : OnInvisible();
    }
}

} // namespace orrin
