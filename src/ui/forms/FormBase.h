#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/forms/UILayer.h"

namespace orrin {

namespace engine {
class SceneObject;
}

class UIFormMono;

/// The logic half of a form, as the form manager sees it; derive from `UIFormBase`. A form made by `Instance` is never
/// destroyed; one that is leaves the form manager, which drops its cached instance. `OnUIOpen` and `OnUIClose` carry it
/// as an `EventContext<FormBase*>`.
class FormBase : NonCopyable {
public:
    using Callback = std::function<void(FormBase& form)>;

    static constexpr std::string_view k_CloseAnimation = "Close";

    /// Whether `UIFrameWork::BackToMain` stops at it.
    virtual bool isMainUI() const { return false; }
    /// Its key in the address map. The text must last for good.
    virtual std::string_view uiName() const = 0;
    /// Without it, the template is loaded before `Open` returns.
    virtual bool isAsyncLoad() const { return false; }
    /// Whether its instance is kept after a close, until the next memory sweep.
    virtual bool isCache() const = 0;

    virtual void DoAwake() = 0;
    virtual void DoRefreshArgs() = 0;
    virtual void DoDestroy() = 0;
    virtual void Close(bool immediate = false) = 0;
    virtual void SetVisible(bool isActive) = 0;
    virtual void PlayAnimation(std::string_view animName, Callback endCall) = 0;
    virtual void PostDestroy() = 0;
    /// Every frame while it is visible.
    virtual void OnUpdate() = 0;
    /// For the game to call: whether the form has dealt with the back key itself.
    virtual bool OnBackKey() { return false; }

    /// Binds it to the `UIFormMono` of an instance; throws when that has none.
    void SetFormInfo(Ref<SceneObject> uiObject);

    /// The layer that the current open asked for instead of the form's own.
    std::optional<UILayer> dynamicLayer() const { return m_DynamicLayer; }
    Ref<UIFormMono> m_FormMono() const { return formMono; }
    bool IsActive() const { return m_IsActive; }

    Ref<UIFormMono> formMono;
    /// Called once, after the next close.
    Callback closeCallback;
    /// Called whenever it is newly shown.
    Callback openCallback;
    /// Its close animation is running.
    bool isClosing = false;
    /// A full-screen form has closed it, so its close must not bring back what lies below.
    bool directlyClose = false;

protected:
    virtual ~FormBase();

    /// Whether a close is under way, which an open has to wait for and another close adds nothing to.
    bool isInClose() const { return isClosing || m_IsRunningCloseHooks; }

    std::optional<UILayer> m_DynamicLayer;
    bool m_IsActive = false;
    bool m_OpenWhenClosed = false;

private:
    friend class UIFrameWork;

    bool m_IsRunningCloseHooks = false;
    /// Changes whenever it joins or leaves the stack: how the manager learns that a hook has overtaken it.
    uint32_t m_StackVersion = 0;
};

} // namespace orrin
