/*
 * Takes a form from request to screen and off again. LoadUI enters its name in the lists and
 * fetches or makes an instance, OnGetUI then drops it, raises it or shows it anew, and CloseUI
 * leads to AnimCallBack, which takes it off the stack and caches or releases the instance. Three
 * lists of names record what is wanted, what is loading and what was closed while loading. Hooks
 * may open or close forms in the middle of a sequence, so WhileStacked compares the form's
 * m_StackVersion before each step. OnCreate has to find the scene roots before a form can load.
 */
#include "ui/forms/UIFrameWork.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "core/logging/LOG.h"
#include "core/loop/CoroutineTool.h"
#include "core/util/LayerUtil.h"
#include "core/util/OrrinExtCamera.h"
#include "core/util/OrrinExtUtil.h"
#include "core/util/ShaderUtil.h"
#include "engine/base/Callback.h"
#include "engine/base/strings/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/events/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/types/JsonMapper.h"
#include "render/features/RenderFeatureSettings.h"
#include "ui/animation/AnimationGroup.h"
#include "ui/forms/FormBase.h"
#include "ui/forms/UICacheObject.h"
#include "ui/forms/UIFormMono.h"
#include "ui/forms/UIItemPool.h"
#include "world/camera/CameraStackManager.h"

namespace orrin {
namespace {

// GetUIObject compares with this name: that form takes its instance from m_LoadingScreenSource and
// gets no entry in uiPooling, so cleanup handles it through m_LoadingScreenForm.
constexpr std::string_view k_LoadingFormName = "UILoadingForm";

struct UIAddressInfo {
    static void Describe(TypeBuilder<UIAddressInfo>& type) {
        type.Field("key", &UIAddressInfo::key).Field("value", &UIAddressInfo::value);
    }

    std::string key;
    std::string value;
};

struct UIAddressInfoAll {
    static void Describe(TypeBuilder<UIAddressInfoAll>& type) { type.Field("all", &UIAddressInfoAll::all); }

    std::vector<UIAddressInfo> all;
};

/// Holds a flag up for a scope, also one that a hook leaves by throwing.
class RaisedFlag : NonCopyable {
public:
    // The destructor writes false, not the former value, so two guards on one flag must not nest.
    // CloseUI therefore ends its guard's scope before AnimCallBack raises the same flag.
    explicit RaisedFlag(bool& flag) : m_Flag(flag) { flag = true; }
    ~RaisedFlag() { m_Flag = false; }

private:
    bool& m_Flag;
};

// Compares names, not addresses: two form objects with the same name count as one in the lists.
bool IsListed(const std::vector<std::string>& names, const FormBase& form) {
    return std::ranges::count(names, form.uiName()) > 0;
}

/// Answers false when the name is there already.
bool List(std::vector<std::string>& names, const FormBase& form) {
    if (IsListed(names, form)) {
        return false;
    }
    names.emplace_back(form.uiName());
    return true;
}

/// Answers whether the name was there.
bool Unlist(std::vector<std::string>& names, const FormBase& form) {
    return std::erase(names, form.uiName()) > 0;
}

bool IsFullScreen(UIType type) {
    return type == UIType::FullScreen || type == UIType::FullScreen_Alpha;
}

void Announce(uint32_t event, FormBase& form) {
    EventManager::Instance().Dispatch(event, EventContext<FormBase*>::Create(&form));
}

// Standalone forms stay as they are. Windows, and forms whose layer compares greater than the
// covering one, are closed; the rest are hidden and stay on the stack, so that ResetUIStatus can
// show them again.
void CoverForm(FormBase& covered, UILayer coveringLayer) {
    const UIFormMono& settings = *covered.formMono;
    if (settings.uiType == UIType::Standalone) {
        return;
    }
    if (settings.uiType == UIType::Window || settings.layerType > coveringLayer) {
        // Has to be set before Close: if this form is on top, ResetUIStatus would otherwise bring
        // up the form below it while the covering form is being shown.
        covered.directlyClose = true;
        covered.Close(true);
    } else if (!covered.isClosing) {
        // Hiding a closing form would kill its animation, and the close would never end.
        covered.SetVisible(false);
    }
}

template <class T>
Ref<T> FindRoot(Ref<SceneElement> parent, std::string_view name) {
    const Ref<Transform> child = parent->transform()->Find(name);
    const Ref<T> root = child ? child->GetComponent<T>() : nullptr;
    if (!root) {
        throw NullReferenceError(fmt::format(R"("{}" has no {} called "{}".)", parent->name(), TypeName<T>(), name));
    }
    return root;
}

} // namespace

void UIFrameWork::OnCreate() {
    GCObjectManager::AddGCObject(this);
    m_OpenList.clear();
    m_LoadingList.clear();
    m_WaitCloseList.clear();
    // Comes before the camera is registered and the layers are searched, since both use references
    // that it fills.
    FindRoots();
    CameraStackManager::Instance().RegistCamera(BaseCameraType::EmptyCamera, emptyCamera);
    for (size_t i = 0; i < k_UILayerCount; ++i) {
        const auto layer = static_cast<UILayer>(i);
        // The child must bear exactly the enumerator's name. A layer without one is missing from
        // both maps: GetLayerRoot then answers null and ShowNew throws KeyError.
        if (const Ref<Transform> root = m_CanvasRectTransform->Find(EnumeratorName(layer))) {
            layerDic[layer] = root;
            // Counted before any form opens. ShowNew starts its sorting places after these
            // objects.
            m_DefaultFormCount[layer] = root->childCount();
        }
    }
}

void UIFrameWork::FindRoots() {
    uiRoot = Scene::Find("UIRoot");
    EventSystem = uiRoot->GetComponentBelow<engine::EventSystem>();
    uiCamera = FindRoot<Camera>(uiRoot, "UICamera");
    uiCameraData = uiCamera->pipelineData();
    emptyCamera = FindRoot<Camera>(uiRoot, "EmptyCamera");
    RootCanvas = FindRoot<Canvas>(uiRoot, "RootCanvas");
    RootCanvasTransform = RootCanvas->rectTransform();
    m_ScreenTexturePool = FindRoot<UIItemPool>(RootCanvas, "ScreenTexture");
    bindEffectRoot = FindRoot<RectangleTransform>(RootCanvas, "BindEffectRoot");
    m_CanvasRectTransform = FindRoot<RectangleTransform>(RootCanvas, "CanvasLayer");
}

void UIFrameWork::OnRelease() {
    // While this is up LoadUI returns at once, so a hook that opens a form during the teardown has
    // no effect.
    const RaisedFlag releasing(m_IsReleasing);
    CoroutineTool::Instance().StopAllCoroutines(CoroutineID::UI);
    // Emptied before the hooks run, so that those find nothing to close.
    m_UIStack = {};
    // The loop walks a list detached from uiPooling, so hooks that change the cache cannot disturb
    // it.
    for (const std::shared_ptr<UICacheObject>& entry : std::exchange(uiPooling, {})) {
        FormBase& form = entry->IFormBase();
        AbandonClose(form);
        form.SetVisible(false);
        form.DoDestroy();
        entry->Release();
    }
    // The loading form has no cache entry, so the loop above did not reach it.
    AbandonLoadingScreen();
    layerDic.clear();
    m_UIMapping.clear();
    m_DefaultFormCount.clear();
    GCObjectManager::RemoveGCObject(this);
}

void UIFrameWork::AbandonClose(FormBase& form) {
    if (const auto animations = form.formMono ? form.formMono->animationGroup() : nullptr) {
        animations->Stop();
    }
    form.isClosing = false;
    form.m_OpenWhenClosed = false;
    form.directlyClose = false;
    // A WhileStacked sequence still running for this form sees the new number and skips its
    // remaining steps.
    ++form.m_StackVersion;
}

void UIFrameWork::Forget(FormBase& form) {
    if (const Ref<UIFormMono> mono = form.formMono) {
        mono->formBase = nullptr;
    }
    m_UIStack.Remove(form);
    if (m_LoadingScreenForm == &form) {
        m_LoadingScreenForm = nullptr;
        UnlistEverywhere(k_LoadingFormName);
    }
    const auto isItsEntry = [&form](const std::shared_ptr<UICacheObject>& entry) { return entry->Holds(form); };
    // Releasing the instance runs its parts' hooks, which may change the cache.
    for (auto found = std::ranges::find_if(uiPooling, isItsEntry); found != uiPooling.end();
         found = std::ranges::find_if(uiPooling, isItsEntry)) {
        const std::shared_ptr<UICacheObject> entry = *found;
        uiPooling.erase(found);
        UnlistEverywhere(entry->uiName());
        entry->Release();
    }
}

void UIFrameWork::UnlistEverywhere(std::string_view name) {
    for (Names* names : {&m_OpenList, &m_LoadingList, &m_WaitCloseList}) {
        std::erase(*names, name);
    }
}

// Hides the instance but does not release it, since it was supplied by m_LoadingScreenSource. The
// pointer is cleared first, so hooks run by Hide no longer find it.
void UIFrameWork::AbandonLoadingScreen() {
    if (FormBase* form = std::exchange(m_LoadingScreenForm, nullptr)) {
        AbandonClose(*form);
        if (form->formMono) {
            form->formMono->Hide();
        }
    }
}

void UIFrameWork::InitUIAddress(std::string_view json) {
    // The old table goes before the new one is parsed. After a throw the map is empty or holds the
    // entries that came before the duplicate.
    m_UIMapping.clear();
    const std::optional<UIAddressInfoAll> addresses = FromJson<UIAddressInfoAll>(json, "UI/ui_mapping");
    if (!addresses) {
        ThrowNullReference();
    }
    for (const UIAddressInfo& address : addresses->all) {
        if (!m_UIMapping.emplace(address.key, address.value).second) {
            throw KeyError(fmt::format(R"(UI/ui_mapping has "{}" twice.)", address.key));
        }
    }
}

std::string UIFrameWork::GetUIAddress(std::string_view name) const {
    // "UI/UIBag" is looked up as "UIBag", so a key in the table that itself contains "UI/" is
    // never found.
    const auto found = m_UIMapping.find(Text::Replace(name, "UI/", ""));
    return found != m_UIMapping.end() ? found->second : std::string();
}

std::string GetUIAASKey(std::string_view name) {
    return UIFrameWork::Instance().GetUIAddress(name);
}

void UIFrameWork::Update() {
    // Runs before the key is read, so handlers of the back key meet a stack already rid of stalled
    // closes.
    EndUnseenCloses();
    if (Input::KeyWentDown(Key::Escape)) {
        OnKeyBack();
    }
}

void UIFrameWork::OnKeyBack() {
    EventManager::Instance().Dispatch(StaticEventID::OnKeyBack);
}

bool UIFrameWork::IsOpen(const FormBase& form) const {
    return IsListed(m_OpenList, form);
}

void UIFrameWork::LoadUI(FormBase& form) {
    if (m_IsReleasing) {
        return;
    }
    if (!Inited()) {
        throw InvalidOperationError(fmt::format("{} cannot open outside the game stage.", form.uiName()));
    }
    // Reopening a form that was closed while loading works through these lists: CloseUI moved the
    // name from loading to wait-close, so here it becomes open again, leaves wait-close, and List
    // answers true, which requests the instance anew. A second request during a running load gets
    // false and is merely logged.
    List(m_OpenList, form);
    Unlist(m_WaitCloseList, form);
    if (List(m_LoadingList, form)) {
        GetUIObject(form);
    } else {
        LOG::WARN(fmt::format("{} is opening", form.uiName()));
    }
}

void UIFrameWork::GetUIObject(FormBase& form) {
    if (form.uiName() == k_LoadingFormName) {
        m_LoadingScreenForm = &form;
        PreShow(m_LoadingScreenSource ? m_LoadingScreenSource() : nullptr, form);
        return;
    }
    if (const auto cached = FindEntry(form); cached != uiPooling.end()) {
        // The copy of the pointer keeps the entry alive even if hooks run by PreLoad remove it
        // from the cache. An entry that has lost its instance is released and replaced by a new
        // one below.
        if (const std::shared_ptr<UICacheObject> entry = *cached; !entry->isLost()) {
            entry->PreLoad();
            return;
        }
        ReleaseUIObject(form, false);
    }
    const std::shared_ptr<UICacheObject> entry = UICacheObject::Create(form);
    // Has to be in the cache before CompleteLoad: if the load fails or the form is closed
    // meanwhile, ReleaseUIObject finds the entry there by name.
    uiPooling.push_back(entry);
    entry->CompleteLoad();
}

UIFrameWork::CacheEntries::iterator UIFrameWork::FindEntry(const FormBase& form) {
    return std::ranges::find(uiPooling, form.uiName(), [](const auto& entry) { return entry->IFormBase().uiName(); });
}

void UIFrameWork::PreShow(Ref<SceneObject> uiObject, FormBase& form) {
    if (const Ref<UIFormMono> formMono = uiObject->GetComponent<UIFormMono>()) {
        formMono->PreShow();
    } else {
        OnGetUI(uiObject, form);
    }
}

void UIFrameWork::OnLoadFailed(FormBase& form) {
    // Were the name left in m_LoadingList, List would answer false at the next LoadUI and the form
    // would not be requested again.
    UnlistEverywhere(form.uiName());
    ReleaseUIObject(form, false);
}

// The fold runs the steps from left to right and tests before each one. Entered at version 4, if
// the second step closes the form, AnimCallBack makes it 5 and the third and later steps are
// skipped. The step that is running is not cut short.
template <class... Steps>
void UIFrameWork::WhileStacked(FormBase& form, Steps... steps) {
    const uint32_t version = form.m_StackVersion;
    ((version == form.m_StackVersion ? steps() : void()), ...);
}

void UIFrameWork::OnGetUI(Ref<SceneObject> uiObject, FormBase& form) {
    if (!uiObject || DropIfClosed(form)) {
        return;
    }
    // A form already on the stack keeps its instance and is not awakened again: it is raised,
    // given its new arguments and announced. The open callback is not called on this path.
    if (!m_UIStack.Contains(form)) {
        ShowNew(uiObject, form);
        return;
    }
    Unlist(m_LoadingList, form);
    WhileStacked(
        form, [&] { BringToTop(form); }, [&] { form.DoRefreshArgs(); },
        [&] { Announce(StaticEventID::OnUIOpen, form); });
}

// Three cases: a name on the wait-close list is taken off and the instance released; a name on the
// open list lets the caller go on; a name on neither is taken off the loading list and its
// instance released too. The release ignores isCache, so nothing is kept.
bool UIFrameWork::DropIfClosed(FormBase& form) {
    if (!Unlist(m_WaitCloseList, form)) {
        if (IsOpen(form)) {
            return false;
        }
        Unlist(m_LoadingList, form);
        LOG::INFO(fmt::format("UI had loaded,but it was be close!!! [{}]", form.uiName()));
    }
    ReleaseUIObject(form, false);
    return true;
}

void UIFrameWork::BringToTop(FormBase& form) {
    if (!IsTop(form)) {
        // Moved first, because FlushLayer numbers the forms by their place in the stack. The
        // caller's WhileStacked watches the same version, so a close during these steps stops that
        // sequence as well.
        Top(form);
        WhileStacked(
            form, [&] { SetOtherUIStatus(form); }, [&] { FlushLayer(form); }, [&] { form.SetVisible(true); });
    }
}

void UIFrameWork::ShowNew(Ref<SceneObject> uiObject, FormBase& form) {
    // It may still be listed, with an instance that other code has destroyed.
    m_UIStack.Remove(form);
    // A layer set on the form itself takes precedence over the one in its template.
    const UILayer layer = form.m_DynamicLayer.value_or(form.formMono->layerType);
    const auto placedInAdvance = m_DefaultFormCount.find(layer);
    if (placedInAdvance == m_DefaultFormCount.end()) {
        OnLoadFailed(form);
        throw KeyError(fmt::format(R"(The scene has no root for the layer "{}".)", EnumName(layer)));
    }
    int place = placedInAdvance->second;

    // Until the push the form counts as loading, which is what lets the hooks of these steps close it.
    const uint32_t version = form.m_StackVersion;
    WhileStacked(
        form, [&] { uiObject->SetActive(true); }, [&] { form.formMono->SetLayer(static_cast<int>(layer)); },
        [&] { SetOtherUIStatus(form); });
    if (version != form.m_StackVersion) {
        return;
    }
    // A hook above closed the form while it was still listed as loading, so CloseUI merely put it
    // on the wait-close list. SetOtherUIStatus may have covered other forms by now, hence the
    // reset that brings them back.
    if (DropIfClosed(form)) {
        ResetUIStatus(form);
        return;
    }
    Unlist(m_LoadingList, form);
    // Counted after the covering, which may have closed forms, and before the push, so the form
    // does not count itself. With 2 objects placed by the scene and 3 open forms the place is 5
    // and the sorting order 100.
    place += static_cast<int>(At(m_UIStack.activeUIData(), layer).size());
    m_UIStack.Push(form);
    // Marks a new stay on the stack. It must come before the next WhileStacked, which would
    // otherwise stop at its first check after this change.
    ++form.m_StackVersion;

    WhileStacked(
        form, [&] { form.DoAwake(); }, [&] { form.SetVisible(true); },
        [&] { form.formMono->SetSortingOrder(place * LAYER_INTERVAL); }, [&] { form.DoRefreshArgs(); },
        [&] { Announce(StaticEventID::OnUIOpen, form); }, [&] { CallIfSet(form.openCallback, form); });
}

// Forms of other types cover nothing. An alpha form keeps the HUD layer in the UI camera's mask
// and leaves the empty camera off; an opaque one takes the layer out and asks for the empty
// camera.
void UIFrameWork::SetOtherUIStatus(FormBase& form) {
    if (const UIType type = form.formMono->uiType; IsFullScreen(type)) {
        const bool isAlpha = type == UIType::FullScreen_Alpha;
        HideOtherUI(form, isAlpha);
        OrrinExtUtil::SetLayerMaskRenderEnable(uiCamera, LayerUtil::LayerMask_HUDUI, isAlpha);
    }
}

void UIFrameWork::HideOtherUI(FormBase& form, bool isAlpha) {
    SetUIFormEmptyCameraEnable(!isAlpha);
    // A flat copy, each layer from its last form to its first, because CoverForm may close forms
    // and so change the layers. Contains passes over those that have left the stack meanwhile, and
    // the version check ends the covering once the new form is itself closed.
    UIStack::Forms others;
    for (const UIStack::Forms& layer : m_UIStack.activeUIData()) {
        others.insert(others.end(), layer.rbegin(), layer.rend());
    }
    const UILayer ownLayer = form.formMono->layerType;
    const uint32_t version = form.m_StackVersion;
    for (FormBase* other : others) {
        if (version == form.m_StackVersion && other->uiName() != form.uiName() && m_UIStack.Contains(*other)) {
            CoverForm(*other, ownLayer);
        }
    }
}

void UIFrameWork::FlushLayer(FormBase& form) {
    // EndUnseenCloses can finish the close of a form whose instance is gone, and AnimCallBack then
    // arrives here without a formMono.
    if (!form.formMono) {
        return;
    }
    const UIStack::Forms& layer = At(m_UIStack.activeUIData(), form.formMono->layerType);
    // By index, since the forms' parts hear of it.
    for (size_t i = 0; i < layer.size(); ++i) {
        if (const Ref<UIFormMono> formMono = layer[i]->formMono) {
            // Three forms get 0, 20 and 40; when the middle one leaves, the other two get 0 and
            // 20.
            formMono->SetSortingOrder(static_cast<int>(i) * LAYER_INTERVAL);
        }
    }
}

void UIFrameWork::CloseUI(FormBase& form, bool immediate) {
    // Done first, so that IsOpen already answers false to the hooks that follow.
    Unlist(m_OpenList, form);
    if (Unlist(m_LoadingList, form)) {
        LOG::WARN(fmt::format("{} is loading that been closed", form.uiName()));
        // The load is not cancelled. When the instance arrives, DropIfClosed finds the name here
        // and releases it.
        List(m_WaitCloseList, form);
        return;
    }
    // The second test keeps a close hook that closes its own form again from starting another
    // close inside the first.
    if (!m_UIStack.Contains(form) || form.m_IsRunningCloseHooks) {
        return;
    }
    {
        const RaisedFlag inHooks(form.m_IsRunningCloseHooks);
        form.formMono->Hide();
    }
    if (immediate) {
        AnimCallBack(form);
    } else if (!std::exchange(form.isClosing, true)) {
        form.PlayAnimation(FormBase::k_CloseAnimation, [this](FormBase& closed) { AnimCallBack(closed); });
    }
}

void UIFrameWork::AnimCallBack(FormBase& form) {
    // Lowered before the hooks, so that EndUnseenCloses does not take this form for a stalled
    // close.
    form.isClosing = false;
    ++form.m_StackVersion;
    {
        // An open from one of these hooks would show the very instance that is about to go, so it waits.
        const RaisedFlag inHooks(form.m_IsRunningCloseHooks);
        form.SetVisible(false);
        // Must precede FlushLayer, which would otherwise still give the leaving form a number.
        TakeOffStack(form);
        FlushLayer(form);
        form.DoDestroy();
        ReleaseUIObject(form, form.isCache());
    }
    // Taken out before the call, so it runs for one close and a callback may set a new one for the
    // next. The flag is down by now and the instance cached or released, so a fresh open no longer
    // touches the old showing.
    if (const FormBase::Callback callback = std::exchange(form.closeCallback, nullptr)) {
        callback(form);
    }
    form.PostDestroy();
    Announce(StaticEventID::OnUIClose, form);
}

void UIFrameWork::EndUnseenCloses() {
    // Deactivating or destroying the instance kills its animation without a word, and the form would never open again.
    const auto isStalled = [](const FormBase* form) {
        return form->isClosing && !(form->formMono && form->formMono->sceneObject()->activeInHierarchy());
    };
    for (const UIStack::Forms& layer : m_UIStack.activeUIData()) {
        // Ends at most one close in each layer per call. AnimCallBack changes the layer and
        // invalidates the iterator, so further stalled forms wait for the next Update.
        if (const auto stalled = std::ranges::find_if(layer, isStalled); stalled != layer.end()) {
            AnimCallBack(**stalled);
        }
    }
}

void UIFrameWork::TakeOffStack(FormBase& form) {
    if (IsTop(form)) {
        m_UIStack.Pop();
        ResetUIStatus(form);
    } else {
        m_UIStack.Remove(form);
        // ResetUIStatus normally lowers this flag but is not run for a form below the top. Left
        // up, it would suppress the reveal at the form's next close.
        form.directlyClose = false;
    }
}

void UIFrameWork::ResetUIStatus(FormBase& form) {
    if (std::exchange(form.directlyClose, false)) {
        return;
    }
    // Switched off before the new top is looked at: if that is an opaque full-screen form,
    // SetOtherUIStatus switches it on again.
    SetUIFormEmptyCameraEnable(false);
    if (FormBase* top = m_UIStack.Peek(); top && top->formMono) {
        WhileStacked(
            *top, [&] { top->SetVisible(true); }, [&] { SetOtherUIStatus(*top); });
    }
    OrrinExtUtil::ExtSetActive(GetLayerRoot(UILayer::HUD), true);
}

void UIFrameWork::ReleaseUIObject(FormBase& form, bool needCache) {
    if (const auto cached = FindEntry(form); cached != uiPooling.end()) {
        // Release may run hooks that change the cache, so the entry is held by a copy and erased
        // first; the iterator is not used afterwards. A cached entry stays in uiPooling for the
        // next open.
        const std::shared_ptr<UICacheObject> entry = *cached;
        if (needCache) {
            entry->Cache();
        } else {
            uiPooling.erase(cached);
            entry->Release();
        }
    }
    RefreshEmptyCameraEnable();
}

void UIFrameWork::BackToMain() {
    // With main form A below B and C, this closes C, then B, and stops at A. The count taken at
    // the start bounds the loop, even if hooks open more forms or a close leaves its form on top.
    for (int left = m_UIStack.Count(); left > 0 && m_UIStack.Peek() && !m_UIStack.Peek()->isMainUI(); --left) {
        m_UIStack.Peek()->Close(true);
    }
}

bool UIFrameWork::GC() {
    const auto isUnused = [this](const std::shared_ptr<UICacheObject>& entry) {
        return !m_UIStack.Contains(entry->IFormBase()) && !IsListed(m_LoadingList, entry->IFormBase());
    };
    // The parts' hooks may open any of the others.
    for (const std::shared_ptr<UICacheObject>& entry : CacheEntries(uiPooling)) {
        // Tested again for each entry of the copy, since an earlier Release may have removed this
        // one or put its form to use.
        if (std::ranges::count(uiPooling, entry) > 0 && isUnused(entry)) {
            std::erase(uiPooling, entry);
            entry->Release();
        }
    }
    return true;
}

Ref<Transform> UIFrameWork::GetLayerRoot(UILayer layer) const {
    const auto found = layerDic.find(layer);
    return found != layerDic.end() ? found->second : nullptr;
}

void UIFrameWork::SetUIFormInfo(Ref<SceneObject> uiObject, FormBase& form) {
    form.SetFormInfo(uiObject);
}

void UIFrameWork::ExcuteUILifeCycle(FormBase* form, bool isOpen) {
    if (!form) {
        return;
    }
    form->formMono->sceneObject()->SetActive(isOpen);
    if (isOpen) {
        form->DoAwake();
        form->SetVisible(true);
        form->DoRefreshArgs();
    } else {
        form->DoDestroy();
    }
}

void UIFrameWork::DoVisible(FormBase* form, bool isVisible) {
    if (form) {
        form->SetVisible(isVisible);
    }
}

void UIFrameWork::DoRelease(FormBase* form) {
    if (form) {
        form->DoDestroy();
    }
}

Ref<UIItem> UIFrameWork::GetScreenTextureItem() {
    // RefreshEmptyCameraEnable reads this count, so each item taken has to be handed back once.
    ++m_ScreenTextureCount;
    return m_ScreenTexturePool->CreateComponentFromPool<UIItem>();
}

void UIFrameWork::ReleaseScreenTextureItem(Ref<UIItem> item) {
    // Lowered before the refresh below, so that returning the last item can bring the world back.
    --m_ScreenTextureCount;
    // When the application quits, the pool may go before the forms.
    if (m_ScreenTexturePool) {
        m_ScreenTexturePool->RemoveComponentToPool(item);
    }
    RefreshEmptyCameraEnable();
}

void UIFrameWork::SetUIFormEmptyCameraEnable(bool enable) {
    m_UIFormEmptyCameraEnable = enable;
    RefreshEmptyCameraEnable();
}

void UIFrameWork::RefreshEmptyCameraEnable() {
    const bool hidesWorld = m_UIFormEmptyCameraEnable || (m_ScreenTextureCount > 0 && ShaderUtil::CopyColorEnable());
    // A capture that waits needs the world in its picture.
    const RenderFeatureSettingBase* capture =
        RenderFeatureSettings::FindSetting(RenderFeatureType::CaptureScreenRender);
    const bool isCapturing = capture && capture->enabled();
    // A running capture overrides both reasons for hiding the world. The setting is read just
    // here, so a change in it takes effect at the next refresh.
    CameraStackManager::Instance().SetCameraEnable(BaseCameraType::EmptyCamera, hidesWorld && !isCapturing);
}

} // namespace orrin
