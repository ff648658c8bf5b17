/*
 * Starts a named system thread whose body runs under `RunGuarded`, and lets go of it either by
 * waiting for its end or by detaching it.
 */
#include "engine/base/threads/Thread.h"

#include <pthread.h>

#include "engine/base/app/Console.h"

namespace orrin::engine {
namespace {

/// The system refuses a longer name.
constexpr size_t k_MaxNameLength = 15;

} // namespace

Thread::Thread(std::string name, std::function<void()> body)
    : m_Thread([name = std::move(name), body = std::move(body)] {
          pthread_setname_np(pthread_self(), name.substr(0, k_MaxNameLength).c_str());
          RunGuarded(body);
      }) {}

Thread& Thread::operator=(Thread&& other) noexcept {
    // Assigning over a `std::thread` that is still joinable ends the process, so the old one must
    // be let go first.
    Join();
    m_Thread = std::move(other.m_Thread);
    return *this;
}

void Thread::Join() {
    if (isCurrent()) {
        m_Thread.detach();
    } else if (m_Thread.joinable()) {
        m_Thread.join();
    }
}

void Thread::Detach() {
    if (m_Thread.joinable()) {
        m_Thread.detach();
    }
}

} // namespace orrin::engine
