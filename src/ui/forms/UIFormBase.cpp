/*
 * Turns requests to open, close or animate a form into calls to the manager and to the form's own
 * hooks. Opening and closing go through `UIFrameWork`, while `DoAwake`, `SetVisible` and
 * `DoDestroy` run the hooks. An open during a close is only noted, and `PostDestroy` carries it
 * out.
 */
#include "ui/forms/UIFormBase.h"

#include "core/util/OrrinExtUtil.h"
#include "ui/animation/AnimationGroup.h"
#include "ui/forms/UIFormMono.h"
#include "ui/forms/UIFrameWork.h"

namespace orrin {
namespace {

std::shared_ptr<AnimationGroup> AnimationsOf(Ref<UIFormMono> formMono) {
    return formMono ? formMono->animationGroup() : nullptr;
}

} // namespace

UIFormLogic::~UIFormLogic() {
    // Its instance may outlive it, and finish an animation.
    if (const auto animations = AnimationsOf(formMono)) {
        animations->onCompeleted = nullptr;
    }
}

std::string_view UIFormLogic::uiName() const {
    // The first answer is kept, so a later binding does not change the name.
    if (m_uiName.empty()) {
        m_uiName = formMono ? formMono->name() : m_ClassName;
    }
    return m_uiName;
}

std::string UIFormLogic::ToString() const {
    return "UIFormBase[" + std::string(uiName()) + "]";
}

bool UIFormLogic::isOpen() const {
    return UIFrameWork::Instance().IsOpen(*this);
}

void UIFormLogic::Open(std::optional<UILayer> dynamicLayer) {
    m_DynamicLayer = dynamicLayer;
    if (isInClose()) {
        m_OpenWhenClosed = true;
    } else {
        UIFrameWork::Instance().LoadUI(*this);
    }
}

void UIFormLogic::Close(bool immediate) {
    m_DynamicLayer.reset();
    if (!isInClose()) {
        UIFrameWork::Instance().CloseUI(*this, immediate);
    }
}

void UIFormLogic::DoAwake() {
    isDestroyed = false;
    if (const auto animations = AnimationsOf(formMono)) {
        animations->onCompeleted = [this] { OnAnimPlayEnd(); };
    }
    OnAwake();
}

void UIFormLogic::DoDestroy() {
    if (const auto animations = AnimationsOf(formMono)) {
        animations->Stop();
        animations->onCompeleted = nullptr;
    }
    m_AnimEndCall = nullptr;
    // The flag, cleared by `DoAwake`, keeps a second teardown from running `OnDestroy` again.
    if (formMono && !std::exchange(isDestroyed, true)) {
        OnDestroy();
    }
}

void UIFormLogic::SetVisible(bool isActive) {
    // Stored before the components' hooks run. If one of them hides the form while it is being
    // shown, the inner call runs `OnDisable` and the outer one skips `OnEnable`.
    if (std::exchange(m_IsActive, isActive) == isActive) {
        return;
    }
    OrrinExtUtil::ExtSetActive(formMono, isActive);
    // The hooks of its components may have turned it round again.
    if (m_IsActive == isActive) {
        isActive ? OnEnable() : OnDisable();
    }
}

void UIFormLogic::PlayAnimation(std::string_view animName, Callback endCall) {
    if (!endCall) {
        ThrowNullReference();
    }
    // The refused `endCall` never runs; the stored one, which the close waits for, stays.
    if (isClosing && animName != k_CloseAnimation) {
        return;
    }
    m_AnimEndCall = std::move(endCall);
    if (const auto animations = AnimationsOf(formMono)) {
        animations->Play(animName);
    } else {
        OnAnimPlayEnd();
    }
}

void UIFormLogic::OnAnimPlayEnd() {
    // It may close the form, which stores the next one.
    if (const Callback endCall = std::exchange(m_AnimEndCall, nullptr)) {
        endCall(*this);
    }
}

void UIFormLogic::PostDestroy() {
    // Cleared before the open, so several opens during one close lead to a single reopening.
    if (std::exchange(m_OpenWhenClosed, false)) {
        Open();
    }
}

} // namespace orrin
