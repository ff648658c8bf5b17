#pragma once

#include <optional>

#include <tsl/ordered_map.h>

#include "engine/base/Signal.h"
#include "engine/scene/Ref.h"
#include "ui/badges/RangeString.h"
#include "ui/badges/RedDotDefine.h"

namespace orrin::engine {
class SceneObject;
}

namespace orrin {

class RedDotNodeObject;
class UIRedDot;

using RedDotNodePtr = std::shared_ptr<RedDotNodeObject>;

/// One node of the badge tree. The count of a leaf is set; that of any other is the sum of its children's. A change
/// reaches the badges and the listeners of the node and of all above it before the call returns.
class RedDotNodeObject : NonCopyable, public std::enable_shared_from_this<RedDotNodeObject> {
public:
    using ChildMap = tsl::ordered_map<RangeString, RedDotNodePtr>;
    using Listener = Signal<int>::Listener;

    static RedDotNodePtr Create(std::string name, const RedDotNodePtr& parent = nullptr);
    /// Destroys the bound badge, cuts the children off, and goes back to the pool: drop the pointer.
    void Release();

    const std::string& Name() const { return m_Name; }
    /// Null for the root, and for a node that has been cut off.
    RedDotNodePtr Parent() const { return m_Parent.lock(); }
    /// None until the first child is added.
    const std::optional<ChildMap>& Childrens() const { return m_Childrens; }
    const std::string& FullPath();
    int RedDotNumber() const;

    RedDotNodePtr GetChild(const RangeString& key) const;
    /// Throws `KeyError` when there is one already.
    RedDotNodePtr AddChild(const RangeString& key);
    RedDotNodePtr GetOrAddChild(const RangeString& key);
    /// Recounts this node. False when there is no such child.
    bool RemoveChild(const RangeString& key, bool release = false);

    SignalToken AddListener(Listener listener) { return m_OnNumberChangeCallback.Add(std::move(listener)); }
    void RemoveListenr(SignalToken token) { m_OnNumberChangeCallback.Remove(token); }

    /// Shows the count on the `UIRedDot` of `go`, which is added if need be. A leaf's listeners hear the count again.
    void BindGameObject(Ref<SceneObject> go, RedDotType rType, std::string_view customRedDotAASKey = {});
    /// Puts the badge out until the next change. It stays bound.
    void UnBindGameObject();
    void UpdateType(RedDotType type);

    void UpdateRedDotNumber(int number) { InternalChangeNumber(number); }
    /// To the sum of the children's counts, which for a leaf is 0.
    void UpdateRedDotNumber();

private:
    /// As a number: count the children again or, without any, announce the count there is.
    static constexpr int k_Recount = -1;

    template <class Count>
    int SumOfChildren(Count countOf) const;
    void InternalChangeNumber(int number);

    std::string m_Name;
    std::weak_ptr<RedDotNodeObject> m_Parent;
    std::optional<ChildMap> m_Childrens;
    int m_RedDotNumber = 0;
    Signal<int> m_OnNumberChangeCallback;
    Ref<UIRedDot> m_RedDotComponet;
    std::string m_FullPath;
    bool m_IsPooled = false;
};

} // namespace orrin
