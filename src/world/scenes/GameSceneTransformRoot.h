#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/containers/HeapNonSequenceSet.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {
class Transform;
}

namespace orrin {

class GameObjectEmpty;
class GameScene;
class GameSceneTransform;

/// Groups the transforms of one cell: under a main root, which goes by index, and below that by a type name.
class GameSceneTransformRoot : NonCopyable {
public:
    explicit GameSceneTransformRoot(GameScene& scene) : Scene(scene) {}

    /// Names the main roots of the cells that are built from here on.
    static void Init(std::vector<std::string> MainRootNames) { mainRootNames() = std::move(MainRootNames); }
    /// Builds the main roots.
    void Init();
    /// Releases the roots. Throws when a type's root still has children, after releasing all the others.
    void Clear();

    /// Throws for an index past the main root names.
    std::shared_ptr<GameSceneTransform> CreateTransform(int32_t mainTypeIdx, std::string_view name);
    NonSequenceSetId AddChild(std::shared_ptr<GameSceneTransform> transform) {
        return m_Children.Add(std::move(transform));
    }
    void RemoveChild(NonSequenceSetId index) { m_Children.Remove(index); }
    bool IsEmpty() const { return m_Children.Count() == 0; }

    GameScene& Scene;

private:
    static constexpr int32_t k_InitialCapacity = 1000;

    struct GameSceneTransformRootNode {
        Ref<Transform> GetNode(std::string_view name);
        /// False when a type's root still has children.
        bool Clear();

        std::shared_ptr<GameObjectEmpty> m_MainRootObject;
        std::vector<KeyValueInfo<std::string, std::shared_ptr<GameObjectEmpty>>> m_ChildRootObjects{};
    };

    static std::vector<std::string>& mainRootNames();

    std::vector<GameSceneTransformRootNode> m_TotalRootObj;
    HeapNonSequenceSet<std::shared_ptr<GameSceneTransform>> m_Children{k_InitialCapacity};
};

} // namespace orrin
