/*
 * Hands out clones of a prototype and takes them back for reuse. m_ItemList holds the clones in
 * use and m_PoolStack the returned ones; a request takes from the stack first and clones the
 * template when nothing usable is left. Init runs at the first request, and both lists are
 * destroyed with the pool.
 */
#include "ui/forms/UIItemPool.h"

#include <algorithm>

#include "core/util/OrrinExtUtil.h"
#include "core/util/Util.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

void MoveToOrigin(Ref<Transform> transform) {
    if (const Ref<RectangleTransform> rectangle = RectangleTransform::Of(transform)) {
        rectangle->SetAnchoredPosition(float2(0));
    } else {
        transform->SetLocalPosition(float3(0));
    }
}

void DestroyAll(std::vector<Ref<SceneObject>>& clones) {
    for (const Ref<SceneObject> clone : clones) {
        Util::Destroy(clone);
    }
    clones.clear();
}

} // namespace

void UIItemPool::Describe(TypeBuilder<UIItemPool>& type) {
    type.Field("m_Container", &UIItemPool::m_Container)
        .Field("m_ItemProtoType", &UIItemPool::m_ItemProtoType)
        .Field("m_DeActiveIntoPool", &UIItemPool::m_DeActiveIntoPool)
        .Field("DeActiveSelfAwake", &UIItemPool::DeActiveSelfAwake);
}

void UIItemPool::Init() {
    // The exchange lets this run once. The prototype is switched off so that it serves as template
    // and does not show itself.
    if (!std::exchange(m_Init, true) && m_ItemProtoType) {
        m_Templete = m_ItemProtoType->sceneObject();
        m_Templete->SetActive(false);
    }
}

Ref<SceneObject> UIItemPool::CreateGameObjectFromPool(Ref<Transform> parent) {
    Init();
    if (!parent) {
        parent = m_Container ? m_Container : transform();
    }
    Ref<SceneObject> item = ReuseClone(parent);
    if (!item) {
        item = MakeClone(parent);
    }
    MoveToOrigin(item->transform());
    item->SetActive(true);
    if (std::ranges::find(m_ItemList, item) == m_ItemList.end()) {
        m_ItemList.push_back(item);
    }
    return item;
}

Ref<SceneObject> UIItemPool::MakeClone(Ref<Transform> parent) {
    const Ref<SceneObject> clone = m_Templete->Clone(parent);
    // Kept for ReuseClone, which sets it again after moving a clone to another parent.
    m_LocalScale = clone->transform()->localScale();
    return clone;
}

Ref<SceneObject> UIItemPool::ReuseClone(Ref<Transform> parent) {
    Ref<SceneObject> clone;
    // Skips references that have become empty since they were stored, so a destroyed clone is not
    // handed out.
    while (!clone && !m_PoolStack.empty()) {
        clone = m_PoolStack.back();
        m_PoolStack.pop_back();
    }
    if (clone) {
        clone->transform()->SetParent(parent);
        // Puts the reused clone last among its siblings: with 4 children after the move it gets
        // index 3.
        clone->transform()->SetSiblingIndex(parent->childCount() - 1);
        clone->transform()->SetLocalScale(m_LocalScale);
    }
    return clone;
}

void UIItemPool::RemoveGameObjectToPool(Ref<SceneObject> item) {
    // Comes before the null test below, so that empty entries leave the list too and RemoveAll
    // gets past them.
    std::erase(m_ItemList, item);
    if (m_DeActiveIntoPool) {
        OrrinExtUtil::ExtSetActive(item, false);
    }
    if (item) {
        item->transform()->SetParent(transform());
        m_PoolStack.push_back(item);
    }
}

void UIItemPool::RemoveComponentToPool(Ref<Component> component) {
    if (component) {
        RemoveGameObjectToPool(component->sceneObject());
    }
}

void UIItemPool::RemoveAll() {
    // A clone's hooks may hand others back, or take new ones.
    for (size_t left = m_ItemList.size(); left > 0 && !m_ItemList.empty(); --left) {
        RemoveGameObjectToPool(m_ItemList.front());
    }
}

void UIItemPool::ClearCache() {
    DestroyAll(m_PoolStack);
}

void UIItemPool::OnWake() {
    if (DeActiveSelfAwake) {
        sceneObject()->SetActive(false);
    }
}

void UIItemPool::OnDestroying() {
    ClearCache();
    // Clones still in use are destroyed as well, so they do not outlive the pool.
    DestroyAll(m_ItemList);
}

} // namespace orrin
