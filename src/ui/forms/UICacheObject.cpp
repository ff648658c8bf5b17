#include "ui/forms/UICacheObject.h"

#include "core/assets/AssetManager.h"
#include "core/logging/LOG.h"
#include "core/util/OrrinExtUtil.h"
#include "engine/canvas/RectangleTransform.h"
#include "ui/forms/FormBase.h"
#include "ui/forms/UIFormMono.h"
#include "ui/forms/UIFrameWork.h"

namespace orrin {
namespace {

void ReleaseParts(Ref<SceneObject> uiObject) {
    if (const Ref<UIFormMono> formMono = uiObject ? uiObject->GetComponent<UIFormMono>() : nullptr) {
        formMono->Release();
    }
}

} // namespace

std::shared_ptr<UICacheObject> UICacheObject::Create(FormBase& form) {
    const UIFrameWork& manager = UIFrameWork::Instance();
    std::shared_ptr<UICacheObject> entry = ObjectPool<UICacheObject>::Get();
    entry->m_IFormBase = &form;
    entry->m_uiName = form.uiName();
    entry->m_assetHander = AssetManager::Instance().Instantiate(
        manager.GetUIAddress(entry->m_uiName), AssetType::UI,
        [entry](const InstanceHandlerPtr& handle) { entry->LoadAssetEnd(handle); }, InstantiationMode::Queue,
        manager.RootCanvasTransform);
    return entry;
}

void UICacheObject::CompleteLoad() {
    if (const InstanceHandlerPtr handle = m_assetHander; handle && !IFormBase().isAsyncLoad()) {
        handle->ServeNow();
    }
}

void UICacheObject::LoadAssetEnd(const InstanceHandlerPtr& handle) {
    uiObject = handle->mAsset();
    if (!uiObject) {
        LOG::ERROR("Can not Load " + handle->mKey());
        UIFrameWork::Instance().OnLoadFailed(IFormBase());
        return;
    }
    const Ref<SceneObject> instance = uiObject;
    instance->SetName(m_uiName);
    // Hidden before it is bound, so that a template which cannot be bound leaves no half-made form in view.
    instance->SetActive(false);
    if (uiObject != instance) {
        return; // the hooks of the hiding have released the entry
    }
    if (!instance) {
        // The hooks of the hiding have destroyed it: this open ends as a failed load does, so that the next one loads.
        UIFrameWork::Instance().OnLoadFailed(IFormBase());
        return;
    }
    IFormBase().SetFormInfo(instance);
    PreLoad();
}

void UICacheObject::PreLoad() {
    // An open from the hooks of the hiding above comes too early: the pre-show follows once the form is bound.
    if (uiObject && isBound()) {
        UIFrameWork::Instance().PreShow(uiObject, IFormBase());
    }
}

bool UICacheObject::isBound() const {
    const Ref<UIFormMono> formMono = IFormBase().formMono;
    return formMono && formMono->sceneObject() == uiObject;
}

void UICacheObject::Cache() {
    if (const Ref<SceneObject> instance = uiObject) {
        ReleaseParts(instance);
        OrrinExtUtil::ExtSetActive(instance, false);
    } else {
        ReleaseHandler(m_assetHander);
    }
}

void UICacheObject::Release() {
    ReleaseParts(std::exchange(uiObject, nullptr));
    ReleaseHandler(m_assetHander, true);
    m_IFormBase = nullptr;
    ObjectPool<UICacheObject>::Recycle(*this);
}

} // namespace orrin
