/*
 * Keeps counts in a tree of pooled nodes and carries changes upwards. Setting a count, binding a
 * badge and removing a child all end in InternalChangeNumber, which updates the node's badge,
 * stores the count, tells the listeners and then has the parent recount itself. The climb ends at
 * the top, or at a node whose sum comes out unchanged. A parent owns its children through the map
 * while a child refers back weakly, so the two do not keep each other alive.
 */
#include "ui/badges/RedDotNodeObject.h"

#include "core/containers/ObjectPool.h"
#include "core/logging/LOG.h"
#include "core/util/OrrinExtUtil.h"
#include "ui/badges/RedDotManager.h"
#include "ui/badges/UIRedDot.h"

namespace orrin {

RedDotNodePtr RedDotNodeObject::Create(std::string name, const RedDotNodePtr& parent) {
    RedDotNodePtr node = ObjectPool<RedDotNodeObject>::Get();
    node->m_Name = std::move(name);
    node->m_Parent = parent;
    node->m_RedDotNumber = 0;
    node->m_IsPooled = false;
    return node;
}

void RedDotNodeObject::Release() {
    // A second call finds the flag set and returns, so one node does not enter the pool twice.
    // Create clears the flag.
    if (std::exchange(m_IsPooled, true)) {
        return;
    }
    if (m_Childrens) {
        for (const auto& [key, child] : *m_Childrens) {
            // The children are cut off but not released themselves; one that is held elsewhere
            // lives on as the top of its own subtree.
            child->m_Parent.reset();
        }
        m_Childrens.reset();
    }
    m_Parent.reset();
    m_OnNumberChangeCallback.Clear();
    m_Name.clear();
    m_FullPath.clear();
    m_RedDotNumber = 0;
    if (const Ref<UIRedDot> badge = std::exchange(m_RedDotComponet, nullptr)) {
        badge->SetEnable(false);
        // At once: a node that is bound to its object in this frame would take it over, and then lose it.
        badge->DestroyImmediately();
    }
    ObjectPool<RedDotNodeObject>::Recycle(*this);
}

const std::string& RedDotNodeObject::FullPath() {
    // Built on first use and kept until Release. The root's name is left out: below the root, "a"
    // gives "a", and its child "b" gives "a", SplitChar, "b".
    if (m_FullPath.empty()) {
        const RedDotNodePtr parent = Parent();
        const bool isAtTop = !parent || parent == RedDotManager::Instance().RootNode();
        m_FullPath = isAtTop ? m_Name : parent->FullPath() + RedDotManager::SplitChar + m_Name;
    }
    return m_FullPath;
}

template <class Count>
int RedDotNodeObject::SumOfChildren(Count countOf) const {
    int64_t sum = 0;
    if (m_Childrens) {
        for (const auto& [key, child] : *m_Childrens) {
            sum += std::invoke(countOf, *child);
        }
    }
    // Summed in 64 bits and capped, so that large counts end at INT32_MAX instead of wrapping to a
    // negative, which would read as k_Recount.
    return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

int RedDotNodeObject::RedDotNumber() const {
    return m_Childrens && !m_Childrens->empty() ? SumOfChildren(&RedDotNodeObject::m_RedDotNumber) : m_RedDotNumber;
}

RedDotNodePtr RedDotNodeObject::GetChild(const RangeString& key) const {
    if (!m_Childrens) {
        return nullptr;
    }
    const auto found = m_Childrens->find(key);
    return found == m_Childrens->end() ? nullptr : found->second;
}

RedDotNodePtr RedDotNodeObject::AddChild(const RangeString& key) {
    if (GetChild(key)) {
        LOG::ERROR("子节点添加失败，不允许重复添加：" + FullPath());
        throw KeyError("The badge node has a child \"" + key.ToString() + "\" already.");
    }
    if (!m_Childrens) {
        m_Childrens.emplace();
    }
    return (*m_Childrens)[key.Retained()] = Create(key.ToString(), shared_from_this());
}

RedDotNodePtr RedDotNodeObject::GetOrAddChild(const RangeString& key) {
    const RedDotNodePtr child = GetChild(key);
    return child ? child : AddChild(key);
}

bool RedDotNodeObject::RemoveChild(const RangeString& key, bool release) {
    const RedDotNodePtr child = GetChild(key);
    if (!child) {
        return false;
    }
    m_Childrens->erase(key);
    child->m_Parent.reset();
    if (release) {
        child->Release();
    }
    // Comes after the erase, so the sum leaves the child out. Removing the last child leaves an
    // empty map, not a missing one, and the count becomes 0.
    InternalChangeNumber(k_Recount);
    return true;
}

void RedDotNodeObject::BindGameObject(Ref<SceneObject> go, RedDotType rType, std::string_view customRedDotAASKey) {
    m_RedDotComponet = OrrinExtUtil::ExtAddComponent<UIRedDot>(go);
    m_RedDotComponet->SetType(rType);
    m_RedDotComponet->SetAASKey(customRedDotAASKey);
    // Type and key are set first, because this call may already load the badge.
    InternalChangeNumber(k_Recount);
}

void RedDotNodeObject::UnBindGameObject() {
    if (m_RedDotComponet) {
        m_RedDotComponet->SetNumber(0);
    }
}

void RedDotNodeObject::UpdateType(RedDotType type) {
    if (m_RedDotComponet) {
        m_RedDotComponet->SetType(type);
    }
}

void RedDotNodeObject::UpdateRedDotNumber() {
    // Looks one level deeper than a recount does: a child with children of its own answers with
    // their sum, not with its stored count.
    InternalChangeNumber(SumOfChildren(&RedDotNodeObject::RedDotNumber));
}

void RedDotNodeObject::InternalChangeNumber(int number) {
    // A listener may remove this node from the tree.
    const RedDotNodePtr self = shared_from_this();
    if (number < 0 && m_Childrens) {
        number = SumOfChildren(&RedDotNodeObject::m_RedDotNumber);
    }
    const int count = number < 0 ? m_RedDotNumber : number;
    if (m_RedDotComponet) {
        m_RedDotComponet->SetNumber(count);
    }
    // For a leaf that recounts, number is still -1 here and the stored count is never negative, so
    // the listeners and the parent are told even though the count is the same.
    if (number == m_RedDotNumber) {
        return;
    }
    // Stored before the listeners run, so they and the parent's recount read the new value. If a
    // leaf goes from 2 to 5 beside a sibling of 1, the parent goes from 3 to 6.
    m_RedDotNumber = count;
    m_OnNumberChangeCallback.Emit(count);
    // Looked up after the listeners have run: if one of them cut this node off, the climb ends
    // here.
    if (const RedDotNodePtr parent = Parent()) {
        parent->InternalChangeNumber(k_Recount);
    }
}

} // namespace orrin
