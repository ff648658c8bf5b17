#pragma once

#include <memory>

#include "core/containers/NonSequenceSetId.h"
#include "core/objects/GameObjectBase.h"
#include "engine/scene/Transform.h"

namespace orrin {

class GameScene;
class GameSceneTransformRoot;

/// A pooled place for the module's things in a cell. It moves with the world's origin, and keeps its cell built outside
/// the camera's window. Once released it throws. Main thread only.
///
///     m_Place = scene.CreateTransform(k_Buildings, "Farm");
///     m_Place->SetPositionSS({12, 0, 30});
///     ReleaseAndClear(m_Place);
class GameSceneTransform : NonCopyable, public std::enable_shared_from_this<GameSceneTransform> {
public:
    /// Under `parent`, at its origin. The module asks the cell's `CreateTransform` instead.
    static std::shared_ptr<GameSceneTransform> Create(GameSceneTransformRoot& root, Ref<Transform> parent);
    /// Throws, and changes nothing, while something hangs under it. Repeating it does nothing.
    void Release();

    Ref<SceneObject> gameObject() const { return Deref(m_ObjEmpty).gameObject; }
    Ref<Transform> transform() const { return Deref(m_ObjEmpty).transform; }
    const std::string& name() const { return Deref(m_ObjEmpty).name(); }
    void SetName(std::string_view name) const { Deref(m_ObjEmpty).SetName(name); }
    GameScene& Scene() const { return Deref(m_GameScene.lock()); }

    float3 positionSS() const { return transform()->localPosition(); }
    void SetPositionSS(float3 position) const { transform()->SetLocalPosition(position); }
    float3 positionWS() const { return transform()->position(); }
    void SetPositionWS(float3 position) const { SetPositionSS(TransformWorldToScenePosition(position)); }
    /// The cell's zero point plus the world position, which is not the manager's game space.
    double3 positionGS() const;
    void SetPositionGS(double3 position) const;

    quaternion rotation() const { return transform()->rotation(); }
    void SetRotation(quaternion rotation) const { transform()->SetRotation(rotation); }
    quaternion localRotation() const { return transform()->localRotation(); }
    void SetLocalRotation(quaternion rotation) const { transform()->SetLocalRotation(rotation); }

    float3 TransformWorldToScenePosition(float3 worldPos) const;
    float3 TransformSceneToWorldPosition(float3 scenePos) const;
    /// Despite its name it answers a world position.
    double3 TransformSceneToGameSpace(float3 worldPos) const {
        return double3(TransformSceneToWorldPosition(worldPos));
    }
    /// Despite its name it answers a position in the cell.
    float3 TransformGameSpaceToWorld(double3 gsPos) const;

    /// A place for tools to note who uses it; it keeps nothing.
    template <class T>
    void BindDebugObj(const T& /*obj*/) {}

private:
    std::weak_ptr<GameScene> m_GameScene;
    NonSequenceSetId m_SetId;
    std::weak_ptr<GameSceneTransformRoot> m_Root;
    std::shared_ptr<GameObjectEmpty> m_ObjEmpty;
};

} // namespace orrin
