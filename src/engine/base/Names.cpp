/*
 * Turns compiler symbols into readable names, and caches the short name of each type behind a
 * mutex.
 */
#include "engine/base/Names.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

namespace orrin::engine {

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    // Demangling returns null for a name that isn't mangled, such as "main", which is then used
    // unchanged.
    return name ? name.get() : symbol;
}

std::string_view TypeName(const std::type_info& type) {
    struct Cache {
        std::mutex mutex;
        std::unordered_map<std::type_index, std::string> names;
    };
    static Immortal<Cache> cache;

    const std::scoped_lock lock(cache->mutex);
    auto [entry, isNew] = cache->names.try_emplace(type);
    if (isNew) {
        entry->second = detail::Unqualified(Demangle(type.name()));
    }
    // The view outlives the lock: entries are never erased or rewritten, and rehashing does not
    // move an `unordered_map`'s elements.
    return entry->second;
}

} // namespace orrin::engine
