/*
 * Takes the instance of a form through its showings, and keeps its canvas, animations and 3D
 * background in line with them. `PreShow` prepares the parts and waits, over several frames if
 * need be, until all are ready; `OnPreShowEnd` then hands the form to the manager, and `Hide` ends
 * the showing. Any of the hooks called on the way may close the form. `m_Showing` therefore goes
 * up when a showing ends, and code that has called hooks compares it with the number it started
 * with before it goes on.
 */
#include "ui/forms/UIFormMono.h"

#include <unordered_map>

#include "core/app/Core.h"
#include "core/loop/CoroutineTool.h"
#include "core/util/OrrinExtUtil.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/types/Describe.h"
#include "ui/animation/AnimationGroup.h"
#include "ui/animation/UIAnimation.h"
#include "ui/backdrops/UIBackground3D.h"
#include "ui/depth/UIDepth.h"
#include "ui/forms/FormBase.h"
#include "ui/forms/IUIFormObject.h"
#include "ui/forms/UIFrameWork.h"
#include "ui/layout/UITuneAdaptor.h"
#include "ui/util/OrrinExtRect.h"
#include "ui/util/OrrinExtUI.h"

namespace orrin {
namespace {

/// Every showing asks this of each object several times, and a cast that fails is slow, so each class is tried once.
Ref<IUIFormObject> PartOn(const SceneObject& object) {
    static Immortal<std::unordered_map<const TypeInfo*, bool>> isPartClass;
    for (int i = 0; i < object.componentCount(); ++i) {
        const Ref<Component> component = object.componentAt(i);
        const auto [known, isNew] = isPartClass->try_emplace(&component->type());
        if (isNew) {
            known->second = static_cast<bool>(component.As<IUIFormObject>());
        }
        if (known->second) {
            return component.As<IUIFormObject>();
        }
    }
    return nullptr;
}

} // namespace

void UIFormMono::Describe(TypeBuilder<UIFormMono>& type) {
    type.Base<UIItem>()
        .Field("layerType", &UIFormMono::layerType)
        .Field("uiType", &UIFormMono::uiType)
        .Field("backgroundPrefab", &UIFormMono::backgroundPrefab)
        .Field("tuneAdaptor", &UIFormMono::tuneAdaptor)
        .Field("m_UIAnimation", &UIFormMono::m_UIAnimation);
}

Ref<Canvas> UIFormMono::canvas() const {
    return GetComponent<Canvas>();
}

Ref<RectangleTransform> UIFormMono::rectTransform() const {
    return RectangleTransform::Of(transform());
}

const std::shared_ptr<AnimationGroup>& UIFormMono::animationGroup() {
    // Only a group that was made is remembered. Without an animation the search is repeated at the
    // next call, so one that is added later is still found.
    if (m_AnimationGroup) {
        return m_AnimationGroup;
    }
    const Ref<ClipAnimation> clipAnimation = GetComponent<ClipAnimation>();
    const Ref<UIAnimation> uiAnimation = m_UIAnimation ? m_UIAnimation : GetComponent<UIAnimation>();
    if (clipAnimation || uiAnimation) {
        m_AnimationGroup = AnimationGroup::Create();
        m_AnimationGroup->AddAnimation(clipAnimation);
        m_AnimationGroup->AddAnimation(uiAnimation);
    }
    return m_AnimationGroup;
}

Ref<Transform> UIFormMono::Background3DRoot() {
    return Core::GetRoot("Background3DRoot");
}

Ref<UIBackground3D> UIFormMono::background3D() {
    InstantiateBackground();
    return m_Background3D;
}

void UIFormMono::InstantiateBackground() {
    if (backgroundPrefab && !m_Background3D) {
        const Ref<UIBackground3D> original = backgroundPrefab->root()->GetComponent<UIBackground3D>();
        m_Background3D = OrrinExtUtil::Clone(original, Background3DRoot());
        // The clone has to start in the form's present state, since `OnEnabled` and `OnDisabled`
        // only pass on later changes.
        m_Background3D->sceneObject()->SetActive(enabled());
    }
}

void UIFormMono::EnableCanvas(bool enabled) {
    canvas()->SetEnabled(enabled);
}

// Call it before `SetSortingOrder`, which gives the canvas the layer name stored here.
void UIFormMono::SetLayer(int setLayer) {
    const UILayer layer = setLayer == k_OwnLayer ? layerType : static_cast<UILayer>(setLayer);
    Util::AddChild(sceneObject(), UIFrameWork::Instance().GetLayerRoot(layer), true);
    m_RealLayerName = EnumeratorName(layer);
    rectTransform()->SetAnchors(float2(0), float2(1));
}

void UIFormMono::SetSortingOrder(int sortingOrder) {
    OrrinExtUtil::OverrideSorting(*canvas(), m_RealLayerName, sortingOrder);
    const std::string_view layerName = canvas()->sortingLayerName();
    ForEachPart([&](IUIFormObject& part) { part.SetLayer(layerName, sortingOrder); });

    std::vector<Ref<UIDepth>> depths;
    // Collected only after the canvas has its new sorting. Inactive objects are included, so
    // depths in hidden parts of the form are refreshed too.
    GetComponentsBelow(depths, Inactive::Include);
    for (const Ref<UIDepth> depth : depths) {
        depth->Init();
        depth->Refresh();
    }
}

void UIFormMono::SetEmptyCameraEnable(bool enabled) {
    UIFrameWork::Instance().SetUIFormEmptyCameraEnable(enabled);
}

template <class Action>
void UIFormMono::ForEachPart(Action action) {
    OrrinExtUtil::ForeachChildren(this, [&](Ref<SceneObject> object) {
        if (const Ref<IUIFormObject> part = PartOn(*object)) {
            action(*part);
        }
    });
}

template <class Action>
void UIFormMono::ForEachPartWhileShowing(Action action) {
    // The number is captured once, before the first part. If it is 4 and the second of three parts
    // hides the form, `Hide` makes it 5 and the third part is skipped.
    ForEachPart([&, showing = m_Showing](IUIFormObject& part) {
        if (showing == m_Showing) {
            action(part);
        }
    });
}

void UIFormMono::PreShow() {
    // A pre-show is already under way, and it will finish for this call as well.
    if (m_ShowState == FormShowState::PreShowing) {
        return;
    }
    const uint32_t showing = m_Showing;
    bool hasNewParts = false;
    if (m_ShowState == FormShowState::Hide) {
        m_ShowState = FormShowState::PreShowing;
        ForEachPartWhileShowing([&](IUIFormObject& part) {
            hasNewParts = true;
            part.BeginPreShow();
        });
    }
    // No new parts means either that the form has none or that it is already past its pre-show.
    // The second case goes straight to `OnPreShowEnd`, so that a further open still reaches the
    // manager.
    const bool isReady = !hasNewParts || (showing == m_Showing && AreAllPartsReady());
    // Tested after the readiness check, because that calls the parts too. Whatever ended this
    // showing may have begun another, which must not be finished from here.
    if (showing != m_Showing) {
        return;
    }
    if (isReady) {
        OnPreShowEnd();
    } else {
        m_PreShowCheckCoroutine =
            CoroutineTool::Instance().StartCoroutine(CoroutineID::UI, CheckAllFormObjectReadly(this, showing));
    }
}

bool UIFormMono::AreAllPartsReady() {
    bool areReady = true;
    // `&=` does not stop at the first no, so each part is asked every time.
    ForEachPartWhileShowing([&](IUIFormObject& part) { areReady &= part.IsPreShowReadly(); });
    return areReady;
}

Task UIFormMono::CheckAllFormObjectReadly(Ref<UIFormMono> form, uint32_t showing) {
    const auto isWanted = [&] { return form && form->m_Showing == showing; };
    do {
        // Waits first, since `PreShow` has already asked the parts in the current frame.
        co_await NextFrame{};
    } while (isWanted() && !form->AreAllPartsReady());
    // The loop also ends when the form is gone or the showing is over, so this has to be asked
    // again.
    if (isWanted()) {
        // Dropped before the hooks run: a `Release` from one of them would otherwise stop the
        // coroutine that is calling it.
        form->m_PreShowCheckCoroutine = {};
        form->OnPreShowEnd();
    }
}

void UIFormMono::OnPreShowEnd() {
    UIFrameWork& manager = UIFrameWork::Instance();
    // Set before the form's hooks run: an open from one of them must not wait for a pre-show that is over.
    const bool isNewShowing = std::exchange(m_ShowState, FormShowState::PreShowEnd) == FormShowState::PreShowing;
    const uint32_t showing = m_Showing;
    manager.OnGetUI(sceneObject(), Deref(formBase));
    // A further open of a form already shown stops here, so its parts do not get `OnUIShow` twice.
    if (isNewShowing && showing == m_Showing) {
        if (manager.IsOpen(*formBase)) {
            ForEachPartWhileShowing([](IUIFormObject& part) { part.OnUIShow(); });
        } else {
            // The manager does not count the form as open. Back in `Hide`, the next `PreShow`
            // prepares the parts from the start.
            m_ShowState = FormShowState::Hide;
        }
    }
    manager.RefreshEmptyCameraEnable();
}

void UIFormMono::Hide() {
    if (std::exchange(m_ShowState, FormShowState::Hide) != FormShowState::Hide) {
        // Raised before the parts are told. A waiting coroutine is not stopped here, but finds the
        // new number at its next frame and ends, even if another pre-show has begun by then.
        ++m_Showing;
        ForEachPart([](IUIFormObject& part) { part.OnUIHide(); });
    }
}

void UIFormMono::Release() {
    ++m_Showing;
    m_PreShowCheckCoroutine.Stop();
    ForEachPart([](IUIFormObject& part) { part.OnUIRelease(); });
}

void UIFormMono::OnEnabled() {
    OrrinExtUtil::ExtSetActive(m_Background3D, true);
}

void UIFormMono::OnFrame() {
    // Empty until `SetFormInfo` has bound a form.
    if (formBase) {
        formBase->OnUpdate();
    }
}

void UIFormMono::OnDisabled() {
    OrrinExtUtil::ExtSetActive(m_Background3D, false);
}

void UIFormMono::OnDestroying() {
    if (const auto animations = std::exchange(m_AnimationGroup, nullptr)) {
        animations->Release();
    }
    // The background hangs under its own root, outside the form's subtree, so it does not go when
    // the form's object does.
    if (m_Background3D) {
        m_Background3D->sceneObject()->Destroy();
    }
}

} // namespace orrin
