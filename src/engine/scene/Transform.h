#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace orrin::engine {

/// Which of an object's poses stays the same when it gets a new parent.
enum class KeepPose { World, Local };

/// The place of a scene object in the hierarchy and in space. Every object has exactly one.
///
/// World values are worked out when they are read, and writing a value that is already there costs nothing, so a root
/// with thousands of descendants can be written every frame.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    /// Empty at the top of the scene.
    Ref<Transform> parent() const { return m_Parent; }
    /// The topmost ancestor, or itself.
    Ref<Transform> root();
    /// Becomes the last child of `parent`; none means the top of the scene. Throws for a parent inside this subtree.
    void SetParent(Ref<Transform> parent, KeepPose keep = KeepPose::World);
    /// True for itself too.
    bool IsBelow(Ref<Transform> ancestor) const;

    int childCount() const { return static_cast<int>(m_Children.size()); }
    Ref<Transform> GetChild(int index) const { return At(m_Children, index); }
    /// The first child of that name, or a deeper descendant by a '/' path. Inactive objects count.
    Ref<Transform> Find(std::string_view path) const;

    int siblingIndex() const;
    /// An index outside the siblings means the last place.
    void SetSiblingIndex(int index);

    float3 localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(float3 position);
    quaternion localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(quaternion rotation);
    /// In degrees.
    float3 localEulerAngles() const { return ToEuler(m_LocalRotation); }
    void SetLocalEulerAngles(float3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    float3 localScale() const { return m_LocalScale; }
    void SetLocalScale(float3 scale);

    float3 position() const { return float3(localToWorldMatrix()[3]); }
    void SetPosition(float3 position);
    quaternion rotation() const { return world().rotation; }
    void SetRotation(quaternion rotation);
    void SetPositionAndRotation(float3 position, quaternion rotation);
    float3 eulerAngles() const { return ToEuler(rotation()); }
    void SetEulerAngles(float3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The world scale along the object's own axes, with its signs; exact unless the hierarchy shears.
    float3 lossyScale() const;

    float3 right() const { return rotation() * float3(1, 0, 0); }
    float3 up() const { return rotation() * float3(0, 1, 0); }
    float3 forward() const { return rotation() * float3(0, 0, 1); }

    const float4x4& localToWorldMatrix() const { return world().matrix; }
    /// An axis that is scaled to nothing maps to 0.
    float4x4 worldToLocalMatrix() const;
    float3 LocalToWorld(float3 point) const;
    float3 WorldToLocal(float3 point) const;

    /// Changes whenever the world pose may have: the key for anything cached from it.
    uint32_t worldVersion() const { return world().version; }

    /// Throws: a transform goes only with its object.
    void DestroyImmediately() final;

protected:
    /// The local position has been set to another value, kept for a new parent, or taken over from the transform that
    /// this one replaces.
    virtual void OnLocalPositionChanged() {}
    /// It has a new parent; called before activation changes and before any `OnParentChanged`, also while inactive.
    virtual void OnAttached() {}
    /// A child of `parent`, which is this transform or one below it, has come, gone or changed its place. An override
    /// calls this one, which passes the news upwards; it may only take a note, and must not touch the scene.
    virtual void OnChildrenChanged(const Transform& parent);

private:
    friend class SceneCloner;
    friend class SceneCore;
    friend class SceneElement;
    friend class SceneObject;
    friend class SceneReader;
    friend class SceneTemplate;

    struct WorldPose {
        float4x4 matrix{1};
        quaternion rotation;
        uint32_t version = 0;
    };

    const WorldPose& world() const {
        if (m_IsWorldStale) {
            ComputeWorld();
        }
        return m_World;
    }

    void ComputeWorld() const;
    void InvalidateWorld();
    template <class V>
    bool ChangeLocal(V& field, V value);

    /// Null outside the scene and for one without a parent that is not at the top.
    std::vector<Transform*>* siblings() const;
    /// These change the hierarchy and run no hook.
    void Link(Transform* parent);
    void Unlink();
    void MoveKeepingWorldPose(Transform* parent);
    void TakePlaceOf(Transform& old);

    float3 m_LocalPosition{0};
    quaternion m_LocalRotation;
    float3 m_LocalScale{1};
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    mutable WorldPose m_World;
    /// When it is set, it is set in all descendants too, which is what lets invalidation stop early.
    mutable bool m_IsWorldStale = true;
};

} // namespace orrin::engine
