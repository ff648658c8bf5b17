#pragma once

namespace orrin {

/// A cache that the full memory sweep empties. Its destructor unregisters it.
class IGCObject {
public:
    virtual ~IGCObject();

    /// Empties the cache, and answers whether it stays registered. One that has registered itself again during the
    /// sweep stays whatever it answers.
    virtual bool GC() = 0;
};

/// The registry of caches. Main thread only.
namespace GCObjectManager {

/// During a sweep, these take effect when it ends.
void AddGCObject(IGCObject* obj);
void RemoveGCObject(IGCObject* obj);

/// Empties every cache and unloads unused assets; at most every 100 seconds it also trims the heap. What a cache throws
/// ends the sweep and is passed on.
void DoFullGC();

} // namespace GCObjectManager

} // namespace orrin
