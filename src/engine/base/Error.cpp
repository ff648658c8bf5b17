/*
 * Backs the error types: the constructor stores raw return addresses, and `stackTrace` resolves
 * them through the dynamic linker on request.
 */
#include "engine/base/Error.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include "engine/base/Names.h"

namespace orrin::engine {

Error::Error(const std::string& message)
    : std::runtime_error(message), m_FrameCount(backtrace(m_Frames, k_MaxFrames)) {}

std::string Error::stackTrace() const {
    std::string trace;
    // Frame 0 lies in the `Error` constructor itself, so the trace starts one further out.
    // Addresses that `dladdr` can't place in a loaded module are left out.
    for (int i = 1; i < m_FrameCount; ++i) {
        Dl_info symbol;
        if (dladdr(m_Frames[i], &symbol) == 0) {
            continue;
        }
        const ptrdiff_t offset = static_cast<char*>(m_Frames[i]) - static_cast<char*>(symbol.dli_fbase);
        trace += trace.empty() ? "  at " : "\n  at ";
        // A function without a dynamic symbol shows as its module and the offset from the load
        // base, such as "libx.so+0x1a2b", which stays the same wherever the module gets loaded.
        trace += symbol.dli_sname ? Demangle(symbol.dli_sname) : fmt::format("{}+{:#x}", symbol.dli_fname, offset);
    }
    return trace;
}

std::string StackTraceOf(const std::exception& exception) {
    const auto* error = dynamic_cast<const Error*>(&exception);
    return error ? error->stackTrace() : std::string();
}

void ThrowIndexOutOfRange(int64_t index, size_t size) {
    throw IndexOutOfRangeError(fmt::format("Index {} is outside an array of {}.", index, size));
}

void ThrowNullReference() {
    throw NullReferenceError("The reference is empty, or its object has been destroyed.");
}

} // namespace orrin::engine
