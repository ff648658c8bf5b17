#pragma once

#include "engine/canvas/RectangleTransform.h"
#include "engine/scene/SceneObject.h"

namespace orrin {

/// One object of a `CircleScrollList`, and its place on the circle.
class CircleScrollListItem {
public:
    static constexpr float k_FullTurn = 360;

    CircleScrollListItem(Ref<Transform> transform, int32_t index, float angle)
        : m_RectTransform(engine::RectangleTransform::Of(transform)), m_Index(index), m_Angle(angle) {
        ClampAngle();
    }

    Ref<engine::RectangleTransform> RectTransform() const { return m_RectTransform; }
    int32_t Index() const { return m_Index; }
    /// Degrees in [0, 360).
    float Angle() const { return m_Angle; }

    void AddAngle(float angle) {
        m_Angle += angle;
        ClampAngle();
    }

    void SetRectTrans(float2 anchoredPos, float3 localScale) const {
        m_RectTransform->SetAnchoredPosition(anchoredPos);
        m_RectTransform->SetLocalScale(localScale);
    }

    void UpdateActiveState(bool isActive) const { m_RectTransform->sceneObject()->SetActive(isActive); }

    /// Destroys the object at once.
    void Dispose() const {
        if (m_RectTransform) {
            m_RectTransform->sceneObject()->DestroyImmediately();
        }
    }

private:
    /// The second remainder is for a tiny negative angle, which rounds up to a full turn.
    void ClampAngle() {
        const float rest = std::fmod(m_Angle, k_FullTurn);
        m_Angle = rest < 0 ? std::fmod(rest + k_FullTurn, k_FullTurn) : rest;
    }

    Ref<engine::RectangleTransform> m_RectTransform;
    int32_t m_Index;
    float m_Angle;
};

} // namespace orrin
