#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin::engine {

class Component;
class SceneObject;
class Transform;

/// Whether a search looks at inactive objects. The object it starts from always counts, and a search below it goes by
/// the objects' own flags, so it finds the same in a template as in an instance.
enum class Inactive { Skip, Include };

namespace detail {

/// The untyped search behind the templates below: `Visit` answers true to end it.
struct ComponentVisitor {
    enum class Scope { Object, Below, Above };

    virtual bool Visit(Object& component) = 0;

protected:
    ~ComponentVisitor() = default;
};

template <class T>
struct ComponentCollector final : ComponentVisitor {
    explicit ComponentCollector(std::vector<Ref<T>>* results) : all(results) {
        if (all) {
            all->clear();
        }
    }

    bool Visit(Object& component) override {
        last = dynamic_cast<T*>(&component);
        if (last && all) {
            all->emplace_back(last);
        }
        return last && !all;
    }

    std::vector<Ref<T>>* all;
    T* last = nullptr;
};

} // namespace detail

/// What a scene object and its components have in common: either can be asked for the object, its transform and the
/// components on, below or above it. `T` may be a class, a base class or an interface. The plural forms empty
/// `results` first, so that one vector can be used again without allocating.
class SceneElement : public Object {
public:
    const std::string& name() const final;

    Ref<SceneObject> sceneObject() const;
    Ref<Transform> transform() const;

    /// On the object, in the order they were added.
    template <class T>
    Ref<T> GetComponent() const {
        return Collect<T>(Scope::Object, Inactive::Include, nullptr);
    }
    template <class T>
    void GetComponents(std::vector<Ref<T>>& results) const {
        Collect(Scope::Object, Inactive::Include, &results);
    }
    /// By the short name of its class or of a registered base class.
    Ref<Component> GetComponent(std::string_view typeName) const;

    /// On the object, then on its descendants, parents before their children.
    template <class T>
    Ref<T> GetComponentBelow(Inactive inactive = Inactive::Skip) const {
        return Collect<T>(Scope::Below, inactive, nullptr);
    }
    template <class T>
    void GetComponentsBelow(std::vector<Ref<T>>& results, Inactive inactive = Inactive::Skip) const {
        Collect(Scope::Below, inactive, &results);
    }

    /// On the object, then on its ancestors, nearest first.
    template <class T>
    Ref<T> GetComponentAbove(Inactive inactive = Inactive::Skip) const {
        return Collect<T>(Scope::Above, inactive, nullptr);
    }
    template <class T>
    void GetComponentsAbove(std::vector<Ref<T>>& results, Inactive inactive = Inactive::Skip) const {
        Collect(Scope::Above, inactive, &results);
    }

    /// It stays usable, and a child of its parent, until the end of the frame.
    void Destroy() final;

protected:
    SceneElement() = default;

private:
    friend class Component;
    friend class SceneCore;
    friend class SceneObject;
    friend class SceneCloner;
    friend class SceneReader;
    friend class Transform;

    using Scope = detail::ComponentVisitor::Scope;

    template <class T>
    Ref<T> Collect(Scope scope, Inactive inactive, std::vector<Ref<T>>* results) const {
        detail::ComponentCollector<T> collector(results);
        Search(scope, inactive, collector);
        return collector.last;
    }

    bool Search(Scope scope, Inactive inactive, detail::ComponentVisitor& visitor) const;

    /// A scene object's is itself. Null while a component's constructor runs.
    SceneObject* m_Owner = nullptr;
    /// Set only while a clone is being made.
    SceneElement* m_Clone = nullptr;
    bool m_IsDestroyQueued = false;
    /// Its destruction has begun, and cannot be called off.
    bool m_IsDying = false;
};

} // namespace orrin::engine
