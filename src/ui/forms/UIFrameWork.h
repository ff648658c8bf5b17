#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/app/SingletonObj.h"
#include "core/loop/GCObjectManager.h"
#include "engine/scene/Ref.h"
#include "ui/forms/UIStack.h"

namespace orrin {

namespace engine {
class Camera;
class Canvas;
class EventSystem;
class PipelineCameraData;
class RectangleTransform;
class SceneObject;
class Transform;
} // namespace engine

class UICacheObject;
class UIItem;
class UIItemPool;

/// The form manager: the UI roots of the start scene, the layers, the stack, the cache of instances and the map from
/// form names to asset keys. Forms are opened and closed through their own `Open` and `Close`, which come here.
///
///     closed -> loading (the template, then the pre-show) -> shown -> closing (its animation) -> closed
///
/// Every step runs hooks that may open and close forms, and passes on what they throw. Main thread only.
class UIFrameWork : public SingletonObj<UIFrameWork>, public IGCObject {
public:
    using UILayer = orrin::UILayer;
    using UIType = orrin::UIType;

    /// Only for the game.
    enum class ScreenTextureType : int32_t { None, Default, Blur };

    /// The step in sorting order between the forms of one layer.
    static constexpr int LAYER_INTERVAL = 20;

    /// Takes `{"all": [{"key": name, "value": address}]}`, also before `Create`. A duplicate key throws.
    void InitUIAddress(std::string_view json);
    /// Empty for an unknown name. Any "UI/" in it is left out.
    std::string GetUIAddress(std::string_view name) const;

    /// The form "UILoadingForm" has no template: its instance is the loading screen, which this finds. Bind the two
    /// with `SetUIFormInfo` before opening it.
    void SetLoadingScreenSource(std::function<Ref<SceneObject>()> source) { m_LoadingScreenSource = std::move(source); }

    /// Calls `OnKeyBack` when Escape has gone down. It also ends the close of a form that can no longer be seen.
    void Update();
    /// Dispatches `StaticEventID::OnKeyBack`.
    void OnKeyBack();

    /// Throws before `Create` and after `Release`; during that it does nothing.
    void LoadUI(FormBase& form);
    void GetUIObject(FormBase& form);
    /// Runs the instance's pre-show, which ends in `OnGetUI`.
    void PreShow(Ref<SceneObject> uiObject, FormBase& form);
    void OnGetUI(Ref<SceneObject> uiObject, FormBase& form);
    void OnLoadFailed(FormBase& form);

    void CloseUI(FormBase& form, bool immediate);
    /// The end of a close.
    void AnimCallBack(FormBase& form);
    void ReleaseUIObject(FormBase& form, bool needCache);
    /// Closes the forms above the topmost main one, without animation.
    void BackToMain();

    /// Lets a full-screen form cover the others.
    void SetOtherUIStatus(FormBase& form);
    void HideOtherUI(FormBase& form, bool isAlpha);
    /// Brings back what lay below a form that has left the top of the stack.
    void ResetUIStatus(FormBase& form);
    /// Sorts the forms of its layer anew, from 0.
    void FlushLayer(FormBase& form);

    /// Empty when the scene has none for that layer.
    Ref<Transform> GetLayerRoot(UILayer layer) const;
    Ref<RectangleTransform> CanvasRectTransform() const { return m_CanvasRectTransform; }

    void Top(FormBase& form) { m_UIStack.Top(form); }
    bool IsTop(const FormBase& form) const { return m_UIStack.IsTop(form); }
    /// Whether it is shown or loading, and has not been asked to close.
    bool IsOpen(const FormBase& form) const;
    UIStack::Forms& GetFullStack() { return m_UIStack.fullStack; }
    int LoadingCount() const { return static_cast<int>(m_LoadingList.size()); }

    /// For a form that the game drives by hand: these touch neither stack nor cache, and do nothing for null.
    void SetUIFormInfo(Ref<SceneObject> uiObject, FormBase& form);
    void ExcuteUILifeCycle(FormBase* form, bool isOpen);
    void DoVisible(FormBase* form, bool isVisible);
    void DoRelease(FormBase* form);

    /// An item to show a screen capture on: entry 0 is its canvas, entry 1 its raw image.
    Ref<UIItem> GetScreenTextureItem();
    void ReleaseScreenTextureItem(Ref<UIItem> item);

    /// The empty camera stands in for the world's while a form or a capture hides the world.
    void SetUIFormEmptyCameraEnable(bool enable);
    void RefreshEmptyCameraEnable();

    /// Releases the cached instances of closed forms.
    bool GC() override;

    /// Found by `Create`.
    Ref<SceneObject> uiRoot;
    Ref<engine::EventSystem> EventSystem;
    Ref<Camera> uiCamera;
    Ref<PipelineCameraData> uiCameraData;
    Ref<Camera> emptyCamera;
    Ref<Canvas> RootCanvas;
    Ref<RectangleTransform> RootCanvasTransform;
    Ref<RectangleTransform> bindEffectRoot;

private:
    friend class FormBase;

    using Names = std::vector<std::string>;
    using CacheEntries = std::vector<std::shared_ptr<UICacheObject>>;

    void OnCreate() override;
    void OnRelease() override;

    /// For the destructor of a form: drops every pointer to it, its name from the lists and its cached instance,
    /// calling none of its hooks.
    void Forget(FormBase& form);
    /// From the open, loading and wait-close lists.
    void UnlistEverywhere(std::string_view name);
    void FindRoots();
    /// Leaves a form ready for the next game stage, wherever in a close it was.
    static void AbandonClose(FormBase& form);
    void AbandonLoadingScreen();

    /// Releases the instance of a form that was closed before it could show.
    bool DropIfClosed(FormBase& form);
    void ShowNew(Ref<SceneObject> uiObject, FormBase& form);
    void BringToTop(FormBase& form);
    /// Runs the steps in order until a hook takes the form off the stack.
    template <class... Steps>
    static void WhileStacked(FormBase& form, Steps... steps);
    void TakeOffStack(FormBase& form);
    void EndUnseenCloses();

    CacheEntries::iterator FindEntry(const FormBase& form);

    /// One entry for each form name, oldest first.
    CacheEntries uiPooling;
    std::map<std::string, std::string, std::less<>> m_UIMapping;
    std::map<UILayer, Ref<Transform>> layerDic;
    /// How many objects the scene has placed under each layer's root.
    std::map<UILayer, int> m_DefaultFormCount;
    UIStack m_UIStack;

    Names m_OpenList;
    /// From the request until the form is on the stack.
    Names m_LoadingList;
    /// Closed while loading.
    Names m_WaitCloseList;

    Ref<RectangleTransform> m_CanvasRectTransform;
    Ref<UIItemPool> m_ScreenTexturePool;
    int m_ScreenTextureCount = 0;
    bool m_UIFormEmptyCameraEnable = false;
    bool m_IsReleasing = false;

    std::function<Ref<SceneObject>()> m_LoadingScreenSource;
    FormBase* m_LoadingScreenForm = nullptr;
};

/// The asset key of a form or another piece of UI; empty for an unknown name.
std::string GetUIAASKey(std::string_view name);

} // namespace orrin
