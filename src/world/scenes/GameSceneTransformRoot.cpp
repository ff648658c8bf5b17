/*
 * Keeps the tree of grouping objects that a cell's transforms hang under. Init makes one main root
 * for each registered name, GetNode adds type roots below it on demand, and Clear takes them down
 * from the leaves up.
 */
#include "world/scenes/GameSceneTransformRoot.h"

#include "core/containers/PooledOwners.h"
#include "core/logging/LOG.h"
#include "core/objects/GameObjectPool.h"
#include "world/scenes/GameScene.h"
#include "world/scenes/GameSceneTransform.h"

namespace orrin {

// A static inside the function is built on the first call, so names can be set whatever the order
// in which other statics start.
std::vector<std::string>& GameSceneTransformRoot::mainRootNames() {
    static Immortal<std::vector<std::string>> names;
    return *names;
}

void GameSceneTransformRoot::Init() {
    // Clear leaves its emptied nodes in the list, and a pooled cell runs Init again. Without this
    // the old nodes would shift the indices.
    m_TotalRootObj.clear();
    for (const std::string& name : mainRootNames()) {
        m_TotalRootObj.push_back({GameObjectPool::GetEmpty(Scene.Root().transform, name)});
    }
}

void GameSceneTransformRoot::Clear() {
    bool isCleared = true;
    for (size_t i = m_TotalRootObj.size(); i-- > 0;) {
        // Unlike a short-circuiting &&, this still calls Clear on the remaining nodes after one
        // has failed.
        isCleared &= m_TotalRootObj[i].Clear();
    }
    if (!isCleared) {
        throw InvalidOperationError("对象未完全释放！");
    }
}

std::shared_ptr<GameSceneTransform> GameSceneTransformRoot::CreateTransform(int32_t mainTypeIdx,
                                                                            std::string_view name) {
    return GameSceneTransform::Create(*this, At(m_TotalRootObj, mainTypeIdx).GetNode(name));
}

Ref<Transform> GameSceneTransformRoot::GameSceneTransformRootNode::GetNode(std::string_view name) {
    const Ref<Transform> mainRoot = Deref(m_MainRootObject).transform;
    if (name.empty()) {
        return mainRoot;
    }
    // A name asked for twice, such as "Farm", gets the same root both times.
    for (const auto& [typeName, typeRoot] : m_ChildRootObjects) {
        if (typeName == name) {
            return typeRoot->transform;
        }
    }
    m_ChildRootObjects.push_back({std::string(name), GameObjectPool::GetEmpty(mainRoot, name)});
    return m_ChildRootObjects.back().Value->transform;
}

bool GameSceneTransformRoot::GameSceneTransformRootNode::Clear() {
    // Runs backwards, so that an erase moves only entries already visited.
    for (size_t i = m_ChildRootObjects.size(); i-- > 0;) {
        const auto& [typeName, typeRoot] = m_ChildRootObjects[i];
        if (typeRoot->transform->childCount() > 0) {
            LOG::ERROR("子对象未完全释放， typeName=" + typeName);
        } else {
            typeRoot->Release();
            m_ChildRootObjects.erase(m_ChildRootObjects.begin() + static_cast<ptrdiff_t>(i));
        }
    }
    // Tested after the type roots, which are children of the main root themselves.
    if (m_MainRootObject && m_MainRootObject->transform->childCount() == 0) {
        ReleaseAndClear(m_MainRootObject);
    }
    return m_ChildRootObjects.empty();
}

} // namespace orrin
