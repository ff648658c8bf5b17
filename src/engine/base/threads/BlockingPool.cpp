#include "engine/base/threads/BlockingPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "engine/base/app/Console.h"
#include "engine/base/threads/Thread.h"

namespace orrin::engine::BlockingPool {
namespace {

/// Far above what a game has in flight; it only keeps a runaway loop from using up the system's threads.
constexpr size_t k_MaxThreads = 64;
/// Idle threads beyond these end, so that a burst of loads leaves no threads behind for good.
constexpr size_t k_KeptIdleThreads = 4;

struct Item {
    std::function<void()> work;
    std::function<void()> continuation;
};

class Pool {
public:
    void Add(Item item) {
        const std::scoped_lock lock(m_Mutex);
        m_Items.push_back(std::move(item));
        if (m_Items.size() > m_IdleCount && m_ThreadCount < k_MaxThreads) {
            Thread("Blocking", [this] { Serve(); }).Detach();
            ++m_ThreadCount;
        }
        m_Added.notify_one();
    }

private:
    /// None when this thread is one idle thread too many.
    std::optional<Item> Take() {
        std::unique_lock lock(m_Mutex);
        if (m_Items.empty() && m_IdleCount >= k_KeptIdleThreads) {
            --m_ThreadCount;
            return std::nullopt;
        }
        ++m_IdleCount;
        m_Added.wait(lock, [this] { return !m_Items.empty(); });
        --m_IdleCount;
        Item item = std::move(m_Items.front());
        m_Items.pop_front();
        return item;
    }

    void Serve() {
        while (const std::optional<Item> item = Take()) {
            RunGuarded(item->work);
            if (item->continuation) {
                RunGuarded(item->continuation);
            }
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Added;
    std::deque<Item> m_Items;
    size_t m_ThreadCount = 0;
    size_t m_IdleCount = 0;
};

} // namespace

void Post(std::function<void()> work, std::function<void()> continuation) {
    static Immortal<Pool> pool;
    pool->Add({std::move(work), std::move(continuation)});
}

} // namespace orrin::engine::BlockingPool
