#pragma once

// Lets a `Describe` list fields that are read-only arrays. JSON spells them as arrays.

#include "core/containers/ReadOnlyArray2D.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

/// A clone shares the elements, so references among them are not remapped.
template <class Array, class Element>
struct ReadOnlyArrayCodec : PlainCodec<Array> {
    using List = std::vector<Element>;

    static void Read(Array& array, JsonValue json, const ReadContext& context) {
        List list;
        Codec<List>::Read(list, json, context);
        array = Array(std::move(list));
    }

    static void Write(const Array& array, JsonWriter& writer) {
        Codec<List>::Write(List(array.begin(), array.end()), writer);
    }
};

template <class T>
struct engine::Codec<ReadOnlyArray<T>> : ReadOnlyArrayCodec<ReadOnlyArray<T>, T> {};

template <class T>
struct engine::Codec<ReadOnlyArray2D<T>> : ReadOnlyArrayCodec<ReadOnlyArray2D<T>, ReadOnlyArray<T>> {};

} // namespace orrin
