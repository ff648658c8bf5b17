#pragma once

#include <string>
#include <string_view>

#include "engine/base/Prelude.h"

namespace orrin::engine {

class Object;

namespace detail {

/// The table that every `Ref` checks itself against, by slot: the id of the object in it, or -1 when it is free. Ids
/// are never reused, so the id is the generation. The ids are kept apart from the objects, so that a check reads four
/// bytes a slot. Plain pointers rather than function-local statics, because the check is inlined everywhere. Slot 0
/// never matches.
extern constinit const int32_t* g_ObjectIds;
/// The object in each slot, or null.
extern constinit Object* const* g_Objects;

} // namespace detail

/// The base of scene objects, components and assets: what has a name and an id, and can be destroyed while others still
/// refer to it. Objects are made, used and destroyed on the main thread only.
class Object : NonCopyable {
public:
    virtual ~Object();

    /// Counted in creation order; never 0 or -1, and never used again.
    int32_t instanceId() const { return m_Id; }

    /// A component's is that of its scene object.
    virtual const std::string& name() const = 0;

    /// The short name of the run-time class.
    std::string_view typeName() const;

    /// "name (Type)".
    std::string ToString() const;

    /// For code that may have destroyed `this` through a callback: the memory lasts until the end of the frame.
    bool isDestroyed() const { return detail::g_ObjectIds[m_Slot] != m_Id; }

    /// Destroys a scene object or a component at the end of the frame, and an asset at once. Repeating it does nothing.
    virtual void Destroy() { DestroyImmediately(); }
    virtual void DestroyImmediately() = 0;

    /// How many objects are alive.
    static size_t liveCount();

protected:
    Object();

    /// From here on every reference to this object tests false.
    void Retire();

private:
    template <class T>
    friend class Ref;
    friend class SceneCore;

    int32_t m_Id;
    uint32_t m_Slot;
};

} // namespace orrin::engine
