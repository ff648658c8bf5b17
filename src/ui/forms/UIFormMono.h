#pragma once

#include <memory>

#include "core/loop/CoroutineHandle.h"
#include "engine/scene/Asset.h"
#include "ui/forms/UIItem.h"
#include "ui/forms/UILayer.h"

namespace orrin {

namespace engine {
class Canvas;
class RectangleTransform;
class SceneTemplate;
} // namespace engine

class AnimationGroup;
class FormBase;
class UIAnimation;
class UIBackground3D;
class UITuneAdaptor;

/// The scene half of a form, on the root of its template beside a `Canvas` and a `CanvasRaycaster`. It sorts the form's
/// subtree and takes the `IUIFormObject`s in it through each showing.
class UIFormMono : public UIItem {
public:
    /// To `SetLayer`: the form's `layerType`.
    static constexpr int k_OwnLayer = -1;

    static void Describe(TypeBuilder<UIFormMono>& type);

    Ref<Canvas> canvas() const;
    Ref<RectangleTransform> rectTransform() const;

    /// Null when the form has neither a `UIAnimation` nor a `ClipAnimation`.
    const std::shared_ptr<AnimationGroup>& animationGroup();

    /// Empty without a `backgroundPrefab`.
    Ref<UIBackground3D> background3D();
    void InstantiateBackground();

    void EnableCanvas(bool enabled);
    /// Makes the form fill the root of a `UILayer`.
    void SetLayer(int setLayer);
    void SetSortingOrder(int sortingOrder);
    void SetEmptyCameraEnable(bool enabled);

    /// Hands the form to the manager once all its parts are ready, which may be at once.
    void PreShow();
    void OnPreShowEnd();
    void Hide();
    /// Gives up a pre-show, and releases the parts.
    void Release();

    UILayer layerType = UILayer::HUD;
    UIType uiType = UIType::FullScreen;
    /// A template with a `UIBackground3D` on its root.
    AssetRef<SceneTemplate> backgroundPrefab;
    /// When empty, the one on this object is used.
    Ref<UIAnimation> m_UIAnimation;
    /// Only kept for the game.
    Ref<UITuneAdaptor> tuneAdaptor;
    FormBase* formBase = nullptr;

private:
    enum class FormShowState { Hide, PreShowing, PreShowEnd };

    static Ref<Transform> Background3DRoot();
    static Task CheckAllFormObjectReadly(Ref<UIFormMono> form, uint32_t showing);

    void OnWake() override { InstantiateBackground(); }
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroying() override;

    template <class Action>
    void ForEachPart(Action action);
    /// Leaves out the parts that are still to come when one of them ends the showing.
    template <class Action>
    void ForEachPartWhileShowing(Action action);
    bool AreAllPartsReady();

    CoroutineHandle m_PreShowCheckCoroutine;
    std::string_view m_RealLayerName;
    FormShowState m_ShowState = FormShowState::Hide;
    /// Changes whenever a showing ends.
    uint32_t m_Showing = 0;
    std::shared_ptr<AnimationGroup> m_AnimationGroup;
    Ref<UIBackground3D> m_Background3D;
};

} // namespace orrin
