/*
 * Keeps each object's local pose and its links in the hierarchy, and derives the world pose on
 * demand. Writes go through `ChangeLocal`, which marks the subtree stale; the next read calls
 * `ComputeWorld`, which first brings the ancestors up to date. `Link` and `Unlink` edit the
 * sibling lists without running activation hooks, while `SetParent` wraps them with the cycle
 * check, the refresh of activation and the `OnParentChanged` calls.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/SceneCore.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

/// 0 for an axis that is scaled to nothing, so that such an object gives no NaN.
float3 SafeDivide(float3 value, float3 scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Field("position", &Transform::m_LocalPosition)
        .Field("rotation", &Transform::m_LocalRotation)
        .Field("scale", &Transform::m_LocalScale);
}

Ref<Transform> Transform::root() {
    return m_Parent ? m_Parent->root() : this;
}

void Transform::SetParent(Ref<Transform> parent, KeepPose keep) {
    // The same parent is not enough to return: an object outside the scene also has a null parent,
    // and moving it to the top must still link it.
    if (m_Owner->m_IsDying || (parent.get() == m_Parent && siblings())) {
        return;
    }
    // `IsBelow` is true for the transform itself too, so this also stops an object from becoming
    // its own parent.
    if (parent && parent->IsBelow(this)) {
        throw InvalidOperationError(fmt::format("{} cannot go under {}, which is below it.", name(), parent->name()));
    }

    if (keep == KeepPose::World) {
        MoveKeepingWorldPose(parent.get());
    } else {
        Unlink();
        Link(parent.get());
    }
    SceneObject& object = *m_Owner;
    OnAttached();
    object.RefreshActivation();
    // Collected after the refresh, by the new flags, so components on objects that are now
    // inactive get no call.
    SceneCore::Instance().CollectThenCall([&object](std::vector<Component*>& woken) { object.CollectWoken(woken); },
                                          [](Component& component) { component.OnParentChanged(); });
}

bool Transform::IsBelow(Ref<Transform> ancestor) const {
    return ancestor == this || (m_Parent && m_Parent->IsBelow(ancestor));
}

// Takes one name per level: "Lamp/Bulb" looks for "Lamp" here and for "Bulb" below it. If the
// first "Lamp" has no "Bulb", the search goes on to the next child called "Lamp".
Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : m_Children) {
        if (child->name() != path.substr(0, slash)) {
            continue;
        }
        if (const Ref<Transform> found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    const std::vector<Transform*>* all = siblings();
    return all ? static_cast<int>(std::ranges::find(*all, this) - all->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* all = siblings();
    if (!all) {
        return;
    }
    const auto from = std::ranges::find(*all, this);
    const auto to = index >= 0 && index < std::ssize(*all) ? all->begin() + index : all->end() - 1;
    if (from == to) {
        return;
    }
    // Shifts only the places in between and keeps the others' order: in A B C D, moving A to index
    // 2 gives B C A D, and moving D to index 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    if (m_Parent) {
        m_Parent->OnChildrenChanged(*m_Parent);
    }
}

void Transform::SetLocalPosition(float3 position) {
    if (ChangeLocal(m_LocalPosition, position)) {
        OnLocalPositionChanged();
    }
}

void Transform::SetLocalRotation(quaternion rotation) {
    ChangeLocal(m_LocalRotation, rotation);
}

void Transform::SetLocalScale(float3 scale) {
    ChangeLocal(m_LocalScale, scale);
}

void Transform::SetPosition(float3 position) {
    // A stale pose is not compared, as that would compute it just to overwrite it. With a current
    // one, an equal position is skipped, so the conversion to local space cannot add rounding
    // errors.
    if (m_IsWorldStale || position != this->position()) {
        SetLocalPosition(m_Parent ? m_Parent->WorldToLocal(position) : position);
    }
}

void Transform::SetRotation(quaternion rotation) {
    if (m_IsWorldStale || rotation != this->rotation()) {
        // Takes the parent's rotation out: a world turn of 90 degrees about an axis, under a
        // parent turned 30 about it, is stored as 60.
        SetLocalRotation(m_Parent ? Inverse(m_Parent->rotation()) * rotation : rotation);
    }
}

void Transform::SetPositionAndRotation(float3 position, quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

float3 Transform::lossyScale() const {
    if (!m_Parent) {
        return m_LocalScale;
    }
    const float4x4& matrix = localToWorldMatrix();
    // Projects each matrix column on the matching unit axis, which keeps the sign that a length
    // would lose: a scale of -3 under a parent of 2 gives -6.
    return {glm::dot(right(), float3(matrix[0])), glm::dot(up(), float3(matrix[1])),
            glm::dot(forward(), float3(matrix[2]))};
}

float4x4 Transform::worldToLocalMatrix() const {
    // The inverse of the local matrix, put together backwards: position is undone first, then
    // rotation, then scale. A general inverse would not exist for a scale of 0.
    const float4x4 fromParent = TRS(float3(0), {}, SafeDivide(float3(1), m_LocalScale)) *
                                TRS(float3(0), Inverse(m_LocalRotation), float3(1)) *
                                TRS(-m_LocalPosition, {}, float3(1));
    return m_Parent ? fromParent * m_Parent->worldToLocalMatrix() : fromParent;
}

float3 Transform::LocalToWorld(float3 point) const {
    return TransformPoint(localToWorldMatrix(), point);
}

float3 Transform::WorldToLocal(float3 point) const {
    const float3 inParent = m_Parent ? m_Parent->WorldToLocal(point) : point;
    // Undoes position, rotation and scale in that order: at x = 10 with scale 2 and no rotation, a
    // point at x = 14 becomes 2.
    return SafeDivide(Inverse(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

void Transform::DestroyImmediately() {
    throw InvalidOperationError(fmt::format("The transform of {} can only be destroyed with its object.", name()));
}

void Transform::OnChildrenChanged(const Transform& parent) {
    if (m_Parent) {
        m_Parent->OnChildrenChanged(parent);
    }
}

void Transform::ComputeWorld() const {
    m_World.matrix = TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_World.rotation = m_LocalRotation;
    if (m_Parent) {
        const WorldPose& parent = m_Parent->world();
        m_World.matrix = parent.matrix * m_World.matrix;
        m_World.rotation = parent.rotation * m_World.rotation;
    }
    // Counts computations, not writes: several changes between two reads raise it once.
    ++m_World.version;
    // Cleared only after the parent's pose has been brought up to date, so a current transform
    // never has a stale ancestor. `InvalidateWorld` relies on that when it stops at the first
    // stale one.
    m_IsWorldStale = false;
}

void Transform::InvalidateWorld() {
    if (std::exchange(m_IsWorldStale, true)) {
        return;
    }
    for (Transform* child : m_Children) {
        child->InvalidateWorld();
    }
}

template <class V>
bool Transform::ChangeLocal(V& field, V value) {
    if (field == value) {
        return false;
    }
    field = value;
    InvalidateWorld();
    return true;
}

std::vector<Transform*>* Transform::siblings() const {
    if (m_Parent) {
        return &m_Parent->m_Children;
    }
    return m_Owner->m_IsAtTop ? &SceneCore::Instance().roots : nullptr;
}

// The transform must not be in a sibling list already, or the old list would keep it. The top flag
// is set before `siblings()` is asked, as it decides whether the scene's root list is the answer.
void Transform::Link(Transform* parent) {
    m_Parent = parent;
    m_Owner->m_IsAtTop = !parent;
    siblings()->push_back(this);
    InvalidateWorld();
    if (parent) {
        parent->OnChildrenChanged(*parent);
    }
}

void Transform::Unlink() {
    // The list has to be found before the parent and the top flag are cleared. `base()` points one
    // past the element found, hence the step back.
    if (std::vector<Transform*>* all = siblings()) {
        // Pools take and return their newest, so the search starts at the back.
        all->erase(std::find(all->rbegin(), all->rend(), this).base() - 1);
    }
    m_Owner->m_IsAtTop = false;
    InvalidateWorld();
    if (Transform* parent = std::exchange(m_Parent, nullptr)) {
        parent->OnChildrenChanged(*parent);
    }
}

void Transform::MoveKeepingWorldPose(Transform* parent) {
    // World values are read before the links change, since afterwards they would come from the new
    // parent.
    const float3 worldPosition = position();
    const quaternion worldRotation = rotation();
    const float3 worldScale = lossyScale();
    Unlink();
    Link(parent);

    SetPositionAndRotation(worldPosition, worldRotation);
    // With a local scale of 1, `lossyScale` gives what the parents contribute along the new axes,
    // so the rotation must be set already. A world scale of 6 under a parent of 2 then becomes 6 /
    // 2 = 3.
    SetLocalScale(float3(1));
    SetLocalScale(SafeDivide(worldScale, lossyScale()));
    // Called even if the local number came out the same, because it now counts from another
    // parent.
    OnLocalPositionChanged();
}

void Transform::TakePlaceOf(Transform& old) {
    // This transform starts out stale, so the children it takes over must be stale too, or later
    // invalidation would stop here and miss them.
    old.InvalidateWorld();
    m_LocalPosition = old.m_LocalPosition;
    m_LocalRotation = old.m_LocalRotation;
    m_LocalScale = old.m_LocalScale;
    // Continues the old count: after version 7 the next computation gives 8, while a fresh count
    // could repeat a number that a cache has stored.
    m_World.version = old.m_World.version;
    m_Parent = std::exchange(old.m_Parent, nullptr);
    m_Children = std::exchange(old.m_Children, {});
    // Overwrites the old pointer where it stands, so the sibling order is kept.
    if (std::vector<Transform*>* all = siblings()) {
        *std::ranges::find(*all, &old) = this;
    }
    for (Transform* child : m_Children) {
        child->m_Parent = this;
    }
    OnLocalPositionChanged();
}

} // namespace orrin::engine
