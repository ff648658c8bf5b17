#pragma once

#include "engine/canvas/CanvasBehaviour.h"
#include "engine/canvas/RectangleTransform.h"

namespace orrin {

/// Makes its object follow another at a fixed distance in world space.
class UIBindPosition : public CanvasBehaviour {
public:
    /// Keeps the distance that they have now.
    void BindObject(Ref<RectangleTransform> rt) {
        offset = rt->position() - transform()->position();
        m_RectTransform = rt;
        m_IsLock = true;
    }

    /// The object stays where it is.
    void Unlock() { m_IsLock = false; }
    void Reset() const { rectTransform()->SetAnchoredPosition({0, 0}); }

private:
    void OnLateFrame() override {
        if (m_IsLock && m_RectTransform) {
            transform()->SetPosition(m_RectTransform->position() - offset);
        }
    }

    bool m_IsLock = false;
    float3 offset{};
    Ref<RectangleTransform> m_RectTransform;
};

} // namespace orrin
