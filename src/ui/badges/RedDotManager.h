#pragma once

#include <deque>
#include <map>

#include "core/app/SingletonObj.h"
#include "ui/badges/RedDotNodeObject.h"

namespace orrin {

/// Owns the tree of notification badges, whose nodes come into being when a path first names them.
///
///     RedDotManager& badges = RedDotManager::Instance();
///     badges.Register(RedDotConfig::Task, taskButton);
///     badges.UpdateNodeNumber(RedDotConfig::Task_Day, 3); // lights the button too
///
/// Main thread only.
class RedDotManager : public SingletonObj<RedDotManager> {
public:
    static constexpr char SplitChar = '.';

    /// Null unless the manager is created.
    const RedDotNodePtr& RootNode() const { return m_RootNode; }

    /// A path with an empty segment is logged, and walked all the same. An empty path is logged and gives null.
    RedDotNodePtr GetRedDotNode(std::string_view path);

    /// Shows the node's badge on `go`. The token is for the node's `RemoveListenr`.
    SignalToken Register(const RedDotDefine& redDotInfo, Ref<SceneObject> go,
                         RedDotNodeObject::Listener callBack = nullptr);
    /// Puts the badge out until the next change. The binding and the listeners stay.
    void UnRegister(const RedDotDefine& redDotInfo);
    /// False when the path was never asked for, or its node is cut off already. Those below it stay cached, cut off.
    bool RemoveRedDotNode(const RedDotDefine& redDotInfo, bool release = false);

    int GetNodeNumber(std::string_view path);
    /// Gives the badge the definition's type too.
    void UpdateNodeNumber(const RedDotDefine& redDotInfo, int newNumber);
    void UpdateNodeNumber(std::string_view path, int newNumber);

    /// Queues a check that is too costly to make together with all the others.
    void AddRedDotCheck(std::function<void()> redDotTask) { m_RedDotTasks.push_back(std::move(redDotTask)); }
    /// Runs one queued check. What that throws is passed on, and it is not tried again.
    void Update();

private:
    void OnCreate() override;
    void OnRelease() override;

    RedDotNodePtr Walk(std::string_view path);

    RedDotNodePtr m_RootNode;
    /// Only those that were asked for by their full path.
    std::map<std::string, RedDotNodePtr, std::less<>> m_AllNodes;
    std::deque<std::function<void()>> m_RedDotTasks;
};

} // namespace orrin
