#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/app/Console.h"

namespace orrin::engine {

/// Names one listener of one `Signal`.
enum class SignalToken : uint32_t { None };

/// A list of listeners, called in the order they were added.
///
///     m_Token = button->onClick.Add([this] { Close(); });
///     button->onClick.Remove(m_Token);
///
/// A listener may add, remove, emit again or destroy the signal. One added during an emission is first called by the
/// next; one removed is not called again. Emitting allocates nothing. Not thread-safe.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) = delete;
    ~Signal() { Clear(); }

    /// An empty listener is not added.
    SignalToken Add(Listener listener) {
        if (!listener) {
            return SignalToken::None;
        }
        if (!m_List) {
            m_List = std::make_shared<List>();
        }
        const auto token = static_cast<SignalToken>(++m_List->lastToken);
        m_List->entries.push_back(std::make_unique<Entry>(Entry{token, std::move(listener)}));
        return token;
    }

    /// Does nothing for a token that is `None` or was removed before.
    void Remove(SignalToken token) {
        RemoveIf([token](const Entry& entry) { return entry.token == token; });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool empty() const {
        return !m_List || std::all_of(m_List->entries.begin(), m_List->entries.end(),
                                      [](const auto& entry) { return entry->isRemoved(); });
    }

    /// What a listener throws ends the emission and reaches the caller.
    void Emit(Args... args) {
        ForEach([&](const Listener& listener) { listener(args...); });
    }

    /// What a listener throws is reported to the console, and the next one is called.
    void EmitGuarded(Args... args) {
        ForEach([&](const Listener& listener) { RunGuarded([&] { listener(args...); }); });
    }

private:
    struct Entry {
        SignalToken token;
        Listener listener;

        bool isRemoved() const { return token == SignalToken::None; }
    };

    struct List {
        // Entries are boxed so that a running listener stays put when the vector grows.
        std::vector<std::unique_ptr<Entry>> entries;
        uint32_t lastToken = 0;
        int walks = 0;
        bool hasRemoved = false;

        void Sweep() {
            hasRemoved = false;
            // What a listener captured may use this signal as it dies, so it dies after the list is in order.
            std::vector<std::unique_ptr<Entry>> removed;
            for (std::unique_ptr<Entry>& entry : entries) {
                if (entry->isRemoved()) {
                    removed.push_back(std::move(entry));
                }
            }
            std::erase(entries, nullptr);
        }
    };

    /// Keeps the list alive and its entries in place; the last walk to end sweeps out what was removed.
    struct Walk : NonCopyable {
        explicit Walk(std::shared_ptr<List> walked) : list(std::move(walked)) { ++list->walks; }
        ~Walk() {
            if (--list->walks == 0 && list->hasRemoved) {
                list->Sweep();
            }
        }

        const std::shared_ptr<List> list;
    };

    template <class Call>
    void ForEach(Call call) {
        if (!m_List) {
            return;
        }
        const Walk walk(m_List);
        for (size_t i = 0, count = walk.list->entries.size(); i < count; ++i) {
            if (const Entry& entry = *walk.list->entries[i]; !entry.isRemoved()) {
                call(entry.listener);
            }
        }
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!m_List) {
            return;
        }
        const Walk walk(m_List);
        for (const std::unique_ptr<Entry>& entry : walk.list->entries) {
            if (matches(*entry)) {
                entry->token = SignalToken::None;
                walk.list->hasRemoved = true;
            }
        }
    }

    std::shared_ptr<List> m_List;
};

} // namespace orrin::engine
