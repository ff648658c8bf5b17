/*
 * Turns tile values into text and bytes and back, and keeps the table that finds a codec by value
 * type. The boolean codec builds on the byte codec. Lookups yield a factory, from which the
 * header's templates make a new codec for each request, so callers share no codec object.
 */
#include "core/tiles/DataSerializeManager.h"

#include <array>
#include <bit>
#include <typeindex>
#include <unordered_map>

#include "core/tiles/SparseQuadNode.h"
#include "engine/base/strings/Text.h"

namespace orrin {

static_assert(std::endian::native == std::endian::little, "The byte forms are copied as they lie in memory.");

template <std::integral T>
bool IntegerDataSerializer<T>::TryPrase(std::string_view str, T& value) {
    const std::optional<T> parsed = Text::Parse<T>(str);
    value = parsed.value_or(0);
    return parsed.has_value();
}

// Takes `sizeof(T)` bytes or fails. After a short read the bytes that did arrive are consumed but
// dropped, so a half-filled number never gets out.
template <std::integral T>
bool IntegerDataSerializer<T>::Read(ByteStream& stream, T& value) {
    std::array<uint8_t, BUFFER_LEN> bytes{};
    const bool isWhole = stream.Read(bytes) == BUFFER_LEN;
    value = isWhole ? std::bit_cast<T>(bytes) : 0;
    return isWhole;
}

template <std::integral T>
void IntegerDataSerializer<T>::Write(ByteStream& stream, const T& value) {
    // An `int16_t` of 258 goes out as the bytes 2 and 1.
    stream.Write(std::bit_cast<std::array<uint8_t, BUFFER_LEN>>(value));
}

// The member functions are defined in this file, so another integer type needs its own line here
// or it will not link.
template class IntegerDataSerializer<uint8_t>;
template class IntegerDataSerializer<int16_t>;
template class IntegerDataSerializer<int32_t>;

bool BooleanDataSerializer::TryPrase(std::string_view str, bool& value) {
    value = Text::EqualsIgnoreCase(Text::Trim(str), "True");
    // Text that is neither word returns false, with `value` already set to false by the line
    // above.
    return value || Text::EqualsIgnoreCase(Text::Trim(str), "False");
}

bool BooleanDataSerializer::Read(ByteStream& stream, bool& value) {
    uint8_t byte = 0;
    const bool isWhole = ByteDataSerializer().Read(stream, byte);
    // A byte of 2 reads as false, yet the call succeeds; failure means that the byte was missing.
    value = byte == 1;
    return isWhole;
}

void BooleanDataSerializer::Write(ByteStream& stream, const bool& value) {
    ByteDataSerializer().Write(stream, value ? 1 : 0);
}

struct DataSerializeManager::Registry {
    std::unordered_map<std::type_index, Factory> m_TotalSerializer = {
        {typeid(uint8_t), &Make<ByteDataSerializer>},
        {typeid(bool), &Make<BooleanDataSerializer>},
        {typeid(int32_t), &Make<IntDataSerializer>},
        {typeid(int16_t), &Make<ShortDataSerializer>},
        {typeid(SparseQuadNode), &Make<SparseQuadNodeSerializer>},
    };
};

// Built on the first call, so a registration that runs during static initialisation finds the
// table with its built-in entries.
DataSerializeManager::Registry& DataSerializeManager::TheRegistry() {
    static Immortal<Registry> registry;
    return *registry;
}

// Changes the table without a lock, so it must not run while another thread looks up a codec.
void DataSerializeManager::SetFactory(const std::type_info& type, Factory factory) {
    TheRegistry().m_TotalSerializer[type] = factory;
}

DataSerializeManager::Factory DataSerializeManager::FindFactory(const std::type_info& type) {
    const auto& factories = TheRegistry().m_TotalSerializer;
    const auto entry = factories.find(type);
    return entry == factories.end() ? nullptr : entry->second;
}

} // namespace orrin
