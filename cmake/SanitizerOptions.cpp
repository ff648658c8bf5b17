// Built into every program of the sanitizers' builds.

#include <cstdlib>

namespace {

// When a module's dynamic thread-local block starts sixteen bytes into a page, g++ 12's sanitizer runtime takes the
// sixteen bytes before it for the header that glibc 2.19 put there, and reads the block's size and start from them.
// glibc 2.36 allocates those blocks with malloc, so those bytes belong to the allocator, and now and then the runtime
// takes a made-up range near address zero for a block: the address sanitizer's leak check at exit scans it and dies,
// and the thread sanitizer would reset its shadow of it. The runtime learns no size of any other such block from this
// glibc either, and its allocator has already set up the memory that it hands out, so not watching these blocks loses
// nothing. A runtime that asks its own allocator where a block starts no longer needs this.
constexpr char k_Options[] = "intercept_tls_get_addr=0";

#ifdef __SANITIZE_THREAD__
// Mesa's software rasteriser is not instrumented, so its worker threads would read as races: here it draws on the
// thread that calls it. Set before any context is made, and passed on to the programs that this one starts.
[[gnu::constructor]] void DrawOnTheCallingThread() {
    setenv("LP_NUM_THREADS", "0", /*overwrite=*/1);
}
#endif

} // namespace

extern "C" const char* __asan_default_options() {
    return k_Options;
}

extern "C" const char* __tsan_default_options() {
    return k_Options;
}
