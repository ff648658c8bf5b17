#pragma once

#include <memory>

#include "engine/base/Prelude.h"

namespace orrin::engine {

template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* handle) const {
        Free(handle);
    }
};

/// A C library's handle with the function that frees it: `Owned<EVP_PKEY, EVP_PKEY_free>`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

} // namespace orrin::engine
