#pragma once

#include "core/containers/NonSequenceSetId.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace orrin {

namespace engine {
class RectangleTransform;
}

class GameSceneTransform;

enum class UIHUDBindType : int32_t { None, Transform, WorldPos };
enum class UIHUDBindCamera : int32_t { UICamera, MainCamera };

/// Keeps its object at a point of the world: on the UI camera, where that point falls in the parent's rectangle; on the
/// main camera, at the point itself. An element that cannot be put into its parent deactivates its object.
///
///     label->BindObject(soldier->transform(), {0, 2, 0});
class UIHUD : public Component {
public:
    static void Describe(TypeBuilder<UIHUD>& type);

    /// Without the offset. It stays where the target was last seen.
    float3 BindPosition() const { return m_BindPosition; }

    /// None unbinds. A zero offset keeps the one in use.
    void BindObject(Ref<Transform> trans, float3 offset = {});
    void BindObject(const GameSceneTransform& trans, float3 offset = {});
    void BindWorldPos(float3 position, float camDist = 0);
    /// Also takes the offsets back to the settings.
    void ClearBindInfo();

    float3 GetWorldPosOffset() const { return m_ReadlWorldPosOffset; }
    void SetWorldPosOffset(float3 offset) { m_ReadlWorldPosOffset = offset; }
    float2 GetUIPosOffset() const { return m_RealUIPosOffset; }
    void SetUIPosOffset(float2 offset) { m_RealUIPosOffset = offset; }

    /// Sets the sorting layer of the active mesh renderers below.
    void UpdateLayerName(std::string_view layerName) const;

    /// Does nothing while a camera that it needs is missing.
    void UpdatePos();
    /// Puts the element beside a point of its parent, on a side where it fits, and turns the arrow to the point.
    void AutoCalcUIPosOffset(float2 localPosition);

    /// Whether it is placed every frame, and not only when it is bound or enabled. Read when it is enabled.
    bool needUpdate = false;
    float3 worldPosOffset{};
    float2 uiPosOffset{};
    UIHUDBindCamera bindCameraType = UIHUDBindCamera::UICamera;
    bool lookAtBindCamera = true;
    bool reCalcUIOffsetWhenBind = false;
    /// Unturned, it has its tip at the middle of its bottom edge.
    Ref<RectangleTransform> arrow;

protected:
    /// An override calls these.
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void OnClearBindInfo() {}

private:
    void FinishBind(UIHUDBindType type);
    void ResetOffsets();
    void PlaceInParent(float2 screenPoint);

    UIHUDBindType m_BindType = UIHUDBindType::None;
    float3 m_BindPosition{};
    Ref<Transform> m_BindTarget;
    Ref<RectangleTransform> m_ParentRectTrans;
    NonSequenceSetId m_CacheId;
    /// The side offset is still to be worked out.
    bool m_BindInit = false;
    float3 m_ReadlWorldPosOffset{};
    float2 m_RealUIPosOffset{};
};

} // namespace orrin
