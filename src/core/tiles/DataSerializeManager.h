#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/base/files/ByteStream.h"

namespace orrin {

class IDataSerializerBase {
public:
    virtual ~IDataSerializerBase() = default;
};

/// The text and byte forms of one kind of tile value. A call that answers false leaves `value` zero.
template <class T>
class IDataSerializer : public IDataSerializerBase {
public:
    virtual bool TryPrase(std::string_view str, T& value) = 0;
    /// Asks the stream once.
    virtual bool Read(ByteStream& stream, T& value) = 0;
    virtual void Write(ByteStream& stream, const T& value) = 0;
};

/// Decimal text and little-endian bytes.
template <std::integral T>
class IntegerDataSerializer final : public IDataSerializer<T> {
public:
    static constexpr size_t BUFFER_LEN = sizeof(T);

    bool TryPrase(std::string_view str, T& value) override;
    bool Read(ByteStream& stream, T& value) override;
    void Write(ByteStream& stream, const T& value) override;
};

using ByteDataSerializer = IntegerDataSerializer<uint8_t>;
using ShortDataSerializer = IntegerDataSerializer<int16_t>;
using IntDataSerializer = IntegerDataSerializer<int32_t>;

/// "True" or "False" in any case, and one byte, of which only 1 is true.
class BooleanDataSerializer final : public IDataSerializer<bool> {
public:
    bool TryPrase(std::string_view str, bool& value) override;
    bool Read(ByteStream& stream, bool& value) override;
    void Write(ByteStream& stream, const bool& value) override;
};

/// The codec of each value type. Those above and that of `SparseQuadNode` are there from the start; register others
/// before any thread loads a layer.
class DataSerializeManager {
public:
    /// Replaces the one that `T` had.
    template <class T, std::derived_from<IDataSerializer<T>> Serializer>
    static void RegistDataSerializer() {
        SetFactory(typeid(T), &Make<Serializer>);
    }

    /// A new codec, or null when `T` has none.
    template <class T>
    static std::unique_ptr<IDataSerializer<T>> GetDataSerizlizer() {
        const Factory factory = FindFactory(typeid(T));
        return std::unique_ptr<IDataSerializer<T>>(factory ? static_cast<IDataSerializer<T>*>(factory()) : nullptr);
    }

private:
    using Factory = IDataSerializerBase* (*)();
    struct Registry;

    template <class Serializer>
    static IDataSerializerBase* Make() {
        return new Serializer();
    }

    static Registry& TheRegistry();
    static void SetFactory(const std::type_info& type, Factory factory);
    static Factory FindFactory(const std::type_info& type);
};

} // namespace orrin
