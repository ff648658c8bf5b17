#include "core/loop/GCObjectManager.h"

#include "core/loop/WalkedSet.h"
#include "engine/base/Error.h"
#include "engine/base/app/Application.h"
#include "engine/base/time/WallClock.h"

namespace orrin {
namespace {

constexpr std::chrono::seconds k_CollectionInterval{100};

struct Registry {
    WallClock::Instant m_LastGCTime = WallClock::Now();
    WalkedSet<IGCObject> m_TotalGCObjects;
};

Registry& TheRegistry() {
    static Immortal<Registry> registry;
    return *registry;
}

} // namespace

IGCObject::~IGCObject() {
    GCObjectManager::RemoveGCObject(this);
}

void GCObjectManager::AddGCObject(IGCObject* obj) {
    TheRegistry().m_TotalGCObjects.Add(&Deref(obj));
}

void GCObjectManager::RemoveGCObject(IGCObject* obj) {
    TheRegistry().m_TotalGCObjects.Remove(obj);
}

void GCObjectManager::DoFullGC() {
    Registry& registry = TheRegistry();
    registry.m_TotalGCObjects.Walk([&registry](IGCObject& cache) {
        if (!cache.GC()) {
            registry.m_TotalGCObjects.RemoveAfterWalk(&cache);
        }
    });
    Application::UnloadUnusedAssets();

    if (const WallClock::Instant now = WallClock::Now(); now - registry.m_LastGCTime > k_CollectionInterval) {
        registry.m_LastGCTime = now;
        Application::CollectMemory();
    }
}

} // namespace orrin
