/*
 * Maps each event id to a list of sinks and delivers one event at a time. Dispatch delivers at
 * once when the bus is idle and queues otherwise; the outermost call then drains the queue in
 * order. Deliver shares ownership of the list while its sinks run, then hands the context back for
 * reuse. Sinks may subscribe, unsubscribe, die or release the bus in the middle of a delivery, and
 * the lock, the marks and m_LockList exist to keep the running loop valid through that.
 */
#include "core/events/EventManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logging/LOG.h"

namespace orrin {
namespace {

/// Answers whether the sink stays subscribed, as one that throws does.
bool Notify(IEventSink& sink, uint32_t eventId, EventContextBase* context) {
    try {
        return sink.OnEvent(eventId, context);
    } catch (const std::exception& exception) {
        LOG::EXCEPTION(exception, fmt::format("Event dispath caught exception, EventID:{0}", eventId));
    } catch (...) {
        Console::CurrentException();
    }
    return true;
}

} // namespace

/// The sinks of one id, oldest first. While they are being called, a removal only leaves a mark.
class EventManager::SinkList {
public:
    bool isEmpty() const { return m_Entries.empty(); }
    bool isLocked() const { return m_IsLocked; }

    /// Answers false for a sink that is there already, whose removal it calls off.
    bool Add(IEventSink* sink) {
        if (const auto entry = Find(sink); entry != m_Entries.end()) {
            // A sink that was removed and added again during one delivery keeps its old place, and
            // is still called in this round if its turn has not come.
            entry->isRemoved = false;
            return false;
        }
        m_Entries.push_back({sink});
        return true;
    }

    // The mark keeps the pointer, so that Add can find the entry and revive it.
    void Remove(IEventSink* sink) { RemoveOrMark(sink, {sink, true}); }

    /// For a sink that dies: a new one at its address must not be taken for it.
    void Forget(const IEventSink* sink) { RemoveOrMark(sink, {nullptr, true}); }

    void Call(uint32_t eventId, EventContextBase* context) {
        m_IsLocked = true;
        // Counting down from the starting size never reaches a sink appended meanwhile, and
        // erasing entry i shifts only entries that have had their turn. Entries are read by index
        // each time because an append may reallocate the vector.
        for (size_t i = m_Entries.size(); i-- > 0;) {
            if (!m_Entries[i].isRemoved && !Notify(*m_Entries[i].sink, eventId, context)) {
                m_Entries.erase(m_Entries.begin() + static_cast<ptrdiff_t>(i));
            }
        }
        m_IsLocked = false;
        if (std::exchange(m_HasMarks, false)) {
            std::erase_if(m_Entries, [](const Entry& entry) { return entry.isRemoved; });
        }
    }

private:
    struct Entry {
        IEventSink* sink;
        bool isRemoved = false;
    };

    std::vector<Entry>::iterator Find(const IEventSink* sink) {
        return std::ranges::find(m_Entries, sink, &Entry::sink);
    }

    void RemoveOrMark(const IEventSink* sink, Entry mark) {
        const auto entry = Find(sink);
        if (entry == m_Entries.end()) {
            return;
        }
        // Erasing here would shift entries under the index in Call: with sinks A, B, C and B
        // running at index 1, removing A moves B to 0, and B would be called twice.
        if (m_IsLocked) {
            *entry = mark;
            m_HasMarks = true;
        } else {
            m_Entries.erase(entry);
        }
    }

    std::vector<Entry> m_Entries;
    bool m_IsLocked = false;
    bool m_HasMarks = false;
};

IEventSink::~IEventSink() {
    EventManager::Instance().Forget(this);
}

bool EventManager::Subscribe(IEventSink* sink, uint32_t nEventID) {
    if (!sink) {
        LOG::ERROR(fmt::format("Event::Subscribe sink is null, nEventID={0}", nEventID));
        return false;
    }
    std::shared_ptr<SinkList>& list = m_SubList[nEventID];
    if (!list) {
        list = std::make_shared<SinkList>();
    }
    return list->Add(sink);
}

bool EventManager::Unsubscribe(IEventSink* sink, uint32_t nEventID) {
    const auto found = m_SubList.find(nEventID);
    if (!sink || found == m_SubList.end()) {
        return false;
    }
    found->second->Remove(sink);
    if (found->second->isEmpty() && !found->second->isLocked()) {
        m_SubList.erase(found);
    }
    return true;
}

void EventManager::Dispatch(uint32_t eventId, std::unique_ptr<EventContextBase> context) {
    if (m_Dispatching) {
        m_DispatchQueue.Enqueue({eventId, std::move(context)});
        return;
    }
    Deliver(eventId, std::move(context));
    // If a sink of event 1 dispatches 2 and then 3, the other sinks of 1 are called first, then
    // those of 2, then those of 3.
    while (!m_DispatchQueue.empty()) {
        QueuedEvent next = m_DispatchQueue.Dequeue();
        Deliver(next.Key, std::move(next.Value));
    }
}

// Leaves m_LockList alone: a list whose sink triggered the release is still running, and goes on
// to its remaining sinks.
void EventManager::OnRelease() {
    m_SubList.clear();
    // First, so that a queued context which dispatches as it dies leaves nothing in the queue.
    m_Dispatching = false;
    m_DispatchQueue.Clear();
}

void EventManager::Deliver(uint32_t eventId, std::unique_ptr<EventContextBase> context) {
    m_Dispatching = true;
    if (const auto found = m_SubList.find(eventId); found != m_SubList.end()) {
        m_LockList.emplace_back(found->second)->Call(eventId, context.get());
        m_LockList.pop_back();
    }
    // Recycle receives ownership of the very object it is called on, so the call goes through a
    // plain pointer. The bus still counts as dispatching, so an event sent by a context destroyed
    // in there is queued.
    if (EventContextBase* const delivered = context.get()) {
        delivered->Recycle(std::move(context));
    }
    m_Dispatching = false;
}

void EventManager::Forget(const IEventSink* sink) {
    for (const auto& [eventId, list] : m_SubList) {
        list->Forget(sink);
    }
    // A list that OnRelease took out of the map can be reached only here. One that is in both
    // places was blanked above, so this second search finds nothing.
    for (const std::shared_ptr<SinkList>& list : m_LockList) {
        list->Forget(sink);
    }
}

void EventExtention::SubscribeEvent(IEventSink* sink, uint32_t eventId) {
    EventManager::Instance().Subscribe(sink, eventId);
}

void EventExtention::UnsubscribeEvent(IEventSink* sink, uint32_t eventId) {
    EventManager::Instance().Unsubscribe(sink, eventId);
}

void EventExtention::SubscribeEvents(IEventSink* sink, const std::vector<uint32_t>& eventIds) {
    for (const uint32_t eventId : eventIds) {
        SubscribeEvent(sink, eventId);
    }
}

void EventExtention::UnsubscribeEvents(IEventSink* sink, const std::vector<uint32_t>& eventIds) {
    for (const uint32_t eventId : eventIds) {
        UnsubscribeEvent(sink, eventId);
    }
}

} // namespace orrin
