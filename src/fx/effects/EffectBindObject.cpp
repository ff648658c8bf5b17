/*
 * Plays an effect whose visual sits at a bind point: it waits out a delay, lives for its time,
 * then fades or goes at once. OnUpdate drives it while it plays and OnHideUpdate while it fades,
 * and both endings lead to Clear, which releases the visual. Anchor changes, finished loads and
 * ticks share RefreshTransform, which places the visual in the UI or in the world.
 */
#include "fx/effects/EffectBindObject.h"

#include "core/containers/ObjectPool.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/gfx/renderers/Renderer.h"
#include "fx/effects/EffectComponentContainer.h"
#include "fx/effects/EffectPlayer.h"
#include "fx/effects/visuals/EffectGameObject.h"
#include "render/StaticShaderID.h"
#include "ui/forms/UIFrameWork.h"
#include "world/camera/CameraManager.h"

namespace orrin {
namespace {

void SetControlsAlpha(EffectComponentContainer& parts, float alpha) {
    ForEachLive(parts.effectControlObjs(), [alpha](IEffectControlObj& control) { control.SetCurrentAlpha(alpha); });
}

void Fade(EffectComponentContainer& parts, float alpha) {
    // One block is shared by the fades of all effects, so it is refilled with the current alpha on
    // each call before a renderer gets it.
    static Immortal<PropertyBlock> hideAlphaPropertyBlock;
    hideAlphaPropertyBlock->SetFloat(StaticShaderID::ID_AdjustAlpha, alpha);
    ForEachLive(parts.renderers(), [](Renderer& renderer) { renderer.SetPropertyBlock(*hideAlphaPropertyBlock); });
    SetControlsAlpha(parts, alpha);
}

void UndoFade(EffectComponentContainer& parts) {
    // The block is removed rather than set to an alpha of 1, so no override stays behind on the
    // renderers.
    ForEachLive(parts.renderers(), [](Renderer& renderer) { renderer.ClearPropertyBlock(); });
    SetControlsAlpha(parts, 1);
}

} // namespace

bool EffectBindObject::OnInit(const EffectDataSet& dataSet, uint32_t configId) {
    if (!dataSet.GetBindEffectData(configId, m_Config)) {
        return false;
    }
    m_RenderObj = EffectGameObject::Create(effectType, m_Config.objInfo, FindVisualParent());
    // Needs the record read above, since it goes by the record's flags and bind point name.
    FreezeWhatDoesNotFollow();
    m_WaitDelayTime = m_Config.delayTime > 0;
    return true;
}

Ref<Transform> EffectBindObject::FindVisualParent() const {
    if (m_Config.bindInUISpace) {
        return UIFrameWork::Instance().bindEffectRoot;
    }
    const std::shared_ptr<EffectPlayer> player = m_Player.lock();
    return player ? player->EffectBindParent : nullptr;
}

void EffectBindObject::FreezeWhatDoesNotFollow() {
    if (!m_Config.rotateWithObject) {
        // Read before the start point becomes a bare position below, because bindPoint() looks it
        // up through that same start point.
        const Ref<Transform> point = bindPoint();
        SetRotation(point ? point->rotation() : quaternion());
    }
    if (!m_Config.moveWithObject) {
        // Resolved while the point still has its old type, then pinned: later refreshes get this
        // position instead of following the object.
        m_StartPoint.position = m_StartPoint.GetPosition(m_Config.bindPointName);
        m_StartPoint.pointType = EffectPlayerPointType::Position;
    }
}

Ref<EffectComponentContainer> EffectBindObject::container() const {
    return m_RenderObj ? m_RenderObj->effectComponentContainer() : nullptr;
}

void EffectBindObject::RefreshTransform() {
    // Nothing is lost by skipping a hidden effect, because OnVisibale calls this again before it
    // shows the visual.
    if (!m_RealVisible || !m_RenderObj) {
        return;
    }
    const float3 point = m_Config.openBindOffset
                             ? m_StartPoint.TransformPoint(m_Config.bindPointName, m_Config.bindOffset)
                             : m_StartPoint.GetPosition(m_Config.bindPointName);
    if (m_Config.bindInUISpace) {
        PlaceInUI(point);
    } else {
        PlaceInWorld(point);
        RefreshLinks();
    }
}

// The point goes from the world to the screen by the main camera, and from there into the space of
// bindEffectRoot by the UI camera. If the main camera or the root is absent, or no local point
// results, the visual stays where it was.
void EffectBindObject::PlaceInUI(float3 worldPoint) {
    const Ref<Camera> mainCamera = CameraManager::Instance().mainCamera;
    const UIFrameWork& ui = UIFrameWork::Instance();
    if (!mainCamera || !ui.bindEffectRoot) {
        return;
    }
    const float2 screenPoint(mainCamera->WorldToScreenPoint(worldPoint));
    if (const std::optional<float2> local = ScreenPoints::ToLocal(*ui.bindEffectRoot, screenPoint, ui.uiCamera)) {
        m_RenderObj->SetPosition({*local, 0});
    }
}

void EffectBindObject::PlaceInWorld(float3 worldPoint) {
    // A rotation that was set wins over the bind point's. In that case, or without a bind point,
    // the visual keeps the rotation it has.
    if (const Ref<Transform> turned = m_HasSetRotation ? nullptr : bindPoint()) {
        m_RenderObj->SetRotation(turned->rotation());
    }
    m_RenderObj->SetPosition(worldPoint);
}

void EffectBindObject::RefreshLinks() {
    if (const Ref<EffectComponentContainer> parts = m_HasSetTarget ? container() : nullptr) {
        const Ref<Transform> point = bindPoint();
        // The named bind point is resolved here because a link is given no name to look it up by.
        const EffectPlayerPointInfo start = point ? EffectPlayerPointInfo::Create(point) : m_StartPoint;
        ForEachLive(parts->effectLinkables(),
                    [&](IEffectLinkable& link) { link.SetLinkPosition(start, m_TargetPoint); });
    }
}

// m_CurTime includes the delay. With a delay of 0.5 and a life of 2, the visual appears once the
// time passes 0.5 and the effect completes once it passes 2.5. One branch runs per call, so a
// single step of 3 seconds shows the visual first and completes on the next update.
void EffectBindObject::OnUpdate(float deltaTime) {
    m_CurTime += deltaTime;
    const float life = GetLifeTime(m_Config.lifeTime);
    if (m_WaitDelayTime) {
        if (m_CurTime > m_Config.delayTime) {
            m_WaitDelayTime = false;
            RefreshTransform();
            // The effect may be hidden when its delay ends; OnVisibale then shows the visual
            // later.
            ShowVisual(m_RealVisible);
        }
    } else if (life > 0 && m_CurTime > life + m_Config.delayTime) {
        Complete();
    } else if (m_Config.rotateWithObject || m_Config.moveWithObject) {
        RefreshTransform();
    }
}

void EffectBindObject::OnVisibale() {
    // Placed before it is shown, so that it doesn't appear at an old position. Loading starts even
    // during the delay, and its callback places the visual again.
    RefreshTransform();
    ShowVisual(!m_WaitDelayTime);
    if (m_RenderObj) {
        m_RenderObj->LoadAsset([this](EffectGameObject& obj) { OnGameObjectLoadDone(obj); });
    }
}

void EffectBindObject::ShowVisual(bool isShown) {
    IfPresent(m_RenderObj, &EffectGameObject::SetActive, isShown);
}

void EffectBindObject::OnSimulated(float deltaTime) {
    IfPresent(m_RenderObj, &EffectGameObject::Simulate, deltaTime);
    // A step of 0 adds no time, but runs the delay, life and placement logic on m_CurTime as it
    // stands.
    OnUpdate(0);
}

void EffectBindObject::OnRotationSet() {
    IfPresent(m_RenderObj, &EffectGameObject::SetRotation, m_Rotation);
}

void EffectBindObject::OnColorSet(Color color) {
    IfPresent(m_RenderObj, &EffectGameObject::SetColor, color);
}

void EffectBindObject::OnScaleSet(float3 scale) {
    IfPresent(m_RenderObj, &EffectGameObject::SetScale, scale);
}

void EffectBindObject::RefreshTimeScale() {
    IfPresent(m_RenderObj, &EffectGameObject::SetTimeScale, m_TimeScale);
}

void EffectBindObject::OnRelease(bool immediate) {
    // A fade needs a container to act on; without one the effect is cleared at once, whatever its
    // hideTime.
    if (!immediate && m_Config.hideTime > 0 && container()) {
        m_HideTime = m_Config.hideTime;
        m_State = EffectState::Hiding;
        // The parent's owner may be on its way out.
        m_RenderObj->ClearCustomParent();
    } else {
        Clear();
    }
}

void EffectBindObject::OnHideUpdate(float deltaTime) {
    m_HideTime -= deltaTime;
    if (m_HideTime <= 0) {
        Clear();
    } else if (const Ref<EffectComponentContainer> parts = container()) {
        // With a hideTime of 2, the alpha is 0.75 after half a second. The divisor is above 0,
        // since OnRelease starts no fade otherwise.
        Fade(*parts, m_HideTime / m_Config.hideTime);
    }
}

void EffectBindObject::Clear() {
    m_State = EffectState::Done;
    m_HideTime = 0;
    // Links and fade are undone before the visual is released, because the container is reached
    // through it. A second call finds no visual and skips this part.
    if (EffectComponentContainer* parts = container().get()) {
        if (m_HasSetTarget) {
            ForEachLive(parts->effectLinkables(), [](IEffectLinkable& link) { link.ClearLinkPosition(); });
        }
        if (m_Config.hideTime > 0) {
            UndoFade(*parts);
        }
    }
    ReleaseVisual(m_RenderObj);
}

void EffectBindObject::Recycle() {
    // An effect recycled in mid-fade still holds its visual, which has to be released before the
    // object goes back to the pool.
    if (m_State == EffectState::Hiding) {
        Clear();
    }
    ObjectPool<EffectBindObject>::Recycle(*this);
}

} // namespace orrin
