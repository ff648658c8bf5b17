#pragma once

// The game's configuration tables belong to the module. The framework asks for one record at a time:
//
//     SchemaBridge_UKey<ScpIcon>::Instance().Init([](uint32_t key, ScpIcon& icon) { ... }); // the module, once
//
//     if (const auto& icon = SchemaBridge_UKey<ScpIcon>::Instance().Get(id); icon.IsVaild) {
//         Show(icon.Value);
//     }

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Prelude.h"

namespace orrin {

template <class T>
struct SchemaData {
    /// Whether the table has a record for the key.
    bool IsVaild = false;
    T Value{};
};

class ISchemaBridge {
public:
    /// Forgets every answer, and the getter.
    virtual void Clear() = 0;

protected:
    ~ISchemaBridge() = default;
};

/// The one cache of a record type. It keeps every answer of the getter, misses too. Main thread only.
template <class T, class Key, class StoredKey>
class SchemaBridge final : public ISchemaBridge, NonCopyable {
public:
    /// Fills `record` and answers true when the table has the key.
    using GetSchemaDelegate = std::function<bool(const StoredKey& key, T& record)>;

    static SchemaBridge& Instance() {
        static Immortal<SchemaBridge> instance;
        return *instance;
    }

    /// Replaces the getter; the answers so far stay.
    void Init(GetSchemaDelegate dataGetter) { m_DataGetter = std::move(dataGetter); }

    /// The answer lasts until `Clear`. Without a getter, or for an empty text, it is a miss that is not kept.
    const SchemaData<T>& Get(Key k) {
        if (const auto found = m_Datas.find(k); found != m_Datas.end()) {
            return found->second;
        }
        return m_DataGetter && IsWorthAsking(k) ? Ask(StoredKey(k)) : m_Miss;
    }

    void Clear() override {
        m_Datas.clear();
        m_DataGetter = nullptr;
    }

private:
    /// Lets a text be looked up without being copied.
    struct Hash : std::hash<Key> {
        using is_transparent = void;
    };

    static bool IsWorthAsking(uint32_t) { return true; }
    static bool IsWorthAsking(std::string_view key) { return !key.empty(); }

    const SchemaData<T>& Ask(StoredKey key) {
        // The getter may replace itself.
        const GetSchemaDelegate getter = m_DataGetter;
        SchemaData<T> data;
        data.IsVaild = getter(key, data.Value);
        return m_Datas.try_emplace(std::move(key), std::move(data)).first->second;
    }

    std::unordered_map<StoredKey, SchemaData<T>, Hash, std::equal_to<>> m_Datas;
    GetSchemaDelegate m_DataGetter;
    const SchemaData<T> m_Miss{};
};

template <class T>
using SchemaBridge_UKey = SchemaBridge<T, uint32_t, uint32_t>;

template <class T>
using SchemaBridge_SKey = SchemaBridge<T, std::string_view, std::string>;

} // namespace orrin
