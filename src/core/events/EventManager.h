#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/app/SingletonObj.h"
#include "core/containers/Fifo.h"
#include "core/containers/KeyValueInfo.h"
#include "core/events/EventContext.h"
#include "core/events/IEventSink.h"
#include "core/events/StaticEventID.h"

namespace orrin {

/// The one event bus, which the framework and the module share. Sinks are called at once, the newest first; what one
/// throws is logged, and the next is called. Main thread only.
///
///     EventManager::Instance().Subscribe(this, k_GoldChanged);
///     EventManager::Instance().Dispatch(k_GoldChanged, EventContext<int>::Create(gold));
///
///     bool Purse::OnEvent(uint32_t, EventContextBase* context) {
///         Show(EventContext<int>::From(context).arg);
///         return true;
///     }
class EventManager : public SingletonObj<EventManager> {
public:
    /// Answers whether the sink was added. One that is added while its id is delivered hears the next dispatch.
    bool Subscribe(IEventSink* sink, uint32_t nEventID);
    /// Answers whether the id has a list of sinks, even if this one is not in it. The sink is not called again.
    bool Unsubscribe(IEventSink* sink, uint32_t nEventID);

    /// Called from a sink, it waits its turn and is delivered before the outermost `Dispatch` returns.
    void Dispatch(uint32_t eventId, std::unique_ptr<EventContextBase> context = nullptr);

private:
    friend class IEventSink;

    class SinkList;
    using QueuedEvent = KeyValueInfo<uint32_t, std::unique_ptr<EventContextBase>>;

    bool mAutoInit() const override { return true; }
    void OnCreate() override {}
    void OnRelease() override;

    void Deliver(uint32_t eventId, std::unique_ptr<EventContextBase> context);
    void Forget(const IEventSink* sink);

    std::unordered_map<uint32_t, std::shared_ptr<SinkList>> m_SubList;
    /// Owns the list that is being delivered, which a sink may take out of `m_SubList` by releasing the bus. Only a
    /// dispatch after such a release makes it more than one.
    std::vector<std::shared_ptr<SinkList>> m_LockList;
    bool m_Dispatching = false;
    Fifo<QueuedEvent> m_DispatchQueue;
};

namespace EventExtention {

void SubscribeEvent(IEventSink* sink, uint32_t eventId);
void UnsubscribeEvent(IEventSink* sink, uint32_t eventId);
void SubscribeEvents(IEventSink* sink, const std::vector<uint32_t>& eventIds);
void UnsubscribeEvents(IEventSink* sink, const std::vector<uint32_t>& eventIds);

} // namespace EventExtention

} // namespace orrin
