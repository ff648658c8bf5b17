/*
 * Turns a bound target or a fixed world position into a place for the element. The bind methods
 * store the target and end in FinishBind, which places the element at once when it is active;
 * otherwise OnEnabled does so later. UpdatePos adds the world offset and either moves the object
 * to that point or projects it through the main camera and hands the screen point to
 * PlaceInParent. The UI camera's ray then finds the spot in the parent's rectangle.
 */
#include "render/hud/UIHUD.h"

#include "core/util/OrrinExtUtil.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/math/Plane.h"
#include "engine/scene/types/Describe.h"
#include "engine/text/TextMesh.h"
#include "render/hud/UIHUDUpdater.h"
#include "ui/forms/UIFrameWork.h"
#include "world/camera/CameraManager.h"
#include "world/scenes/GameSceneTransform.h"

namespace orrin {
namespace {

/// Above or below a point that is near the bottom or the top, and otherwise beside it.
float2 SideOffset(float2 point, float2 size, const Rect& parent) {
    // Coordinates count from the parent's origin, so a negative x is its left half. With a parent
    // from -400 to 400 and -300 to 300 and a size of 100 by 40, the point (380, -290) is low and
    // gives (-30, 20): above the point and 30 inward. The point (380, 0) gives (-50, 0), since 480
    // would pass the right edge.
    const float2 half = size / 2.0f;
    const bool isLeft = point.x < 0;
    // A flat element goes on to the sideways case, so a result from this branch has a y other than
    // zero. ArrowAngle relies on that to tell above and below from beside.
    if (const bool isLow = point.y - half.y < parent.y; half.y != 0 && (isLow || point.y + half.y > parent.yMax())) {
        const float inward =
            isLeft ? Max(parent.x - (point.x - half.x), 0.0f) : Min(parent.xMax() - (point.x + half.x), 0.0f);
        return {inward, isLow ? half.y : -half.y};
    }
    const bool goesLeft = isLeft ? parent.x < point.x - size.x : point.x + size.x > parent.xMax();
    return {goesLeft ? -half.x : half.x, 0};
}

/// The rectangle that labels are placed in, as it was when last asked for: nearly all labels share one, and finding a
/// point in it otherwise walks up its ancestors once for every label.
class ParentSpace {
public:
    // The version is compared as well as the id, so a parent that has moved gets a fresh plane and
    // matrix. The result is shared: a call for another parent overwrites what an earlier reference
    // shows.
    static ParentSpace& Of(const RectangleTransform& parent) {
        static ParentSpace last;
        if (last.m_ParentId != parent.instanceId() || last.m_WorldVersion != parent.worldVersion()) {
            last = ParentSpace(parent);
        }
        return last;
    }

    /// Where the ray meets the rectangle's plane, in its space; nothing when it misses that.
    std::optional<float2> ToLocal(const Ray& ray) const {
        const std::optional<float> along = m_Plane.Raycast(ray);
        return along ? std::optional<float2>(TransformPoint(m_WorldToLocal, ray.GetPoint(*along))) : std::nullopt;
    }

private:
    ParentSpace() = default;
    explicit ParentSpace(const RectangleTransform& parent)
        : m_ParentId(parent.instanceId()),
          m_WorldVersion(parent.worldVersion()),
          m_Plane(Plane::Through(parent.position(), parent.forward())),
          m_WorldToLocal(parent.worldToLocalMatrix()) {}

    int32_t m_ParentId = 0;
    uint32_t m_WorldVersion = 0;
    Plane m_Plane;
    float4x4 m_WorldToLocal{1};
};

// The unturned tip points down, which suits an element above its point. One to the right of it,
// with a positive x, needs the tip on its left and so a quarter turn of -k_Pi / 2.
float ArrowAngle(float2 offset) {
    if (offset.y != 0) {
        return offset.y > 0 ? 0 : k_Pi;
    }
    return offset.x > 0 ? -k_Pi / 2 : k_Pi / 2;
}

} // namespace

void UIHUD::Describe(TypeBuilder<UIHUD>& type) {
    type.Field("needUpdate", &UIHUD::needUpdate)
        .Field("worldPosOffset", &UIHUD::worldPosOffset)
        .Field("uiPosOffset", &UIHUD::uiPosOffset)
        .Field("bindCameraType", &UIHUD::bindCameraType)
        .Field("lookAtBindCamera", &UIHUD::lookAtBindCamera)
        .Field("reCalcUIOffsetWhenBind", &UIHUD::reCalcUIOffsetWhenBind)
        .Field("arrow", &UIHUD::arrow);
}

void UIHUD::OnWake() {
    ResetOffsets();
    // The parent's rectangle is looked up here and nowhere else, so the element should be under
    // its final parent by now.
    m_ParentRectTrans = RectangleTransform::Of(transform()->parent());
}

void UIHUD::OnEnabled() {
    if (needUpdate) {
        m_CacheId = UIHUDUpdater::Instance().AddHUD(this);
    }
    UpdatePos();
}

void UIHUD::OnDisabled() {
    // The id is emptied as it is handed over, so an element that is enabled again without
    // needUpdate holds no stale id.
    UIHUDUpdater::Instance().RemoveHUD(std::exchange(m_CacheId, {}));
}

void UIHUD::BindObject(Ref<Transform> trans, float3 offset) {
    m_BindTarget = trans;
    // An offset from an earlier bind therefore carries over to the next one, until ClearBindInfo
    // or SetWorldPosOffset replaces it.
    if (!NearlyEqual(offset, float3{})) {
        m_ReadlWorldPosOffset = offset;
    }
    FinishBind(trans ? UIHUDBindType::Transform : UIHUDBindType::None);
}

void UIHUD::BindObject(const GameSceneTransform& trans, float3 offset) {
    BindObject(trans.transform(), offset);
}

void UIHUD::BindWorldPos(float3 position, float /*camDist*/) {
    // The old target may stay in m_BindTarget; UpdatePos reads it for the Transform type alone.
    m_BindPosition = position;
    FinishBind(UIHUDBindType::WorldPos);
}

void UIHUD::FinishBind(UIHUDBindType type) {
    m_BindType = type;
    m_BindInit = true;
    if (isActiveAndEnabled()) {
        UpdatePos();
    }
}

void UIHUD::ClearBindInfo() {
    m_BindType = UIHUDBindType::None;
    m_BindTarget = nullptr;
    m_BindPosition = {};
    m_BindInit = false;
    ResetOffsets();
    // The hook runs last, so an override finds the binding and the offsets already reset.
    OnClearBindInfo();
}

void UIHUD::ResetOffsets() {
    m_ReadlWorldPosOffset = worldPosOffset;
    m_RealUIPosOffset = uiPosOffset;
}

void UIHUD::UpdateLayerName(std::string_view layerName) const {
    if (layerName.empty()) {
        return;
    }
    std::vector<Ref<Renderer>> renderers;
    GetComponentsBelow(renderers);
    for (const Ref<Renderer> renderer : renderers) {
        if (renderer.As<MeshRenderer>() || renderer.As<TextMesh>()) {
            renderer->SetSortingLayerName(layerName);
        }
    }
}

void UIHUD::UpdatePos() {
    if (m_BindType == UIHUDBindType::None) {
        return;
    }
    // When the target is gone, the last stored position stays in use and the element remains
    // there.
    if (m_BindType == UIHUDBindType::Transform && m_BindTarget) {
        m_BindPosition = m_BindTarget->position();
    }
    const float3 point = m_BindPosition + m_ReadlWorldPosOffset;
    const Ref<Camera> camera = CameraManager::Instance().mainCamera;
    if (bindCameraType == UIHUDBindCamera::MainCamera) {
        // Placing without rotation needs no camera, which is why the camera is checked after this.
        if (!lookAtBindCamera) {
            transform()->SetPosition(point);
        } else if (camera) {
            transform()->SetPositionAndRotation(point, camera->transform()->rotation());
        }
    } else if (bindCameraType == UIHUDBindCamera::UICamera && camera) {
        PlaceInParent(float2(camera->WorldToScreenPoint(point)));
    }
}

void UIHUD::PlaceInParent(float2 screenPoint) {
    const Ref<Camera> uiCamera = UIFrameWork::Instance().uiCamera;
    if (!uiCamera) {
        return;
    }
    const std::optional<float2> local =
        m_ParentRectTrans ? ParentSpace::Of(*m_ParentRectTrans).ToLocal(uiCamera->ScreenPointToRay(screenPoint))
                          : std::nullopt;
    // Changing the active state can run other code, so whether the element still exists is asked
    // before its transform is touched.
    OrrinExtUtil::ExtSetActive(this, local.has_value());
    if (!local || isDestroyed()) {
        return;
    }
    // The flag is taken after the point was found, so a failed placement leaves the side offset to
    // be worked out by the next one that succeeds.
    if (std::exchange(m_BindInit, false)) {
        AutoCalcUIPosOffset(*local);
    }
    transform()->SetLocalPosition({*local + m_RealUIPosOffset, 0});
}

void UIHUD::AutoCalcUIPosOffset(float2 localPosition) {
    if (!reCalcUIOffsetWhenBind || !m_ParentRectTrans) {
        return;
    }
    if (const Ref<RectangleTransform> own = RectangleTransform::Of(transform())) {
        // SideOffset reckons with half sizes from the centre, so the pivot has to be there too.
        own->SetPivot(float2(0.5f));
        m_RealUIPosOffset = SideOffset(localPosition, own->rect().size(), m_ParentRectTrans->rect());
    }
    if (arrow) {
        // With its pivot at the tip, the arrow sits on the point itself: seen from the element's
        // centre, that is the offset negated.
        arrow->SetPivot({0.5f, 0});
        arrow->SetLocalPosition({-m_RealUIPosOffset, 0});
        arrow->SetLocalRotation(FromEulerRadians({0, 0, ArrowAngle(m_RealUIPosOffset)}));
    }
}

} // namespace orrin
