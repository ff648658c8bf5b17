#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace orrin {

enum class GameObjectType : int32_t {
    Empty,
    Renderer,
    BoxCollider,
    SphereCollider,
    LineRenderer,
    SpriteRenderer,
    Animator,
    NavMeshObstacle,
    TypeMax,
};

/// A pooled scene object with the components of its kind. Take one from `GameObjectPool` and give it back with
/// `Release`. Main thread only.
class GameObjectBase : NonCopyable, public std::enable_shared_from_this<GameObjectBase> {
public:
    virtual ~GameObjectBase() = default;

    /// The name last given through `SetName`.
    const std::string& name() const { return m_Name; }
    void SetName(std::string_view name);

    void SetLayer(int layer);

    /// Gives it back; it goes to the next caller, so drop the pointer. Throws `InvalidOperationError`, and changes
    /// nothing, while the object has children. One that other code has destroyed is not pooled.
    void Release();

    /// A place for tools to note who uses the object; it keeps nothing.
    template <class T>
    void BindDebugObj(const T& /*owner*/) {}

    const Ref<SceneObject> gameObject;
    const Ref<Transform> transform;
    const GameObjectType type;

protected:
    /// The object starts inactive, so the components that a kind adds are used before they wake.
    GameObjectBase(GameObjectType kind, Ref<Transform> root, int layer);

private:
    friend class GameObjectPool;

    /// Each time it is handed out.
    virtual void Init() {}
    /// Only for `SetLayer`, not when `Release` restores the layer.
    virtual void OnLayerChanged() {}
    virtual void OnRelease() {}

    bool ChangeLayer(int layer);

    int m_CurrentLayer;
    int m_DefaultLayer;
    std::string m_Name;
    bool m_IsHandedOut = false;
};

/// A bare anchor.
class GameObjectEmpty final : public GameObjectBase {
public:
    static constexpr GameObjectType k_Type = GameObjectType::Empty;

    GameObjectEmpty(Ref<Transform> root, int layer) : GameObjectBase(k_Type, root, layer) {}
};

} // namespace orrin
