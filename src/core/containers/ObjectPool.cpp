/*
 * Keeps idle objects on a capped stack, where Push adds to the end and Pop takes from it. What
 * exceeds the cap, or is swept out by GC, passes through Drop into a single list shared between
 * the pools. The Destruction frame step empties that list, so shrinking a pool only moves
 * references and runs no destructor on the spot.
 */
#include "core/containers/ObjectPool.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/app/FrameStep.h"

namespace orrin {
namespace {

/// Holds what the pools let go of until the frame ends, because a method of such an object may still be running.
class DroppedObjects : NonCopyable {
public:
    DroppedObjects() {
        OnFrameStep(FrameStep::Destruction).Add([this] { FreeAll(); });
    }

    void Add(std::shared_ptr<void> obj) { m_Objects.push_back(std::move(obj)); }

private:
    void FreeAll() {
        // Tested afresh each round, so whatever a destructor drops meanwhile is freed in this same
        // pass.
        while (!m_Objects.empty()) {
            // Its destructor may recycle others, so it leaves the list first.
            const std::shared_ptr<void> last = std::move(m_Objects.back());
            m_Objects.pop_back();
        }
    }

    std::vector<std::shared_ptr<void>> m_Objects;
};

void Drop(std::shared_ptr<void> obj) {
    static Immortal<DroppedObjects> dropped;
    dropped->Add(std::move(obj));
}

} // namespace

PoolContainer::PoolContainer() {
    m_PoolArray.reserve(m_MaxCache);
    GCObjectManager::AddGCObject(this);
}

void PoolContainer::Init(int32_t count, int32_t maxCache, Factory make) {
    if (maxCache < 0) {
        throw ArgumentOutOfRangeError("The cap of a pool cannot be negative.");
    }
    m_MaxCache = maxCache;
    ShrinkTo(m_MaxCache);
    m_PoolArray.reserve(m_MaxCache);
    while (std::cmp_less(m_PoolArray.size(), count)) {
        // With count 5 and maxCache 3 on an empty pool, three objects are made, then index 3 fails
        // the check; those three stay pooled.
        CheckIndex(m_PoolArray.size(), m_MaxCache);
        m_PoolArray.push_back(make());
    }
}

void PoolContainer::Push(std::shared_ptr<void> obj) {
    // A stored null would look like an empty pool to the caller of Pop.
    if (!obj) {
        ThrowNullReference();
    }
    if (m_PoolArray.size() < m_MaxCache) {
        m_PoolArray.push_back(std::move(obj));
    } else {
        Drop(std::move(obj));
    }
}

std::shared_ptr<void> PoolContainer::Pop() {
    if (m_PoolArray.empty()) {
        return nullptr;
    }
    std::shared_ptr<void> top = std::move(m_PoolArray.back());
    m_PoolArray.pop_back();
    return top;
}

bool PoolContainer::Contains(const void* obj) const {
    return std::ranges::any_of(m_PoolArray, [obj](const auto& pooled) { return pooled.get() == obj; });
}

bool PoolContainer::GC() {
    ShrinkTo(0);
    return true;
}

void PoolContainer::ShrinkTo(size_t count) {
    while (m_PoolArray.size() > count) {
        Drop(Pop());
    }
}

} // namespace orrin
