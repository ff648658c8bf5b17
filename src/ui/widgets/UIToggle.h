#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/CanvasBehaviour.h"
#include "engine/input/events/EventHandlers.h"
#include "engine/math/Color.h"
#include "ui/text/IUITextObject.h"
#include "ui/widgets/ControlLook.h"

namespace orrin {

class UICustomText;
class UITextGroup;
class UIToggleGroup;

/// A check box, or in a `UIToggleGroup` a tab. It shows one object while off, and a look and a page while on.
class UIToggle : public CanvasBehaviour, public ClickHandler, public PressHandler, public IUITextObject {
public:
    static void Describe(TypeBuilder<UIToggle>& type);

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    /// Its group may refuse to let it go off.
    void Set(bool value, bool sendCallback);

    /// It is a member only while it is active and enabled.
    Ref<UIToggleGroup> group() const { return m_Group; }
    void SetGroup(Ref<UIToggleGroup> group) { SetToggleGroup(group, true); }
    void SetToggleGroup(Ref<UIToggleGroup> newGroup, bool setMemberValue);

    /// What the group reports.
    uint32_t tag() const { return m_Tag; }
    void SetTag(uint32_t tag) { m_Tag = tag; }
    Ref<SceneObject> mPage() const { return m_Page; }
    void SetPage(Ref<SceneObject> page) { m_Page = page; }

    /// A gray toggle ignores taps.
    bool isGray() const { return m_Look.isGray(); }
    void SetIsGray(bool isGray) { m_Look.SetIsGray(*this, isGray); }
    bool isDark() const { return m_Look.isDark(); }
    void SetIsDark(bool isDark) { m_Look.SetIsDark(*this, isDark); }
    void SetEffectType() const { m_Look.SetEffectType(); }

    bool interactable() const { return m_Interactable; }
    /// Replaces the gray or dark look, if the object has a `UIGraphicEffect`.
    void SetInteractable(bool interactable);

    /// Writes the localized text into both labels.
    void SetAllText(std::string_view key);
    /// These throw without the normal label, as the one after them does without a text group.
    const std::string& GetNormalText() const;
    Color GetNormalTextColor() const;
    void SetNormalTextColor(Color color);
    void SetCharArray(std::u16string_view chars) override;
    Ref<SceneObject> gameObject() const override { return sceneObject(); }

    void OnPointerClick(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    /// Gets the final state, so true after a refused switch-off.
    std::function<void(bool)> onValueChanged;
    /// Called when a pointer goes down on it while it is gray.
    std::function<void()> onGrayClick;
    /// Whether a press scales it.
    bool enableScale = false;
    float clickScaleValue = 0.95f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroying() override;

private:
    void TellGroup(bool sendCallback);
    void RestoreScale();

    Ref<SceneObject> m_Normal;
    Ref<SceneObject> m_Selected;
    Ref<UICustomText> m_NormalText;
    Ref<UICustomText> m_SelectedText;
    Ref<SceneObject> m_Page;
    uint32_t m_Tag = 0;
    std::vector<std::string> _clickEvent{"UI_Common_Click_Page"};
    Ref<UITextGroup> m_TextGroup;
    Ref<UIToggleGroup> m_Group;
    bool m_IsOn = false;
    bool m_Interactable = true;
    UIGraphicEffect::EffectType m_UnInteractableEffectType = UIGraphicEffect::EffectType::None;
    ControlLook m_Look;
    float3 m_oriScaleValue{1};
    bool m_IsScaled = false;
};

} // namespace orrin
