/*
 * Turns dotted paths into nodes of one tree and passes badge changes on to them. A lookup tries
 * the cache of full paths first and otherwise walks from the root, adding what is missing. Costly
 * checks wait in a queue, from which `Update` takes one per call. `OnCreate` must run before any
 * lookup, since it makes the root.
 */
#include "ui/badges/RedDotManager.h"

#include "core/logging/LOG.h"
#include "engine/base/strings/Text.h"

namespace orrin {

RedDotNodePtr RedDotManager::GetRedDotNode(std::string_view path) {
    if (path.empty()) {
        LOG::ERROR("路径不合法，不能为空");
        return nullptr;
    }
    const auto cached = m_AllNodes.find(path);
    // Only the full path is cached. After "Task.Day", a lookup of "Task" still walks, and reaches
    // the node made on the way.
    return cached != m_AllNodes.end() ? cached->second : m_AllNodes.emplace(path, Walk(path)).first->second;
}

SignalToken RedDotManager::Register(const RedDotDefine& redDotInfo, Ref<SceneObject> go,
                                    RedDotNodeObject::Listener callBack) {
    const RedDotNodePtr node = GetRedDotNode(redDotInfo.PATH);
    const SignalToken token = Deref(node).AddListener(std::move(callBack));
    node->BindGameObject(go, redDotInfo.TYPE, redDotInfo.CustomAASKey);
    return token;
}

void RedDotManager::UnRegister(const RedDotDefine& redDotInfo) {
    Deref(GetRedDotNode(redDotInfo.PATH)).UnBindGameObject();
}

bool RedDotManager::RemoveRedDotNode(const RedDotDefine& redDotInfo, bool release) {
    // Extracting keeps the node alive through the handle while its parent drops it. The path
    // leaves the cache even when there is no parent to remove it from.
    const auto removed = m_AllNodes.extract(redDotInfo.PATH);
    const RedDotNodePtr parent = removed ? removed.mapped()->Parent() : nullptr;
    return parent && parent->RemoveChild(RangeString(Text::ToUtf16(removed.mapped()->Name())), release);
}

int RedDotManager::GetNodeNumber(std::string_view path) {
    // Asking for a number also creates the node when the path is new.
    const RedDotNodePtr node = GetRedDotNode(path);
    return node ? node->RedDotNumber() : 0;
}

void RedDotManager::UpdateNodeNumber(const RedDotDefine& redDotInfo, int newNumber) {
    const RedDotNodePtr node = GetRedDotNode(redDotInfo.PATH);
    Deref(node).UpdateType(redDotInfo.TYPE);
    node->UpdateRedDotNumber(newNumber);
}

void RedDotManager::UpdateNodeNumber(std::string_view path, int newNumber) {
    Deref(GetRedDotNode(path)).UpdateRedDotNumber(newNumber);
}

void RedDotManager::Update() {
    if (!m_RedDotTasks.empty()) {
        // Taken off the queue before it runs, so a check may queue others, and one that throws is
        // gone.
        const std::function<void()> check = std::move(m_RedDotTasks.front());
        m_RedDotTasks.pop_front();
        check();
    }
}

void RedDotManager::OnCreate() {
    m_RedDotTasks.clear();
    m_RootNode = RedDotNodeObject::Create("Root");
}

void RedDotManager::OnRelease() {
    // The map is emptied first, so nothing that a release sets off can disturb this loop.
    for (const auto& [path, node] : std::exchange(m_AllNodes, {})) {
        node->Release();
    }
    std::exchange(m_RootNode, nullptr)->Release();
}

// For "Task.Day" the dot at 4 yields the range 0 to 3, "Task"; `start` becomes 5, and the last
// step takes 5 to 7, "Day".
RedDotNodePtr RedDotManager::Walk(std::string_view path) {
    const std::u16string units = Text::ToUtf16(path);
    const int last = static_cast<int>(units.size()) - 1;
    RedDotNodePtr node = m_RootNode;
    int start = 0;
    for (int i = 0; i <= last; ++i) {
        if (units[i] != SplitChar) {
            continue;
        }
        if (i == last) {
            LOG::ERROR("路径不合法，不能以路径分隔符结尾： " + std::string(path));
        }
        if (start >= i) {
            LOG::ERROR("路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：" + std::string(path));
        }
        // The range points into the local `units`, so it is good only during this call. In "A..B"
        // the second dot gives 2 to 1, an empty segment.
        node = Deref(node).GetOrAddChild({units, start, i - 1});
        start = i + 1;
    }
    return Deref(node).GetOrAddChild({units, start, last});
}

} // namespace orrin
