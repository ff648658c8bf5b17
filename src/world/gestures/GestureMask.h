/*
 * Blocks clicks, drags and pinches by accepting them first and ignoring what follows. While the
 * component is enabled, its nested receiver is registered with the gesture manager, and that
 * receiver reads the component's flags whenever a gesture begins. `IsMask` answers the same
 * question from the same flags for code that asks directly.
 */
#pragma once

#include "engine/scene/ActiveList.h"
#include "engine/scene/Component.h"
#include "world/gestures/CustomGesture.h"

namespace orrin {

enum class GestureMaskType : int32_t { Click, Drag, Scale };

/// Blocks kinds of gesture while it is enabled.
class GestureMask : public Component {
public:
    static void Describe(TypeBuilder<GestureMask>& type);

    /// Whether any enabled mask blocks this kind.
    static bool IsMask(GestureMaskType maskType);

    bool ClickMask = true;
    bool DragMask = true;
    bool ScaleMask = true;

private:
    /// Takes the masked gestures before any other receiver, and does nothing with them.
    class MaskGesture final : public CustomGesture, public IGestureClick, public IGestureDrag, public IGestureScale {
    public:
        // The block layer and the largest order are meant to have it asked first; it must be,
        // since a gesture already accepted elsewhere would never reach it.
        explicit MaskGesture(const GestureMask& target)
            : CustomGesture(GestureLayer::BlockLayer, INT32_MAX), m_Target(target) {}

    private:
        float longClickTimeStart() const override { return 0; }
        float longClickTimeLength() const override { return 0; }
        // True makes this the holder, so no later receiver is asked; false lets the click pass on
        // to the next one.
        bool OnPress(float, float) override { return m_Target.ClickMask; }
        void OnLongClickBegin(float, float) override {}
        void OnLongClickEnd(float, float) override {}
        void OnLongClickFailed(float, float) override {}
        void OnClick(float, float) override {}

        bool OnDragBegin(float, float) override { return m_Target.DragMask; }
        void OnDragUpdate(float, float, float, float) override {}
        void OnDragEnd(float, float) override {}
        void OnDragFailed(float, float) override {}

        bool OnScaleBegin(float, float, float) override { return m_Target.ScaleMask; }
        void OnScaleUpdate(float) override {}
        void OnScaleEnd() override {}

        const GestureMask& m_Target;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    bool Blocks(GestureMaskType maskType) const;

    // Only a reference to the mask is stored, so handing over `*this` during construction is fine.
    // The manager gets this member's address, which must stay put while the mask is enabled.
    MaskGesture m_MaskGesture{*this};
    ActiveList<GestureMask>::Entry m_Entry;
};

} // namespace orrin
